#pragma once

#include <random>
#include <vector>

#include "game/config/BoosterTables.h"
#include "game/config/EventConfig.h"

namespace sproutwar {

// What a golden-key chest can hold.
enum class ChestPrizeType : int { gold = 0, gem = 1, ab = 2, fg = 3, dc = 4, am = 5, sl = 6 };

struct ChestPrize {
    ChestPrizeType type = ChestPrizeType::gold;
    double qty = 0.0;
};

// Draws a chest: gold (a whole multiple of the drone's plant price), gems and one booster of
// those unlocked at `stage`, of which 2 or 3 distinct ones come out in random order.
std::vector<ChestPrize> DrawChestPrizes(const KeyEventRewardConfig& ranges,
                                        const UnlockBoostConfig& unlocks, int stage,
                                        double droneCost, std::mt19937& random);

}  // namespace sproutwar
