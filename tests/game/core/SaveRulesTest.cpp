/*
 * Checks the rules that bring a game record into a valid state: filling up plant lists, counting
 * the slots free at the first run, dropping seasonal packs outside their dates and clamping event
 * fields. Each test changes a default record in memory, applies one rule and checks the fields.
 * Migration and clamping are also run twice, since a corrected record must pass through unchanged
 * and report 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/core/SaveRules.h"

using namespace sproutwar;

namespace {

// The result is the number of levels added, 170 - 150 = 20. Old entries keep their values and new
// ones start at 0 or false.
TEST(SaveRules, MigrationGrowsShortPlantListsToEveryLevel) {
    GameData record;
    record.PlantBuyCount.assign(150, 3);
    record.PlantVideoBuy.assign(150, true);
    EXPECT_EQ(MigratePlantLists(record), 20);
    ASSERT_EQ(record.PlantBuyCount.size(), 170u);
    ASSERT_EQ(record.PlantVideoBuy.size(), 170u);
    EXPECT_EQ(record.PlantBuyCount[149], 3);
    EXPECT_EQ(record.PlantBuyCount[150], 0);
    EXPECT_TRUE(record.PlantVideoBuy[149]);
    EXPECT_FALSE(record.PlantVideoBuy[169]);

    const GameData migrated = record;
    EXPECT_EQ(MigratePlantLists(record), 0);
    EXPECT_EQ(record, migrated);
}

// The result follows PlantBuyCount alone: it is already 170 long, so 0 is returned although 70
// entries are added to PlantVideoBuy.
TEST(SaveRules, MigrationCompletesPlantListsOfDifferentLengths) {
    GameData record;
    record.PlantBuyCount.assign(170, 1);
    record.PlantVideoBuy.assign(100, true);
    EXPECT_EQ(MigratePlantLists(record), 0);
    EXPECT_EQ(record.PlantVideoBuy.size(), 170u);
    EXPECT_TRUE(record.PlantVideoBuy[99]);
    EXPECT_FALSE(record.PlantVideoBuy[100]);
}

TEST(SaveRules, FirstRunUnlocksTheLeadingFreeSlots) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> prices;
        int expected;
    };
    // Counting stops at the first price that is above zero or NaN, so {0, 5, 0, 0} gives 1.
    // Negative prices count as free, and 15 free slots are capped at 12.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 100, 1500, 10560, 20, 344163, 1767000, 3069000}, 5},
        {std::vector<double>(15, 0.0), 12},
        {{}, 0},
        {{100, 0, 0}, 0},
        {{0, 5, 0, 0}, 1},
        {{-1, 0, 0.5}, 2},
        {{0, nan, 0}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstRunUnlockedSlotCount(c.prices), c.expected);
}

// The start second belongs to the season and the end second does not. Inside it, the unbought
// second pack brings the offer back; outside, the packs are cleared and the offer stays off.
TEST(SaveRules, SeasonalSaveKeepsPacksOnlyInsideTheSeason) {
    const DateTime seasonStart{2023, 12, 10, 0, 0, 0};
    const DateTime seasonEnd{2024, 1, 1, 0, 0, 0};
    struct Case {
        DateTime now;
        bool packsKept;
        bool offerBack;
    };
    const std::vector<Case> cases = {
        {{2023, 12, 9, 23, 59, 59}, false, false},
        {{2023, 12, 10, 0, 0, 0}, true, true},
        {{2023, 12, 31, 23, 59, 59}, true, true},
        {{2024, 1, 1, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now.month << "/" << c.now.day);
        GameData record;
        record.CanShowStarterBoost = false;
        record.XmasPack1 = record.XmasPack3 = true;
        ApplySeasonalSaveRule(record, c.now, seasonStart, seasonEnd);
        EXPECT_EQ(record.XmasPack1, c.packsKept);
        EXPECT_EQ(record.XmasPack3, c.packsKept);
        EXPECT_FALSE(record.XmasPack2);
        EXPECT_EQ(record.CanShowStarterBoost, c.offerBack);
    }
}

TEST(SaveRules, SeasonalSaveLeavesTheOfferAloneWhenEveryPackIsBought) {
    GameData record;
    record.CanShowStarterBoost = false;
    record.XmasPack1 = record.XmasPack2 = record.XmasPack3 = true;
    ApplySeasonalSaveRule(record, {2023, 12, 20, 12, 0, 0}, {2023, 12, 10, 0, 0, 0},
                          {2024, 1, 1, 0, 0, 0});
    EXPECT_FALSE(record.CanShowStarterBoost);
    EXPECT_TRUE(record.XmasPack1 && record.XmasPack2 && record.XmasPack3);
}

// Each of the nine bad fields counts once. Step 8 becomes 2, the last index of three milestones.
// The brain milestones 5, 5, 9 do not rise, so the list is emptied and its current step, though 2
// was in range, falls to 0.
TEST(SaveRules, EventFieldsOutOfRangeLoadClamped) {
    GameData record;
    record.Seed = -4;
    record.KeyNew = -1;
    record.BrainSpinCount = 9;
    record.SeedCycleCount = -2;
    record.BrainCycleCount = 2000000000;
    record.SeedMilestones = {3, 7, 12};
    record.CurrentSeedMilestone = 8;
    record.BrainMilestones = {5, 5, 9};
    record.CurrentBrainMilestone = 2;
    record.SeedCycleRewardQty[1] = -3;
    EXPECT_EQ(ClampEventFields(record), 9);
    EXPECT_EQ(record.Seed, 0);
    EXPECT_EQ(record.KeyNew, 0);
    EXPECT_EQ(record.BrainSpinCount, 3);
    EXPECT_EQ(record.SeedCycleCount, 0);
    EXPECT_EQ(record.BrainCycleCount, 100000);
    EXPECT_EQ(record.CurrentSeedMilestone, 2) << "the last step of the kept cycle";
    EXPECT_TRUE(record.BrainMilestones.empty()) << "a step that does not grow";
    EXPECT_EQ(record.CurrentBrainMilestone, 0);
    EXPECT_EQ(record.SeedCycleRewardQty[1], 0);

    const GameData clamped = record;
    EXPECT_EQ(ClampEventFields(record), 0);
    EXPECT_EQ(record, clamped);
}

}  // namespace
