#include "game/prizes/BrainMilestones.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace sproutwar {

namespace brain_milestones {

namespace {

constexpr int kMinSteps = 2;
constexpr int kMaxStepsExclusive = 5;

// A whole number from `low` to `high` exclusive; `low` when the range is empty.
int Draw(int low, int high, std::mt19937& random) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(random);
}

// The Brain Hunter entry; a document without one plays on the built-in growth.
EventMultiplier BrainMultiplier(const EventConfig& config) {
    if (!config.multipliers.empty()) return config.multipliers.front();
    return EventMultiplier{1, "Brain Hunter", false, 2, 1, 3, 1};
}

int& QtyOf(GameData& record, BrainCycleRewardType type) {
    if (record.BrainCycleRewardQty.size() != static_cast<size_t>(kCycleRewardKindCount))
        record.BrainCycleRewardQty.resize(kCycleRewardKindCount, 0);
    return record.BrainCycleRewardQty[static_cast<size_t>(type)];
}

int Grown(int qty, int start, int increase, int cap) {
    return std::min(qty == 0 ? start : qty + increase, cap);
}

}  // namespace

int BrainNeed(const GameData& record) {
    const auto& steps = record.BrainMilestones;
    const int index = record.CurrentBrainMilestone;
    if (index < 0 || index >= static_cast<int>(steps.size())) return 1;
    return std::max(1, steps[static_cast<size_t>(index)]);
}

void GenerateBrainCycleData(GameData& record, const Context& context) {
    const EventMultiplier m = BrainMultiplier(context.config);
    const int c = std::max(0, record.BrainCycleCount);
    const int count = Draw(kMinSteps, kMaxStepsExclusive, context.random);
    const auto& previous = record.BrainMilestones;
    int first = m.start;
    if (c > 0 && !previous.empty())
        first = Draw(previous.front() + 1, previous.back(), context.random);
    std::vector<int> steps{std::max(1, first)};
    for (int i = 1; i < count; ++i) {
        const int gap = Draw(m.minRaise * (c + 1), m.maxRaise * (c + 1), context.random);
        steps.push_back(steps.back() + std::max(1, gap));
    }
    record.BrainMilestones = std::move(steps);
}

void GenerateBrainCycleReward(GameData& record, const Context& context) {
    std::vector<BrainCycleRewardType> kinds{BrainCycleRewardType::plant, BrainCycleRewardType::gem,
                                            BrainCycleRewardType::ab};
    const UnlockBoostConfig& u = context.unlocks;
    if (context.stage >= u.FastGenUnlockStage) kinds.push_back(BrainCycleRewardType::fg);
    if (context.stage >= u.DoubleUnlockStage) kinds.push_back(BrainCycleRewardType::dr);
    if (context.stage >= u.AutoMergeUnlockStage) kinds.push_back(BrainCycleRewardType::am);
    if (context.stage >= u.SlowUnlockStage) kinds.push_back(BrainCycleRewardType::sd);
    const BrainCycleRewardType kind =
        kinds[static_cast<size_t>(Draw(0, static_cast<int>(kinds.size()), context.random))];
    record.BrainCycleRewardType = kind;

    const BrainEventRewardConfig& r = context.config.brainReward;
    int& qty = QtyOf(record, kind);
    if (kind == BrainCycleRewardType::plant) {
        qty = Grown(qty, r.startPlant, r.increasePlant, r.maxPlant);
    } else if (kind == BrainCycleRewardType::gem) {
        qty = Grown(qty, r.startGem, r.increaseGem, r.maxGem);
    } else {
        const int increase = Draw(r.increaseBoostMin, r.increaseBoostMax + 1, context.random);
        qty = Grown(qty, r.startBoost, increase, r.maxBoost);
    }

    if (static_cast<int>(record.BrainMilestones.size()) == record.CurrentBrainMilestone + 1)
        GenerateBonusBrainCycleReward(record, context);
    else
        record.BonusBrainTimestamp = 0.0;
}

void GenerateBonusBrainCycleReward(GameData& record, const Context& context) {
    if (record.BrainCycleCount <= 0) return;
    std::vector<int> held;
    for (int kind = 0; kind < kCycleRewardKindCount; ++kind)
        if (QtyOf(record, static_cast<BrainCycleRewardType>(kind)) > 0) held.push_back(kind);
    if (held.empty()) return;
    const int kind =
        held[static_cast<size_t>(Draw(0, static_cast<int>(held.size()), context.random))];
    record.BonusBrainCycleRewardType = static_cast<BrainCycleRewardType>(kind);
    record.BonusBrainCycleRewardQty = QtyOf(record, record.BonusBrainCycleRewardType);
    record.BonusBrainTimestamp = context.now + kBonusSeconds;
}

void EnsureCycle(GameData& record, const Context& context) {
    const int steps = static_cast<int>(record.BrainMilestones.size());
    if (steps > 0 && record.CurrentBrainMilestone >= 0 && record.CurrentBrainMilestone < steps)
        return;
    if (steps > 0)
        eng::Log("Brain milestone " + std::to_string(record.CurrentBrainMilestone) +
                 " is outside its cycle of " + std::to_string(steps) + "; back to its first step");
    record.CurrentBrainMilestone = 0;
    if (steps == 0) GenerateBrainCycleData(record, context);
    GenerateBrainCycleReward(record, context);
}

std::vector<BrainCyclePayout> PassMilestones(GameData& record, const Context& context) {
    EnsureCycle(record, context);
    std::vector<BrainCyclePayout> paid;
    while (record.Brain >= BrainNeed(record)) {
        record.Brain -= BrainNeed(record);
        paid.push_back(
            {record.BrainCycleRewardType, QtyOf(record, record.BrainCycleRewardType), false});
        if (BonusRunning(record, context.now))
            paid.push_back(
                {record.BonusBrainCycleRewardType, record.BonusBrainCycleRewardQty, true});
        ++record.CurrentBrainMilestone;
        if (record.CurrentBrainMilestone >= static_cast<int>(record.BrainMilestones.size())) {
            ++record.BrainCycleCount;
            GenerateBrainCycleData(record, context);
            record.CurrentBrainMilestone = 0;
        }
        GenerateBrainCycleReward(record, context);
    }
    return paid;
}

int CurrentRewardQty(const GameData& record) {
    const auto kind = static_cast<size_t>(record.BrainCycleRewardType);
    return kind < record.BrainCycleRewardQty.size() ? record.BrainCycleRewardQty[kind] : 0;
}

bool BonusRunning(const GameData& record, double now) {
    return record.BrainCycleCount > 0 && record.BonusBrainTimestamp > now &&
           record.BonusBrainCycleRewardQty > 0;
}

}  // namespace brain_milestones

}  // namespace sproutwar
