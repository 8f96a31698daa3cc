/*
 * Turns a ladder reward into the amounts the reward box takes, offers them there and then saves
 * the game. Callers must update the record first, as EndlessHarvestPanel::ClaimChest does, so that
 * the save includes the taken rung.
 */
#include "game/ui/events/EndlessLadderRewards.h"

#include "game/core/DataManager.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanel.h"

namespace sproutwar {

namespace ladder_rewards {

void Offer(const LadderReward& reward, const std::string& title) {
    RewardAmounts amounts;
    amounts.gem = reward.gem;
    // A reward carries one booster type, so at most one of these amounts is set beside the gems.
    switch (reward.booster) {
        case BoosterType::ab:
            amounts.ab = reward.charges;
            break;
        case BoosterType::fg:
            amounts.fg = reward.charges;
            break;
        case BoosterType::dr:
            amounts.dr = reward.charges;
            break;
        case BoosterType::am:
            amounts.am = reward.charges;
            break;
        case BoosterType::sl:
            // The amount for sl goes in the field named sd.
            amounts.sd = reward.charges;
            break;
    }
    RewardPanel* panel = BehaviourCore::uic()->Rewards.Reward;
    if (panel) panel->SetupData(amounts, title, nullptr);
    // The taken rung and the held reward reach the disk together.
    BehaviourCore::dm()->Save(false);
}

}  // namespace ladder_rewards

}  // namespace sproutwar
