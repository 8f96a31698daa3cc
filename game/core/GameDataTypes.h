#pragma once

#include "game/core/GameDataDateTime.h"

namespace sproutwar {

// The enumerations and nested records of the player record. Their public fields are the
// save file's format: names are the file's keys, member order is the keys' order, and
// enumerations are stored as their integer values.

enum class MonetizeUserType : int { ForeverFree = 0, Free = 1, Paid = 2, Normal = 3 };

enum class EventActivatedType : int { None = 0, BrainHunter = 1, GoldenKey = 2, GoldenSeed = 3 };

enum class BrainCycleRewardType : int {
    plant = 0,
    gem = 1,
    ab = 2,
    fg = 3,
    dr = 4,
    am = 5,
    sd = 6
};

enum class SeedCycleRewardType : int { plant = 0, gem = 1 };

// How many values each stored enumeration has; a stored integer outside 0..count-1 is damage.
constexpr int EnumValueCount(MonetizeUserType) {
    return 4;
}
constexpr int EnumValueCount(EventActivatedType) {
    return 4;
}
constexpr int EnumValueCount(BrainCycleRewardType) {
    return 7;
}
constexpr int EnumValueCount(SeedCycleRewardType) {
    return 2;
}

// One of today's daily missions: a row of the mission table and the player's progress on it.
struct DailyMissionPlayerData {
    int ID = 0;
    bool Done = false;
    bool Claim = false;
    int _Quantity = 0;

    bool operator==(const DailyMissionPlayerData&) const = default;
};

// The player's progress in one achievement group.
struct AchievementProgressPlayerData {
    int Quantity = 0;
    bool Done = false;
    bool Claim = false;
    bool Show = false;

    bool operator==(const AchievementProgressPlayerData&) const = default;
};

// The player's achievement state: the current step of each group and its progress.
struct AchievementPlayerData {
    int AchieGetPlantHighestID = 2;
    int AchieGetPlantID1 = 0;
    int AchieGetPlantID2 = 1;
    int AchieGetPlantID3 = 2;
    int AchieGetPlantStar1 = 0;
    int AchieGetPlantStar2 = 0;
    int AchieGetPlantStar3 = 0;
    int AchieVictoryStageID = 0;
    int AchieUnlockSlotID = 0;
    int AchieKillMiniBossID = 0;
    int AchieCompleteDailyMissionID = 0;
    int AchieWatchVideoAdsID = 0;
    AchievementProgressPlayerData ProgressAchieGetPlant1;
    AchievementProgressPlayerData ProgressAchieGetPlant2;
    AchievementProgressPlayerData ProgressAchieGetPlant3;
    AchievementProgressPlayerData ProgressVictoryStage;
    AchievementProgressPlayerData ProgressUnlockSlot;
    AchievementProgressPlayerData ProgressKillMiniBoss;
    AchievementProgressPlayerData ProgressCompleteDailyMission;
    AchievementProgressPlayerData ProgressWatchVideoAds;

    bool operator==(const AchievementPlayerData&) const = default;
};

// One day's ad views and purchases, for the player's monetisation segment.
struct MonetizeUser {
    int TotalWatch = 0;
    int InAppCount = 0;
    // Set when the entry is created; never written to the file.
    DateTime Date;

    bool operator==(const MonetizeUser&) const = default;
};

}  // namespace sproutwar
