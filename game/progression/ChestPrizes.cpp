/*
 * Draws a golden-key chest: picks one unlocked booster, rolls amounts for gold, gems and that
 * booster, then shuffles the three and keeps two or three. The steps share the caller's generator,
 * so adding or moving a draw changes what a given seed yields.
 */
#include "game/progression/ChestPrizes.h"

#include <algorithm>

namespace sproutwar {

namespace {

// From `low` to `high` inclusive; a range written upside down gives `low`.
int Between(int low, int high, std::mt19937& random) {
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
}

}  // namespace

std::vector<ChestPrize> DrawChestPrizes(const KeyEventRewardConfig& ranges,
                                        const UnlockBoostConfig& unlocks, int stage,
                                        double droneCost, std::mt19937& random) {
    std::vector<ChestPrizeType> boosters{ChestPrizeType::ab};
    if (stage >= unlocks.FastGenUnlockStage) boosters.push_back(ChestPrizeType::fg);
    if (stage >= unlocks.DoubleUnlockStage) boosters.push_back(ChestPrizeType::dc);
    if (stage >= unlocks.AutoMergeUnlockStage) boosters.push_back(ChestPrizeType::am);
    if (stage >= unlocks.SlowUnlockStage) boosters.push_back(ChestPrizeType::sl);
    const ChestPrizeType booster =
        boosters[static_cast<size_t>(Between(0, static_cast<int>(boosters.size()) - 1, random))];

    // A gem range of 3 to 6 gives 3 to 5, while 5 to 5 still gives 5 because Between raises the
    // upper bound to the lower.
    std::vector<ChestPrize> prizes{
        {ChestPrizeType::gold, Between(ranges.goldMin, ranges.goldMax, random) * droneCost},
        // Gems and boosters draw below their upper bound.
        {ChestPrizeType::gem,
         static_cast<double>(Between(ranges.gemMin, ranges.gemMax - 1, random))},
        {booster, static_cast<double>(Between(ranges.boostMin, ranges.boostMax - 1, random))},
    };
    std::shuffle(prizes.begin(), prizes.end(), random);
    // With 2 the last prize after the shuffle is dropped, so any of the three can be missing.
    prizes.resize(static_cast<size_t>(Between(2, 3, random)));
    return prizes;
}

}  // namespace sproutwar
