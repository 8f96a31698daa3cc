#pragma once

#include <random>
#include <vector>

#include "game/config/BoosterTables.h"
#include "game/config/EventConfig.h"
#include "game/core/GameData.h"

namespace sproutwar {

// A cycle reward (or its time-limited bonus) that a reached brain milestone pays.
struct BrainCyclePayout {
    BrainCycleRewardType type = BrainCycleRewardType::plant;
    int qty = 0;
    bool bonus = false;
};

// The brain event's milestones: cycles of 2 to 4 growing steps, each step paying the cycle
// reward drawn for it, and from the second cycle on a bonus reward when the last step of a
// cycle is reached within half an hour of becoming current.
namespace brain_milestones {

inline constexpr double kBonusSeconds = 1800.0;

// Everything the rules read besides the record.
struct Context {
    const EventConfig& config;
    const UnlockBoostConfig& unlocks;
    int stage = 0;  // the 0-based current stage
    double now = 0.0;
    std::mt19937& random;
};

// Brains the current step needs (at least 1).
int BrainNeed(const GameData& record);
// The next cycle's steps, growing from the previous cycle's.
void GenerateBrainCycleData(GameData& record, const Context& context);
// Draws the reward kind of the current step and grows its quantity; at the last step of a
// cycle it also draws the bonus, otherwise it clears it.
void GenerateBrainCycleReward(GameData& record, const Context& context);
void GenerateBonusBrainCycleReward(GameData& record, const Context& context);
// Repairs a record whose cycle is missing or damaged, so BrainNeed is a real step.
void EnsureCycle(GameData& record, const Context& context);
// Passes every step the held brains reach (several in a row when they suffice), moving to the
// next cycle after the last step; returns what they pay, in order. The caller pays it.
std::vector<BrainCyclePayout> PassMilestones(GameData& record, const Context& context);
// The quantity the current step pays (0 for a damaged record).
int CurrentRewardQty(const GameData& record);
// Whether the bonus is on offer now.
bool BonusRunning(const GameData& record, double now);

}  // namespace brain_milestones

}  // namespace sproutwar
