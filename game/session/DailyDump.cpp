/*
 * Builds JSON snapshots of the daily missions, achievements and login reward. MissionsDump joins
 * the record's stored entries with what the mission book knows about them, while LoginDump adds
 * the state of the live panel to that of the record. Ordered JSON keeps the keys in the order
 * written here.
 */
#include "game/session/DailyDump.h"

#include <string>

#include "game/core/DataManager.h"
#include "game/core/LoginRewardTrack.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/LoginRewardPanel.h"

namespace sproutwar {

namespace {

// A request without a case of its own comes out as None instead of failing.
const char* RequestName(AchievementRequest request) {
    switch (request) {
        case AchievementRequest::GetPlant:
            return "GetPlant";
        case AchievementRequest::VictoryStage:
            return "VictoryStage";
        case AchievementRequest::UnlockSlot:
            return "UnlockSlot";
        case AchievementRequest::KillMiniBoss:
            return "KillMiniBoss";
        case AchievementRequest::CompleteDailyMission:
            return "CompleteDailyMission";
        case AchievementRequest::WatchVideoAds:
            return "WatchVideoAds";
        default:
            return "None";
    }
}

}  // namespace

nlohmann::ordered_json MissionsDump(DataManager& data) {
    MissionBook book = data.Missions();
    nlohmann::ordered_json daily = nlohmann::ordered_json::array();
    for (const DailyMissionPlayerData& entry : data.GD.DailyMission) {
        // An entry with no matching mission is still listed, with an empty name and a goal of 0.
        const DailyMissionData* mission = book.Mission(entry);
        daily.push_back({{"id", entry.ID},
                         {"name", mission ? mission->NameString : ""},
                         {"progress", entry._Quantity},
                         {"goal", mission ? mission->Quantity : 0},
                         {"done", entry.Done},
                         {"claimed", entry.Claim}});
    }
    nlohmann::ordered_json achievements = nlohmann::ordered_json::array();
    for (const AchievementRow& row : book.AchievementRows()) {
        // Here claimed carries the row's Star and steps its TotalStar, whereas a daily row's
        // claimed carries the entry's Claim.
        nlohmann::ordered_json item = {{"request", RequestName(row.Request)},
                                       {"progress", row.CurrentQty},
                                       {"goal", row.Target},
                                       {"claimed", row.Star},
                                       {"steps", row.TotalStar},
                                       {"claimable", row.Done}};
        // Condition is written only for GetPlant rows, as the plant level; the other rows lack the
        // key, so a reader must not count on it.
        if (row.Request == AchievementRequest::GetPlant) item["plant_level"] = row.Condition;
        achievements.push_back(std::move(item));
    }
    return {{"unlocked", book.Unlocked()},
            {"badge", book.DailyMissionNotice()},
            {"daily", std::move(daily)},
            {"achievements", std::move(achievements)}};
}

nlohmann::ordered_json LoginDump(DataManager& data, const UIController* hud) {
    const GameData& record = data.GD;
    // Without a HUD or panel the dump still works: no reward is pending and the chest reads -1.
    const LoginRewardPanel* panel = hud ? hud->LoginRewardPanel : nullptr;
    // DayClaimable is asked with the current time, so the same record can give another answer
    // later.
    return {{"day7", record.LoginRewardDay7},
            {"day30", record.LoginRewardDay30},
            {"claimable", login_reward_track::DayClaimable(record, DataManager::NowTimestamp())},
            {"reward_pending", panel && panel->RewardPending()},
            {"chest_waiting", panel ? panel->ChestWaiting() : -1}};
}

}  // namespace sproutwar
