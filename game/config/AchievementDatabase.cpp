/*
 * Fills the achievement tables from JSON. The database overload names the six groups, and each of
 * the two group types has its own overload, which reads the request kind through ReadRequest and
 * then the number lists.
 */
#include "game/config/AchievementDatabase.h"

#include "game/config/TableRead.h"

namespace sproutwar {

namespace {

// The bounds are the first and last enumerators, so a kind added after None would fall outside
// them.
bool ReadRequest(const json_read::Json& json, AchievementRequest& out) {
    return table_read::ReadEnum(json, "Request", out, AchievementRequest::GetPlant,
                                AchievementRequest::None);
}

}  // namespace

// Quantity and Reward are parallel lists whose lengths are not compared here, so a table must keep
// them equal: in the built-in slot group, the target 8 pairs with the reward 1.
void ReadFields(const json_read::Json& json, AchievementData& out) {
    ReadRequest(json, out.Request);
    table_read::ReadNumbers(json, "Quantity", out.Quantity);
    table_read::ReadNumbers(json, "Reward", out.Reward);
}

void ReadFields(const json_read::Json& json, AchievementGetPlantData& out) {
    ReadRequest(json, out.Request);
    table_read::ReadNumbers(json, "Condition", out.Condition);
    table_read::ReadNestedArray(json, "Quantity", out.Quantity);
    table_read::ReadNestedArray(json, "Reward", out.Reward);
}

void ReadFields(const json_read::Json& json, AchievementDatabase& out) {
    table_read::ReadObject(json, "AchieGetPlant", out.AchieGetPlant);
    table_read::ReadObject(json, "AchieVictoryStage", out.AchieVictoryStage);
    table_read::ReadObject(json, "AchieUnlockSlot", out.AchieUnlockSlot);
    table_read::ReadObject(json, "AchieKillMiniBoss", out.AchieKillMiniBoss);
    table_read::ReadObject(json, "AchieCompleteDailyMission", out.AchieCompleteDailyMission);
    table_read::ReadObject(json, "AchieWatchVideoAds", out.AchieWatchVideoAds);
}

}  // namespace sproutwar
