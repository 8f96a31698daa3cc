/*
 * Draws the milestones of live-event cycles and grows the rewards paid for them. NextCycle builds
 * a new milestone list from the previous one, while the reward functions pick a kind at random and
 * raise its quantity in the record, where quantities carry over from cycle to cycle. The bonus
 * pick reads those same quantities, so it can only offer kinds that have already grown. Every draw
 * goes through DrawBelow, and the order of draws decides what a seeded run replays.
 */
#include "game/core/EventCycles.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/tools/GameContext.h"

namespace sproutwar {

namespace event_cycles {

namespace {

// Milestones stay far below the integer range however many cycles a long event runs.
constexpr std::int64_t kHighestMilestone = std::numeric_limits<std::int32_t>::max() / 4;

int Capped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kHighestMilestone));
}

// From a zero quantity to the first one, then by `step`, never past `cap`.
int Grown(int quantity, int first, int step, int cap) {
    // With first 5, step 3 and cap 10, a quantity runs 0, 5, 8, 10 and then stays at 10. The sum
    // is taken in 64 bits so it cannot overflow before the cap applies.
    const std::int64_t next = quantity == 0 ? first : static_cast<std::int64_t>(quantity) + step;
    return static_cast<int>(std::min<std::int64_t>(next, cap));
}

int& QuantityOf(std::vector<int>& quantities, int kind) {
    // A record whose list has another length is brought to one slot per kind, new slots starting
    // at zero, so the index below stays in range for every valid kind.
    if (quantities.size() != static_cast<std::size_t>(kCycleRewardKindCount))
        quantities.resize(kCycleRewardKindCount, 0);
    return quantities[static_cast<std::size_t>(kind)];
}

// The list must not be empty: DrawBelow would return 0 and the index would read past the end.
template <typename T>
T PickOne(const std::vector<T>& choices, std::mt19937& random) {
    return choices[static_cast<std::size_t>(
        DrawBelow(0, static_cast<int>(choices.size()), random))];
}

}  // namespace

int DrawBelow(int low, int high, std::mt19937& random) {
    // An empty range returns before the generator is touched, so it uses up no draw. The
    // distribution includes both ends, hence high - 1 below.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(random);
}

std::vector<int> NextCycle(const std::vector<int>& previous, int cycle,
                           const EventMultiplier& entry, GapGrowth growth, std::mt19937& random) {
    const int count = DrawBelow(2, 5, random);
    // After a cycle of 50, 80, 120 the next one starts anywhere from 51 to 119, inside the old
    // span. If the old span leaves no room, as with 50, 51, it starts at front + 1.
    const int first = cycle == 0 || previous.empty()
                          ? entry.start
                          : DrawBelow(previous.front() + 1, previous.back(), random);
    // For raises of 10 to 20 and cycle 1, the factor is 2: brain gaps run from 20 to 39, seed gaps
    // from 20 to 59. NeedOf raises the count before generating, so a record that had count 0 and
    // no milestones starts at entry.start but already uses factor 2.
    const std::int64_t factor = static_cast<std::int64_t>(cycle) + 1;
    const std::int64_t upperFactor = growth == GapGrowth::Seed ? factor + 1 : factor;
    const int gapLow = Capped(entry.minRaise * factor);
    const int gapHigh = Capped(entry.maxRaise * upperFactor);
    std::vector<int> milestones{first};
    while (static_cast<int>(milestones.size()) < count)
        milestones.push_back(Capped(static_cast<std::int64_t>(milestones.back()) +
                                    DrawBelow(gapLow, gapHigh, random)));
    return milestones;
}

void GrowBrainReward(GameData& record, const BrainEventRewardConfig& rewards,
                     const UnlockBoostConfig& unlocks, std::mt19937& random) {
    // The three kinds open from the start keep the list non-empty for PickOne. The order of the
    // pushes decides which kind a given draw selects.
    std::vector<BrainCycleRewardType> kinds{BrainCycleRewardType::plant, BrainCycleRewardType::gem,
                                            BrainCycleRewardType::ab};
    const int stage = record.CurrentStage;
    if (stage >= unlocks.FastGenUnlockStage) kinds.push_back(BrainCycleRewardType::fg);
    if (stage >= unlocks.DoubleUnlockStage) kinds.push_back(BrainCycleRewardType::dr);
    if (stage >= unlocks.AutoMergeUnlockStage) kinds.push_back(BrainCycleRewardType::am);
    if (stage >= unlocks.SlowUnlockStage) kinds.push_back(BrainCycleRewardType::sd);
    const BrainCycleRewardType kind = PickOne(kinds, random);
    record.BrainCycleRewardType = kind;
    int& quantity = QuantityOf(record.BrainCycleRewardQty, static_cast<int>(kind));
    if (kind == BrainCycleRewardType::plant) {
        quantity = Grown(quantity, rewards.startPlant, rewards.increasePlant, rewards.maxPlant);
    } else if (kind == BrainCycleRewardType::gem) {
        quantity = Grown(quantity, rewards.startGem, rewards.increaseGem, rewards.maxGem);
    } else {
        // Both bounds of a booster's growth are inclusive.
        const int step = DrawBelow(rewards.increaseBoostMin, rewards.increaseBoostMax + 1, random);
        // The step is drawn even when the quantity is zero and Grown takes startBoost instead, so
        // a booster uses the generator the same way in both cases.
        quantity = Grown(quantity, rewards.startBoost, step, rewards.maxBoost);
    }
}

bool PickBonusBrainReward(GameData& record, double now, std::mt19937& random) {
    // A false return leaves the previous bonus kind, quantity and timestamp as they were.
    if (record.BrainCycleCount <= 0) return false;
    std::vector<int> earned;
    for (int kind = 0; kind < kCycleRewardKindCount; ++kind)
        if (QuantityOf(record.BrainCycleRewardQty, kind) > 0) earned.push_back(kind);
    // Nothing earned yet leaves nothing to offer again.
    if (earned.empty()) return false;
    const int kind = PickOne(earned, random);
    record.BonusBrainCycleRewardType = static_cast<BrainCycleRewardType>(kind);
    // The loop above has already sized the list through QuantityOf, so direct indexing holds. The
    // amount is a copy: later growth of that kind does not change a bonus already on offer.
    record.BonusBrainCycleRewardQty = record.BrainCycleRewardQty[static_cast<std::size_t>(kind)];
    record.BonusBrainTimestamp = now + kBonusBrainSeconds;
    return true;
}

void GrowSeedReward(GameData& record, const SeedEventRewardConfig& rewards, std::mt19937& random) {
    // The draw gives 0 or 1, and anything other than plant grows by the gem figures.
    const auto kind = static_cast<SeedCycleRewardType>(DrawBelow(0, 2, random));
    record.SeedCycleRewardType = kind;
    int& quantity = QuantityOf(record.SeedCycleRewardQty, static_cast<int>(kind));
    quantity = kind == SeedCycleRewardType::plant
                   ? Grown(quantity, rewards.startPlant, rewards.increasePlant, rewards.maxPlant)
                   : Grown(quantity, rewards.startGem, rewards.increaseGem, rewards.maxGem);
}

}  // namespace event_cycles

std::mt19937& EventRandom() {
    static std::mt19937 fallback;
    // Looked up on each call, so a generator handed over later takes effect at the next one; the
    // fallback is static and continues its sequence between calls.
    std::mt19937* random = GameContext::Get().random;
    return random ? *random : fallback;
}

}  // namespace sproutwar
