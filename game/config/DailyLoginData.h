#pragma once

#include <cstddef>
#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// What a login, chapter-key or event reward hands out.
enum class DailyLoginRewardType : int {
    Gem = 0,
    AngryBoost = 1,
    FastGenBoost = 2,
    X2Boost = 3,
    AutoMergeBoost = 4,
    SlowDownBoost = 5,
};

// One reward: a kind and how many of it.
struct DailyLoginReward {
    DailyLoginRewardType RewardType = DailyLoginRewardType::Gem;
    int Qty = 0;
};

// The 7-day login track (days 1..7) and the chests of the 30-day track (days 8, 15, 22, 30).
struct DailyLoginData {
    DailyLoginReward Day1;
    DailyLoginReward Day2;
    DailyLoginReward Day3;
    DailyLoginReward Day4;
    DailyLoginReward Day5;
    DailyLoginReward Day6;
    std::vector<DailyLoginReward> Day7;
    std::vector<DailyLoginReward> Day8;
    std::vector<DailyLoginReward> Day15;
    std::vector<DailyLoginReward> Day22;
    std::vector<DailyLoginReward> Day30;
};

// The 7th day pays all of its list; a milestone chest draws one of five entries.
inline constexpr std::size_t kDay7RewardCount = 4;
inline constexpr std::size_t kMilestoneRewardCount = 5;

void ReadFields(const json_read::Json& json, DailyLoginReward& out);
void ReadFields(const json_read::Json& json, DailyLoginData& out);

// True when every list holds as many rewards as the login panel draws from.
bool IsComplete(const DailyLoginData& data);

}  // namespace sproutwar
