/*
 * Spends the held brains on milestone steps and lists what each step pays. PassMilestones changes
 * the record in place and asks DataManager for each need and each new draw, but the payouts are
 * only returned, not added to the record.
 */
#include "game/prizes/BrainMilestones.h"

#include "game/core/DataManager.h"

namespace sproutwar {

namespace brain_milestones {

std::vector<BrainCyclePayout> PassMilestones(DataManager& data, double now) {
    GameData& record = data.GD;
    std::vector<BrainCyclePayout> paid;
    // A need of 0 (a document whose cycles cannot be drawn) passes nothing rather than
    // looping.
    for (int need = data.BrainNeed(); need > 0 && record.Brain >= need; need = data.BrainNeed()) {
        // The surplus carries over: 25 brains against needs of 10 and then 12 pass two steps and
        // leave 3.
        record.Brain -= need;
        // Must be read before the generators below draw the next reward.
        paid.push_back({record.BrainCycleRewardType, CurrentRewardQty(record), false});
        if (BonusRunning(record, now))
            paid.push_back(
                {record.BonusBrainCycleRewardType, record.BonusBrainCycleRewardQty, true});
        ++record.CurrentBrainMilestone;
        // With five milestones, passing index 4 gives 5, which starts the next cycle at index 0.
        if (record.CurrentBrainMilestone >= static_cast<int>(record.BrainMilestones.size())) {
            ++record.BrainCycleCount;
            data.GenerateBrainCycleData();
            record.CurrentBrainMilestone = 0;
        }
        data.GenerateBrainCycleReward();
    }
    return paid;
}

int CurrentRewardQty(const GameData& record) {
    // A negative type becomes a huge unsigned number, so one comparison guards both ends.
    const auto kind = static_cast<size_t>(record.BrainCycleRewardType);
    return kind < record.BrainCycleRewardQty.size() ? record.BrainCycleRewardQty[kind] : 0;
}

bool BonusRunning(const GameData& record, double now) {
    return record.BrainCycleCount > 0 && record.BonusBrainTimestamp > now &&
           record.BonusBrainCycleRewardQty > 0;
}

}  // namespace brain_milestones

}  // namespace sproutwar
