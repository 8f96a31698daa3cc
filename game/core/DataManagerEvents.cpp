// DataManager's live-event collections: the milestone cycles, their rewards and the needs.
#include <algorithm>

#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"

namespace sproutwar {

namespace {

const EventConfig& Events() {
    return GamePlayResource::Instance()->Tables().EventConfig;
}

// The rotation entry at `position`, or an empty one when a document lacks it.
EventMultiplier Entry(std::size_t position) {
    const std::vector<EventMultiplier>& entries = Events().multipliers;
    return position < entries.size() ? entries[position] : EventMultiplier{};
}

// The need of the current step; a record without a cycle first gets one, counted as a cycle
// of its own, and a step index past the cycle points at its last step.
int NeedOf(std::vector<int>& milestones, int& cycleCount, int& step,
           void (DataManager::*generate)(), DataManager& data) {
    if (milestones.empty()) {
        ++cycleCount;
        (data.*generate)();
        step = 0;
    }
    if (milestones.empty()) return 0;
    step = std::clamp(step, 0, static_cast<int>(milestones.size()) - 1);
    return milestones[static_cast<std::size_t>(step)];
}

}  // namespace

void DataManager::GenerateBrainCycleData() {
    GD.BrainMilestones =
        event_cycles::NextCycle(GD.BrainMilestones, GD.BrainCycleCount, Entry(kBrainHunterPosition),
                                event_cycles::GapGrowth::Brain, EventRandom());
}

void DataManager::GenerateBrainCycleReward() {
    event_cycles::GrowBrainReward(GD, Events().brainReward,
                                  GamePlayResource::Instance()->Tables().UnlockBoostConfig,
                                  EventRandom());
    if (static_cast<int>(GD.BrainMilestones.size()) == GD.CurrentBrainMilestone + 1)
        GenerateBonusBrainCycleReward();
    else
        GD.BonusBrainTimestamp = 0.0;
}

void DataManager::GenerateBonusBrainCycleReward() {
    event_cycles::PickBonusBrainReward(GD, NowTimestamp(), EventRandom());
}

void DataManager::GenerateSeedCycleData() {
    GD.SeedMilestones =
        event_cycles::NextCycle(GD.SeedMilestones, GD.SeedCycleCount, Entry(kGoldenSeedPosition),
                                event_cycles::GapGrowth::Seed, EventRandom());
}

void DataManager::GenerateSeedCycleReward() {
    event_cycles::GrowSeedReward(GD, Events().seedReward, EventRandom());
}

int DataManager::BrainNeed() {
    return NeedOf(GD.BrainMilestones, GD.BrainCycleCount, GD.CurrentBrainMilestone,
                  &DataManager::GenerateBrainCycleData, *this);
}

int DataManager::SeedNeed() {
    if (GD.CurrentStage < kSeedFromStage) return 0;
    return NeedOf(GD.SeedMilestones, GD.SeedCycleCount, GD.CurrentSeedMilestone,
                  &DataManager::GenerateSeedCycleData, *this);
}

bool DataManager::SeedTimestampStill() const {
    return GD.SeedTimestamp > NowTimestamp();
}

bool DataManager::GoldenSeedBoosterActive() const {
    return GD.BoughtGoldenSeedPack || SeedTimestampStill();
}

}  // namespace sproutwar
