#pragma once

#include <optional>
#include <string>

#include "game/boosters/BoosterType.h"
#include "game/config/DailyMissionData.h"

namespace sproutwar {

struct BoosterConfig;
struct UnlockBoostConfig;
struct GameData;

// A booster's activation values, set up once from the booster table: the seconds one
// activation adds, the cap on the remaining time, and the added-time text (a language key
// formatted with the added time in its own unit).
struct BoosterValues {
    int sec = 0;
    int totalsec = 0;
    std::string addTimeKey;
    int addTimeAmount = 0;
};

// What a booster's purchases report and cost. The ad source is the one the video button
// reports when it shows and when its video was watched.
struct BoosterFacts {
    const char* name;  // for the scenario dump and the log
    int gemPrice;
    const char* gemSpend;   // analytics source of the gem spend
    const char* usingGem;   // analytics source of "UsingGem" and "WatchAd"
    const char* adsSource;  // analytics source of "ads_show" and "ads_viewed"
    std::optional<DailyMissionRequest> mission;
};

namespace booster_rules {

inline constexpr const char* kTimeLimitNotice = "Time limit";

BoosterValues CreateValue(BoosterType type, const BoosterConfig& config);
const BoosterFacts& Facts(BoosterType type);

// One more activation is allowed only while it keeps the remaining time within the cap.
bool CapAllows(int remaining, const BoosterValues& values);

// The stage the booster's paid offer opens at, or none (angry is never locked).
std::optional<int> UnlockStage(BoosterType type, const UnlockBoostConfig& unlock);
// Whether the booster's tutorial has been played.
bool TutorialDone(BoosterType type, const GameData& record);
// The paid offer is locked below its unlock stage until the booster's tutorial is done.
bool PaidLocked(BoosterType type, const GameData& record, const UnlockBoostConfig& unlock);

}  // namespace booster_rules

}  // namespace sproutwar
