#pragma once

namespace sproutwar {

// The numbers of the settlement panels: how much a video or gems multiply a reward by, and
// how the offline-reward history counter moves.
namespace settlement_rules {

// The video multiplier of the win and new-plant panels from their streak counter: 2 for a
// counter below 2, 3 from 2 to 4, 2 again from 5.
int VideoMultiplier(int streak);

// The offline panel's two offers by `OfflineRewardCount`.
struct OfflineOffer {
    int video = 2;
    int gem = 3;
};
OfflineOffer OfflineOfferFor(int offlineRewardCount);
// Gems the offline panel's gem multiplier costs.
inline constexpr int kOfflineGemPrice = 5;

// `OfflineRewardCount` after a claim: one more when no multiplier was taken; from 2 on one more
// again, starting over at 0 past 6.
int NextOfflineRewardCount(int offlineRewardCount, bool multiplierTaken);

}  // namespace settlement_rules

}  // namespace sproutwar
