/*
 * Parks the reward of an open settlement panel in the player record and pays it from there later.
 * Hold and Release write the fields and Held reads them back. PayHeld ties them together: it
 * copies the reward, clears the record, credits the wallet and booster stocks, then saves.
 */
#include "game/progression/UnclaimedReward.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"

namespace sproutwar {

bool PanelReward::Empty() const {
    return gold <= 0.0 && gem <= 0 &&
           std::all_of(boosters.begin(), boosters.end(), [](int qty) { return qty <= 0; });
}

namespace unclaimed_reward {

// Overwrites whatever was held before, so only one reward can wait at a time.
void Hold(GameData& record, const PanelReward& reward) {
    record.UnclaimedGold = reward.gold;
    record.UnclaimedGem = reward.gem;
    record.UnclaimedBoosters.assign(reward.boosters.begin(), reward.boosters.end());
}

void Release(GameData& record) {
    Hold(record, PanelReward{});
}

PanelReward Held(const GameData& record) {
    PanelReward reward;
    reward.gold = record.UnclaimedGold;
    reward.gem = record.UnclaimedGem;
    // The record's list may be shorter than the array; the kinds it lacks stay 0.
    for (size_t i = 0; i < reward.boosters.size() && i < record.UnclaimedBoosters.size(); ++i)
        reward.boosters[i] = record.UnclaimedBoosters[i];
    return reward;
}

bool PayHeld(DataManager& data) {
    const PanelReward reward = Held(data.GD);
    if (reward.Empty()) return false;
    // Cleared before the first credit, so a save made during the payment cannot hold the reward as
    // still due. The copy above keeps the amounts.
    Release(data.GD);
    eng::Log("Paying the reward a panel still showed when the game ended: gold " +
             ToolHelper::FormatDouble(reward.gold) + ", gems " + std::to_string(reward.gem));
    Wallet& wallet = data.GetWallet();
    if (reward.gold > 0.0)
        wallet.Credit({Currency::Gold, reward.gold, MoneyReason::UnclaimedReward, {}});
    if (reward.gem > 0)
        wallet.Credit(
            {Currency::Gem, static_cast<double>(reward.gem), MoneyReason::UnclaimedReward, {}});
    const GameData& r = data.GD;
    // The indices below must match the order in which PanelReward's boosters are filled.
    const auto& b = reward.boosters;
    if (b[0] > 0) data.SetBoostAngry(r.BoostAngry + b[0]);
    if (b[1] > 0) data.SetBoostFastGen(r.BoostFastGen + b[1]);
    if (b[2] > 0) data.SetBoostDoubleRich(r.BoostDoubleRich + b[2]);
    if (b[3] > 0) data.SetBoostAutoMerge(r.BoostAutoMerge + b[3]);
    if (b[4] > 0) data.SetBoostSlowDown(r.BoostSlowDown + b[4]);
    data.Save(false);
    return true;
}

}  // namespace unclaimed_reward

}  // namespace sproutwar
