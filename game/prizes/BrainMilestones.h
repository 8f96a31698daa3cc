#pragma once

#include <vector>

#include "game/core/GameData.h"

namespace sproutwar {

class DataManager;

// A cycle reward (or its time-limited bonus) that a reached brain milestone pays.
struct BrainCyclePayout {
    BrainCycleRewardType type = BrainCycleRewardType::plant;
    int qty = 0;
    bool bonus = false;
};

// Passing the brain event's milestones: each step pays the cycle reward drawn for it, and from
// the second cycle on the last step also pays the bonus while its half hour runs. The cycles
// and rewards themselves come from the record owner's generators.
namespace brain_milestones {

// Passes every step the held brains reach (several in a row when they suffice), moving to the
// next cycle after the last step; returns what they pay, in order. The caller pays it.
std::vector<BrainCyclePayout> PassMilestones(DataManager& data, double now);
// The quantity the current step pays (0 for a damaged record).
int CurrentRewardQty(const GameData& record);
// Whether the bonus is on offer now.
bool BonusRunning(const GameData& record, double now);

}  // namespace brain_milestones

}  // namespace sproutwar
