/*
 * Fixed rules for the settlement panels' multipliers and the offline counter, worked out from the
 * arguments alone.
 */
#include "game/progression/SettlementRules.h"

namespace sproutwar {

namespace settlement_rules {

int VideoMultiplier(int streak) {
    return streak >= 2 && streak <= 4 ? 3 : 2;
}

OfflineOffer OfflineOfferFor(int offlineRewardCount) {
    if (offlineRewardCount <= 0) return {2, 3};
    if (offlineRewardCount == 1) return {3, 5};
    return {5, 10};
}

int NextOfflineRewardCount(int offlineRewardCount, bool multiplierTaken) {
    int count = multiplierTaken ? offlineRewardCount : offlineRewardCount + 1;
    // Without a multiplier 1 becomes 2 and then 3; with one, 6 becomes 7 and so starts over at 0.
    if (count >= 2 && ++count > 6) count = 0;
    return count;
}

}  // namespace settlement_rules

}  // namespace sproutwar
