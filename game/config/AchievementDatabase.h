#pragma once

#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// What an achievement group counts.
enum class AchievementRequest : int {
    GetPlant = 0,
    VictoryStage = 1,
    UnlockSlot = 2,
    KillMiniBoss = 3,
    CompleteDailyMission = 4,
    WatchVideoAds = 5,
    All = 6,
    None = 7,
};

// An achievement group with one target and one gem reward per step.
struct AchievementData {
    AchievementRequest Request = AchievementRequest::GetPlant;
    std::vector<int> Quantity;
    std::vector<int> Reward;
};

// The plant achievements: one per `Condition` plant level, each with its own list of
// per-star targets and rewards.
struct AchievementGetPlantData {
    AchievementRequest Request = AchievementRequest::GetPlant;
    std::vector<int> Condition;
    std::vector<std::vector<int>> Quantity;
    std::vector<std::vector<int>> Reward;
};

// Every achievement group.
struct AchievementDatabase {
    AchievementGetPlantData AchieGetPlant;
    AchievementData AchieVictoryStage;
    AchievementData AchieUnlockSlot;
    AchievementData AchieKillMiniBoss;
    AchievementData AchieCompleteDailyMission;
    AchievementData AchieWatchVideoAds;
};

void ReadFields(const json_read::Json& json, AchievementData& out);
void ReadFields(const json_read::Json& json, AchievementGetPlantData& out);
void ReadFields(const json_read::Json& json, AchievementDatabase& out);

}  // namespace sproutwar
