#pragma once

#include <string>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// What a daily mission counts.
enum class DailyMissionRequest : int {
    Login = 0,
    GetFreeGem = 1,
    UseAngryBoost = 2,
    UseFastGenBoost = 3,
    UseDoubleRichBoost = 4,
    UseAutoMergeBoost = 5,
    UseFairyBonus = 6,
    VictoryWave = 7,
    VictoryStage = 8,
    MergePlant = 9,
    KillZombie = 10,
    Defeat = 11,
};

// What a daily mission pays in.
enum class DailyMissionRewardType : int {
    Gold = 0,
    Gem = 1,
};

// One row of the daily-mission table; its index is the mission id. The shown name is the
// localized `NameString` text with `Quantity` filled in.
struct DailyMissionData {
    std::string NameString;
    DailyMissionRequest Request = DailyMissionRequest::Login;
    DailyMissionRewardType RewardType = DailyMissionRewardType::Gold;
    int Quantity = 0;
    int RewardQuantity = 0;
};

void ReadFields(const json_read::Json& json, DailyMissionData& out);

}  // namespace sproutwar
