#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/tools/JsonRead.h"

namespace sproutwar {

// The essential progress a player keeps in the cloud and takes to another device: currencies,
// stage, booster stocks, the garden and a few purchase and reward flags. Everything else in
// the record (the slow-down stock among it) stays on the device.
struct CloudUserData {
    double Gold = 0.0;
    int Gem = 0;
    int Stage = 0;
    int Angry = 0;
    int FastGen = 0;
    int AutoMerge = 0;
    int DoubleRich = 0;
    int HighestPlantLevel = 0;
    bool RemoveAds = false;
    bool BoughtStarterBoost = false;
    bool StarterBoostSale = false;
    std::vector<int> GridPlant = std::vector<int>(kGridSlotCount, 0);
    int SlotUnlock = 0;
    int Key = 0;  // kept for the format; never filled, never read back
    int LoginRewardDay7 = 0;
    int LoginRewardDay30 = 0;
    float TotalInApp = 0.0f;
    AchievementPlayerData Achievement;

    static CloudUserData FromRecord(const GameData& record);
    // The cloud form: one object with the keys above, in this order.
    json_read::Json ToJson() const;
    // A copy as the cloud holds it, or nothing (with the reason in `problem`) when it is not
    // a whole, sound copy: a missing key, a value of the wrong type or out of range.
    static std::optional<CloudUserData> FromJson(const json_read::Json& json, std::string* problem);
};

}  // namespace sproutwar
