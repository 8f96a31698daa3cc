// Chapter arithmetic over the built-in chapter table, and the repair of progress fields a
// damaged record may hold.
#include <gtest/gtest.h>

#include <vector>

#include "game/config/GameTables.h"
#include "game/progression/ChapterRecord.h"
#include "game/progression/Chapters.h"
#include "game/progression/SettlementRules.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

// Built on first use and kept for the whole run, so the returned reference stays valid in every
// test.
const std::vector<MapData>& Maps() {
    static const GameTables tables = BuildTables({});
    return tables.MapData;
}

struct StageCase {
    int stage;
    int chapter;
    int keys;
    int inChapter;
};

TEST(Chapters, StagesFallIntoTheirChaptersWithTheirKeys) {
    // The rows sit on the chapter edges. Chapter 1 starts at stage 20, so stage 49 has 49 - 20 =
    // 29 keys, and stage 50 opens chapter 2 with none. Stage 400 lies past the table and falls
    // back to chapter 0, where it keeps its full count of 400.
    for (const StageCase& c : std::vector<StageCase>{{0, 0, 0, 0},
                                                     {19, 0, 19, 19},
                                                     {20, 1, 0, 0},
                                                     {49, 1, 29, 29},
                                                     {50, 2, 0, 0},
                                                     {120, 4, 0, 0},
                                                     {159, 4, 39, 39},
                                                     {400, 0, 400, 400}}) {
        SCOPED_TRACE(c.stage);
        const int chapter = chapters::ChapterByStage(Maps(), c.stage);
        EXPECT_EQ(chapter, c.chapter);
        EXPECT_EQ(chapters::KeysInChapter(Maps(), chapter, c.stage), c.keys);
        EXPECT_EQ(chapters::StageInChapter(Maps(), c.stage), c.inChapter);
    }
    EXPECT_EQ(chapters::KeysInChapter(Maps(), 3, 30), 0) << "a later chapter has no keys yet";
    EXPECT_EQ(chapters::KeysInChapter(Maps(), 0, 30), 30) << "an earlier one is more than full";
    EXPECT_EQ(chapters::KeysToComplete(Maps(), 0), 20);
    EXPECT_EQ(chapters::KeysToComplete(Maps(), 9), 1) << "a chapter the table lacks";
    // A milestone is reported only at its exact key count: 10 keys give index 1, while 11 give
    // nothing. A chapter outside the table gives nothing either.
    EXPECT_EQ(chapters::MilestoneReachedAt(Maps(), 0, 10), 1);
    EXPECT_EQ(chapters::MilestoneReachedAt(Maps(), 0, 11), std::nullopt);
    EXPECT_EQ(chapters::MilestoneReachedAt(Maps(), 7, 5), std::nullopt);
}

TEST(ChapterRecord, OutOfRangeProgressIsClampedAndLogged) {
    test_support::LogCapture log;
    GameData record;
    record.KeyNew = -4;
    record.ChapterMilestones = {3, -1, 99, 0, 15, 7, 7};
    record.UnclaimedGold = -50.0;
    record.UnclaimedGem = -2;
    record.UnclaimedBoosters = {1, -1, 0, 0, 0};
    // The seven repairs are KeyNew, the milestone masks -1 and 99, the cut of the list to five
    // chapters, the gold, the gems and one booster.
    EXPECT_EQ(chapter_record::ClampProgress(record, Maps().size()), 7);
    EXPECT_EQ(record.KeyNew, 0);
    // Each entry is a mask of four milestone bits: 99 is binary 1100011, and its low four bits
    // leave 3. A negative mask becomes 0 and the two surplus entries are dropped.
    EXPECT_EQ(record.ChapterMilestones, (std::vector<int>{3, 0, 3, 0, 15}));
    EXPECT_EQ(record.UnclaimedGold, 0.0);
    EXPECT_EQ(record.UnclaimedGem, 0);
    EXPECT_EQ(record.UnclaimedBoosters, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("KeyNew -4 is out of range"));
    EXPECT_EQ(chapter_record::ClampProgress(record, Maps().size()), 0) << "nothing left to fix";

    // Chapter 6 has no entry after the cut, and asking about it answers false.
    EXPECT_FALSE(chapter_record::IsMilestoneClaimed(record, 6, 0));
    // Milestone 2 is bit 2, so the mask of chapter 1 goes from 0 to 4; the call with milestone 9
    // below must leave it at 4.
    chapter_record::MarkMilestoneClaimed(record, 1, 2);
    EXPECT_TRUE(chapter_record::IsMilestoneClaimed(record, 1, 2));
    chapter_record::MarkMilestoneClaimed(record, 1, 9);
    EXPECT_EQ(chapter_record::ClaimedMask(record, 1), 4) << "a milestone that does not exist";
}

TEST(SettlementRules, VideoMultiplierFollowsTheStreak) {
    // The index is the streak: 2, 3 and 4 triple the reward, and the streaks around them double
    // it.
    const std::vector<int> expected{2, 2, 3, 3, 3, 2, 2, 2};
    for (int streak = 0; streak < 8; ++streak)
        EXPECT_EQ(settlement_rules::VideoMultiplier(streak), expected[streak]) << streak;
    EXPECT_EQ(settlement_rules::NextOfflineRewardCount(2, true), 3);
    // A count of 0 stays 0 where a count of 2 moves on to 3.
    EXPECT_EQ(settlement_rules::NextOfflineRewardCount(0, true), 0);
}

}  // namespace
