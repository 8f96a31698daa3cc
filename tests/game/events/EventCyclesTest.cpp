/*
 * Checks the random parts of the timed events: drawing milestones for a cycle, growing seed
 * rewards, picking a bonus brain reward, choosing the next event and writing its countdown. The
 * functions take the random generator from the caller, so each test uses a fixed seed and checks
 * bounds over many draws rather than exact sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/config/GameTables.h"
#include "game/core/EventCycles.h"
#include "game/events/EventSchedule.h"

using namespace sproutwar;

namespace {

// Built once and kept for the whole program, so the returned reference stays valid.
const EventConfig& BuiltIn() {
    static const GameTables tables = BuildTables({});
    return tables.EventConfig;
}

// The smallest and largest gap between neighbouring milestones over many seeded cycles.
struct GapRange {
    // The start values lie outside any real gap, so the first one replaces both.
    int low = 1 << 30;
    int high = -1;
};

// A cycle has two to four milestones, so 3000 draws give at least 3000 gaps, enough to meet both
// ends of the small ranges the caller expects.
GapRange GapsOver(int cycle, std::size_t position, event_cycles::GapGrowth growth,
                  const std::vector<int>& previous) {
    GapRange range;
    std::mt19937 random(7);
    for (int draw = 0; draw < 3000; ++draw) {
        const std::vector<int> milestones = event_cycles::NextCycle(
            previous, cycle, BuiltIn().multipliers[position], growth, random);
        EXPECT_GE(milestones.size(), 2u);
        EXPECT_LE(milestones.size(), 4u);
        for (std::size_t i = 1; i < milestones.size(); ++i) {
            range.low = std::min(range.low, milestones[i] - milestones[i - 1]);
            range.high = std::max(range.high, milestones[i] - milestones[i - 1]);
        }
    }
    return range;
}

// Both bounds are compared for equality, so a range that is too narrow fails as well as one too
// wide.
TEST(EventCycles, GapsWidenWithTheCycleCountBetweenTheirBounds) {
    struct Case {
        const char* name;
        int cycle;
        std::size_t position;
        event_cycles::GapGrowth growth;
        int low, high;
    };
    const Case cases[] = {
        {"first brain cycle", 0, kBrainHunterPosition, event_cycles::GapGrowth::Brain, 1, 2},
        {"first seed cycle", 0, kGoldenSeedPosition, event_cycles::GapGrowth::Seed, 3, 11},
        {"second seed cycle", 1, kGoldenSeedPosition, event_cycles::GapGrowth::Seed, 6, 17},
    };
    for (const Case& c : cases) {
        const GapRange range = GapsOver(c.cycle, c.position, c.growth, {2, 9, 14});
        EXPECT_EQ(range.low, c.low) << c.name;
        EXPECT_EQ(range.high, c.high) << c.name;
    }
}

// With 4, 9, 20 before it, the new cycle starts between 5 and 19: after the first milestone and
// before the last.
TEST(EventCycles, ALaterCycleStartsInsideThePreviousOne) {
    std::mt19937 random(3);
    const EventMultiplier& seed = BuiltIn().multipliers[kGoldenSeedPosition];
    for (int draw = 0; draw < 500; ++draw) {
        const std::vector<int> next =
            event_cycles::NextCycle({4, 9, 20}, 2, seed, event_cycles::GapGrowth::Seed, random);
        EXPECT_GE(next.front(), 5);
        EXPECT_LT(next.front(), 20);
    }
    // A record from before the event data has no previous cycle to start inside.
    const std::vector<int> fresh =
        event_cycles::NextCycle({}, 1, seed, event_cycles::GapGrowth::Seed, random);
    EXPECT_EQ(fresh.front(), seed.start);
}

// Each draw changes one kind: from 0 to its start amount, then up by one until the cap. Kind 0
// uses the plant limits and kind 1 the gem limits; 200 draws bring both to their caps.
TEST(EventCycles, SeedRewardsStartGrowAndStopAtTheirCaps) {
    GameData record;
    std::mt19937 random(11);
    const SeedEventRewardConfig& rewards = BuiltIn().seedReward;
    std::vector<int> seenFirst(2, 0);
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<int> before = record.SeedCycleRewardQty;
        event_cycles::GrowSeedReward(record, rewards, random);
        const int kind = static_cast<int>(record.SeedCycleRewardType);
        const int was = before[static_cast<std::size_t>(kind)];
        const int now = record.SeedCycleRewardQty[static_cast<std::size_t>(kind)];
        const int start = kind == 0 ? rewards.startPlant : rewards.startGem;
        const int cap = kind == 0 ? rewards.maxPlant : rewards.maxGem;
        EXPECT_EQ(now, was == 0 ? start : std::min(was + 1, cap));
        for (int other = 0; other < kCycleRewardKindCount; ++other)
            EXPECT_TRUE(other == kind || record.SeedCycleRewardQty[other] == before[other]);
    }
    EXPECT_EQ(record.SeedCycleRewardQty[0], rewards.maxPlant);
    EXPECT_EQ(record.SeedCycleRewardQty[1], rewards.maxGem);
}

// Only index 4 has an earned amount, so the pick is certain and its quantity 3 is copied. The
// offer time is 1000 + 1800 = 2800 seconds, half an hour later.
TEST(EventCycles, TheBrainBonusOffersAKindAlreadyEarnedFromTheSecondCycleOn) {
    GameData record;
    std::mt19937 random(5);
    record.BrainCycleRewardQty[4] = 3;
    EXPECT_FALSE(event_cycles::PickBonusBrainReward(record, 1000.0, random)) << "first cycle";
    record.BrainCycleCount = 1;
    ASSERT_TRUE(event_cycles::PickBonusBrainReward(record, 1000.0, random));
    EXPECT_EQ(record.BonusBrainCycleRewardType, BrainCycleRewardType::dr);
    EXPECT_EQ(record.BonusBrainCycleRewardQty, 3);
    EXPECT_EQ(record.BonusBrainTimestamp, 1000.0 + 1800.0);
    record.BrainCycleRewardQty.assign(kCycleRewardKindCount, 0);
    EXPECT_FALSE(event_cycles::PickBonusBrainReward(record, 1000.0, random)) << "nothing earned";
}

// Parts are rounded down: half a second under two days gives 1d 23h. Negative times show as zero,
// and huge ones are capped; the last text is what 1e15 seconds would give.
TEST(EventSchedule, CountdownTextTakesTheTwoLargestUnits) {
    const std::pair<double, const char*> cases[] = {
        {2 * 86400.0 - 0.5, "1d 23h"},
        {86400.0, "1d 0h"},
        {3900.0, "1h 5m"},
        {3545.0, "59m 5s"},
        {59.9, "0m 59s"},
        {0.0, "0m 0s"},
        {-30.0, "0m 0s"},
        {1e300, "11574074074d 1h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(event_schedule::CountdownText(seconds), text) << seconds;
}

// An event may follow itself only when it is the sole choice; an empty list gives None.
TEST(EventSchedule, TheNextEventIsNeverTheOneThatEndedUnlessItIsAlone) {
    using E = EventActivatedType;
    std::mt19937 random(1);
    const std::vector<E> two{E::GoldenKey, E::GoldenSeed};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(event_schedule::PickNextEvent(two, E::GoldenKey, random), E::GoldenSeed);
        EXPECT_EQ(event_schedule::PickNextEvent(two, E::GoldenSeed, random), E::GoldenKey);
    }
    int firstKey = 0;
    // A fair pick gives about 200 of 400, with a standard deviation of 10, so the bounds leave
    // wide room.
    for (int i = 0; i < 400; ++i)
        firstKey += event_schedule::PickNextEvent(two, E::None, random) == E::GoldenKey;
    EXPECT_GT(firstKey, 150) << "the first event is a fair pick";
    EXPECT_LT(firstKey, 250);
    EXPECT_EQ(event_schedule::PickNextEvent({E::GoldenSeed}, E::GoldenSeed, random), E::GoldenSeed);
    EXPECT_EQ(event_schedule::PickNextEvent({}, E::GoldenSeed, random), E::None);
}

}  // namespace
