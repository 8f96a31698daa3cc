#pragma once

#include <array>
#include <string>
#include <string_view>

namespace eng {
class Behaviour;
class Node;
class ScrollList;
class SkeletonAnimation;
}  // namespace eng

namespace sproutwar {

// Used by the formatting and view helpers at the end of Constants.
struct DateTime;

// Fixed table sizes and the built-in balance documents. The documents are real JSON texts,
// the same ones the remote configuration may replace, so an operator can start a remote
// value from a copy of them. They are constant-initialised, so they are usable from any
// static initialiser.
struct Constants {
    static constexpr int PlantCount = 170;
    static constexpr int StageCount = 160;
    static constexpr int EnemyCount = 160;
    static constexpr int SlotCount = 12;

    static const std::string_view STR_PLANT_DATABASE;
    static const std::string_view STR_SKILL_CHANCE;
    static const std::string_view STR_PLANT_RANGE;
    static const std::string_view STR_ENEMY_DATABASE;
    static const std::string_view STR_STAGE_DATA;
    static const std::string_view STR_LEVEL_REWARD_DATABASE;
    static const std::string_view STR_UNLOCK_SLOT;
    static const std::string_view STR_MAP_DATA;
    static const std::string_view STR_BOOSTER_CONFIG;
    static const std::string_view STR_UNLOCK_BUTTON_CONFIG;
    static const std::string_view STR_UNLOCK_BOOST_CONFIG;
    static const std::string_view STR_PUSH_NOTI_ONOFF;
    static const std::string_view STR_ADS_CONFIG;
    static const std::string_view STR_EVENT_MULTIPLIER;
    static const std::string_view STR_DAILY_LOGIN_DATA;
    static const std::string_view STR_DAILY_MISSION_DATA;
    static const std::string_view STR_ACHIE_DATA;

    // Bullet trail colour by plant level, six hexadecimal RGB digits without the '#'.
    static const std::array<std::string_view, PlantCount> TrailColor;

    // ---- Formatting, timestamps and small view helpers (game/core/ConstantsFormat.cpp) ----
    // Texts use the invariant culture: a comma groups thousands, a point marks decimals.

    // The integer with thousands grouped: 1234567 as "1,234,567".
    static std::string FormatNum(int num);
    // Clock text of a duration within a day: "mm:ss", or "hh:mm:ss" once there are hours.
    static std::string ConvertTimer(int time);
    // Game timestamps: wall-clock seconds since 2000-01-01 00:00:00.
    static double ConvertToUnixTime(const DateTime& time);
    static DateTime ConvertFromUnixTime(double timeStamp);
    // Truncation toward zero; values beyond the int range saturate at its ends.
    static int ToInt(double num);
    static float ToFloat(int num);
    // Shows or hides the node a behaviour sits on; nothing for a missing behaviour.
    static void ShowObject(eng::Behaviour* behaviour, bool show);
    // Plays `name` on track 0, first clearing the queued tracks and returning to the set-up
    // pose when asked.
    static void SetAnim(eng::SkeletonAnimation& skeleton, const std::string& name, bool loop,
                        bool cleartrack, bool resetslot);
    static void Reset(eng::SkeletonAnimation& skeleton);
    // Scrolls the view so the target item sits at its top.
    static void SnapTo(eng::ScrollList& scroll, const eng::Node& target);
};

}  // namespace sproutwar
