// The daily missions and achievements on the player record: what counts from the unlock stage
// on, the day's list and its reset, claims that pay once, the achievement steps, and loading
// counters out of range.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>

#include "game/config/GameTables.h"
#include "game/core/MissionBook.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

// All progress lives in the record, and a MissionBook works on that record and the tables. Tests
// can therefore make a new book for each call, or change the record behind an existing one, and
// still see the same state.
class MissionBookTest : public testing::Test {
  protected:
    // The members are built before this body runs, so the tables can already be asked for the
    // stage. Starting at the unlock stage is needed because reports made below it are not counted.
    MissionBookTest() { record.CurrentStage = Unlock(); }

    int Unlock() const { return tables.UnlockBoostConfig.MissionUnlockStage; }
    MissionBook Book() { return MissionBook(record, tables); }
    // Today's missions made of the table rows `ids`, none started.
    void SetMissions(std::initializer_list<int> ids) {
        // The list keeps the order of the ids, and some tests rely on that when they reach entries
        // by index.
        record.DailyMission.clear();
        for (int id : ids) record.DailyMission.push_back(DailyMissionPlayerData{id});
    }
    // The reference points into the record's list and is valid only until that list is rebuilt. An
    // absent id throws, so the test fails with the id in its message.
    const DailyMissionPlayerData& Entry(int id) const {
        for (const DailyMissionPlayerData& entry : record.DailyMission)
            if (entry.ID == id) return entry;
        throw std::runtime_error("no mission " + std::to_string(id));
    }
    // The row is a snapshot, so it has to be fetched again after a report or a claim. The plantId
    // tells the plant achievements apart by their position, not by plant level; other requests use
    // 0.
    AchievementRow Row(AchievementRequest request, int plantId = 0) {
        for (const AchievementRow& row : Book().AchievementRows())
            if (row.Request == request && row.AchieGetPlantID == plantId) return row;
        return {};
    }

    GameTables tables = BuildTables({});
    GameData record;
    // The fixed seed makes the drawn missions the same on every run.
    std::mt19937 random{7};
};

// Mission ids of the built-in table.
constexpr int kLogin = 0, kFreeGem = 1, kAngry = 2, kVictoryWave = 7, kKillZombie = 10;

TEST_F(MissionBookTest, EveryReportCountsFromTheUnlockStageOnAndNotBefore) {
    struct Case {
        const char* report;
        std::function<void(MissionBook&)> send;
        std::function<int(const GameData&)> progress;
    };
    // The first two readers use list positions: 0 is the free-gem mission and 1 the zombie
    // mission, in the order SetMissions receives them below.
    const Case cases[] = {
        {"zombie killed",
         [](MissionBook& b) { b.CheckAndIncreaseDailyMission(DailyMissionRequest::KillZombie, 1); },
         [](const GameData& r) { return r.DailyMission[1]._Quantity; }},
        {"free gems",
         [](MissionBook& b) { b.CheckAndIncreaseDailyMission(DailyMissionRequest::GetFreeGem, 3); },
         [](const GameData& r) { return r.DailyMission[0]._Quantity; }},
        {"mini-boss", [](MissionBook& b) { b.CheckAndIncreaseAchieKillMiniBoss(); },
         [](const GameData& r) { return r.Achievement.ProgressKillMiniBoss.Quantity; }},
        {"video", [](MissionBook& b) { b.CheckAndIncreaseAchieWatchVideoAds(); },
         [](const GameData& r) { return r.Achievement.ProgressWatchVideoAds.Quantity; }},
        {"plant of level 10", [](MissionBook& b) { b.CheckAndIncreaseAchieGetPlant(10); },
         [](const GameData& r) { return r.Achievement.ProgressAchieGetPlant1.Quantity; }},
        {"stage 9 won", [](MissionBook& b) { b.CheckAndIncreaseAchieVictoryStage(9); },
         [](const GameData& r) { return r.Achievement.ProgressVictoryStage.Quantity; }},
        {"ninth slot", [](MissionBook& b) { b.CheckAndIncreaseAchieUnlockSlot(8); },
         [](const GameData& r) { return r.Achievement.ProgressUnlockSlot.Quantity; }},
    };
    for (const Case& c : cases) {
        // Every case starts from a new record, so progress from the one before cannot satisfy its
        // check. The missions have to be set after this, since it empties them too.
        record = GameData{};
        SetMissions({kFreeGem, kKillZombie});
        record.CurrentStage = Unlock() - 1;
        // The book is made while the stage is too low and used again after the stage is raised, so
        // it has to read the stage at each report and not remember it.
        MissionBook book = Book();
        c.send(book);
        EXPECT_EQ(c.progress(record), 0) << c.report << " below the unlock stage";
        record.CurrentStage = Unlock();
        c.send(book);
        // Only growth is checked, because the reports add different amounts; the free gems, for
        // one, are sent as 3.
        EXPECT_GT(c.progress(record), 0) << c.report << " at the unlock stage";
    }
}

TEST_F(MissionBookTest, ADayBringsTheLoginAndFourDifferentMissionsOnlyOnceUnlocked) {
    record.CurrentStage = Unlock() - 1;
    Book().EnsureDailyMissions(random);
    EXPECT_TRUE(record.DailyMission.empty()) << "no missions before the unlock stage";

    record.CurrentStage = Unlock();
    Book().EnsureDailyMissions(random);
    // One login mission and four drawn ones. The size is asserted because the following lines
    // index the first entry.
    ASSERT_EQ(record.DailyMission.size(), 5u);
    EXPECT_EQ(record.DailyMission[0].ID, kLogin);
    EXPECT_TRUE(record.DailyMission[0].Done) << "the player logged in today";
    std::set<int> ids;
    for (const DailyMissionPlayerData& entry : record.DailyMission) ids.insert(entry.ID);
    // A set drops repeated ids, so five left over means that no mission was drawn twice and the
    // login was not drawn again.
    EXPECT_EQ(ids.size(), 5u);

    Book().CheckAndIncreaseDailyMission(DailyMissionRequest::KillZombie, 1);
    // The claim mark makes the list differ from a newly built one even if the zombie mission was
    // not drawn, so the comparison below would notice a rebuild.
    record.DailyMission[0].Claim = true;
    const auto yesterday = record.DailyMission;
    Book().EnsureDailyMissions(random);
    EXPECT_EQ(record.DailyMission, yesterday) << "the same day keeps its list";
    Book().ResetDailyMissions(random);
    ASSERT_EQ(record.DailyMission.size(), 5u);
    for (const DailyMissionPlayerData& entry : record.DailyMission) {
        EXPECT_FALSE(entry.Claim) << "a new day starts unclaimed";
        // The login mission starts the new day with its single step counted, while the others
        // return to 0, which also wipes the zombie progress reported above.
        EXPECT_EQ(entry._Quantity, entry.ID == kLogin ? 1 : 0);
    }
}

TEST_F(MissionBookTest, ProgressStopsAtTheTargetAndOnlyMatchingMissionsMove) {
    SetMissions({kVictoryWave, kKillZombie, kAngry});
    MissionBook book = Book();
    for (int i = 0; i < 60; ++i)
        book.CheckAndIncreaseDailyMission(DailyMissionRequest::KillZombie, 1);
    book.CheckAndIncreaseDailyMission(DailyMissionRequest::VictoryWave, -4);
    // Sixty kills were reported one at a time against a target of 50, and the last ten add
    // nothing.
    EXPECT_EQ(Entry(kKillZombie)._Quantity, 50);
    EXPECT_TRUE(Entry(kKillZombie).Done);
    EXPECT_EQ(Entry(kVictoryWave)._Quantity, 0) << "a negative amount adds nothing";
    EXPECT_FALSE(Entry(kAngry).Done);
    // The zombie mission is done and not yet claimed, which is enough for a notice although the
    // other two are unfinished.
    EXPECT_TRUE(book.DailyMissionNotice());
}

TEST_F(MissionBookTest, AClaimPaysOnceAndCountsTowardsItsAchievement) {
    SetMissions({kFreeGem, kKillZombie, kAngry});
    MissionBook book = Book();
    EXPECT_FALSE(book.ClaimDailyMission(kFreeGem, 500.0)) << "not done yet";
    book.CheckAndIncreaseDailyMission(DailyMissionRequest::GetFreeGem, 10);
    book.CheckAndIncreaseDailyMission(DailyMissionRequest::KillZombie, 50);

    // The 500.0 matters only for gold. This mission pays gems, so it gives the table's 2 and
    // ignores the value, while the zombie mission below pays exactly the value passed in.
    const auto gems = book.ClaimDailyMission(kFreeGem, 500.0);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->type, DailyMissionRewardType::Gem);
    EXPECT_EQ(gems->amount, 2.0);
    EXPECT_FALSE(book.ClaimDailyMission(kFreeGem, 500.0)) << "a second press pays nothing";
    const auto gold = book.ClaimDailyMission(kKillZombie, 500.0);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->amount, 500.0) << "half the shop plant's price, not the table's 50";
    // Four claims were tried, but only the two that paid are counted; the early one and the
    // repeated one leave the achievement alone.
    EXPECT_EQ(record.Achievement.ProgressCompleteDailyMission.Quantity, 2);
    // Both finished missions are claimed and the third is not done, so nothing is left to collect.
    EXPECT_FALSE(book.DailyNotice());
}

TEST_F(MissionBookTest, StageStepsAreReachedByTheirStageOrALaterOne) {
    MissionBook book = Book();
    book.CheckAndIncreaseAchieVictoryStage(8);
    // The first step asks for stage 9, so winning stage 8 falls short.
    EXPECT_FALSE(Row(AchievementRequest::VictoryStage).Done);
    book.CheckAndIncreaseAchieVictoryStage(9);
    AchievementRow row = Row(AchievementRequest::VictoryStage);
    EXPECT_TRUE(row.Done);
    EXPECT_EQ(row.Condition, 9);
    // A paid claim returns 1 and a refused one returns an empty result, which is why the next line
    // can test it as false.
    ASSERT_EQ(book.ClaimAchievement(AchievementRequest::VictoryStage, 0), 1);
    EXPECT_FALSE(book.ClaimAchievement(AchievementRequest::VictoryStage, 0)) << "pays once";
    row = Row(AchievementRequest::VictoryStage);
    EXPECT_EQ(row.Condition, 12);
    EXPECT_EQ(row.CurrentQty, 0) << "the next step starts from an empty progress";
    // Missions unlock at a stage past the first steps: winning a later stage still counts.
    book.CheckAndIncreaseAchieVictoryStage(Unlock());
    // The step now open asks for stage 12, so this holds only while the unlock stage in the tables
    // is 12 or later.
    EXPECT_TRUE(Row(AchievementRequest::VictoryStage).Done);
}

TEST_F(MissionBookTest, CountingStepsKeepTheirTotalThroughClaims) {
    MissionBook book = Book();
    for (int i = 0; i < 7; ++i) book.CheckAndIncreaseAchieKillMiniBoss();
    ASSERT_EQ(book.ClaimAchievement(AchievementRequest::KillMiniBoss, 0), 1);
    const AchievementRow row = Row(AchievementRequest::KillMiniBoss);
    // The seven kills are carried over, so three more reach this target. Stage steps behave
    // differently and start again from 0 after a claim.
    EXPECT_EQ(row.Target, 10);
    EXPECT_EQ(row.CurrentQty, 7);
    EXPECT_FALSE(row.Done);
}

TEST_F(MissionBookTest, TheFourthStarOfAPlantAchievementBringsTheNextPlantLevel) {
    MissionBook book = Book();
    // Each star is earned and claimed in turn. The inner loop reports plants of level 14 until the
    // row is done, so the test does not depend on how many each star needs.
    for (int stars = 0; stars < 4; ++stars) {
        while (!Row(AchievementRequest::GetPlant, 1).Done) book.CheckAndIncreaseAchieGetPlant(14);
        ASSERT_EQ(book.ClaimAchievement(AchievementRequest::GetPlant, 1), 1) << "star " << stars;
    }
    const AchievementPlayerData& a = record.Achievement;
    EXPECT_EQ(a.AchieGetPlantHighestID, 3);
    // Position 1 in the rows is stored in the fields ending in 2. It moves on to 3, and the
    // highest id rises with it, so the next achievement to finish will not get the same level.
    EXPECT_EQ(a.AchieGetPlantID2, 3) << "the next level after the highest one in use";
    // Stars run from 0 to 3, so the fourth claim returns the count to 0 for the new plant level
    // instead of storing 4.
    EXPECT_EQ(a.AchieGetPlantStar2, 0);
    EXPECT_EQ(a.ProgressAchieGetPlant2.Quantity, 0);
    EXPECT_EQ(Row(AchievementRequest::GetPlant, 1).Condition, 22);
    EXPECT_EQ(a.AchieGetPlantID1, 0) << "the other plant achievements stay";
}

TEST_F(MissionBookTest, ALoadedRecordOutOfRangeIsBroughtBackAndLogged) {
    // The capture has to exist before ClampRecord runs, or the line checked at the end would not
    // be recorded.
    test_support::LogCapture log;
    SetMissions({kKillZombie, 99, kAngry});
    // Positions 0 and 2 are the zombie and angry missions, with the unknown id 99 between them.
    // Once that is dropped the positions shift, so the checks below look entries up by id.
    record.DailyMission[0]._Quantity = -5;
    record.DailyMission[2]._Quantity = 1000;
    AchievementPlayerData& a = record.Achievement;
    a.AchieVictoryStageID = 500;
    a.AchieKillMiniBossID = -3;
    a.ProgressWatchVideoAds.Quantity = -1;
    a.AchieGetPlantID3 = 40;
    a.AchieGetPlantStar1 = 9;

    // The result is above 0 when something was corrected and 0 when nothing was, which the second
    // call at the end relies on.
    EXPECT_GT(Book().ClampRecord(), 0);
    ASSERT_EQ(record.DailyMission.size(), 2u) << "a mission the table does not know is dropped";
    EXPECT_EQ(Entry(kKillZombie)._Quantity, 0);
    EXPECT_EQ(Entry(kAngry)._Quantity, 3);
    // The quantity is cut from 1000 to the target of 3, and the mission is marked done to match,
    // although the loaded entry was not.
    EXPECT_TRUE(Entry(kAngry).Done);
    // The upper limit 24 is a valid value that means finished, so a number that is too high
    // becomes a completed achievement and does not fall back to the last step.
    EXPECT_EQ(a.AchieVictoryStageID, 24) << "every step done";
    EXPECT_TRUE(Row(AchievementRequest::VictoryStage).Finished);
    EXPECT_EQ(a.AchieKillMiniBossID, 0);
    EXPECT_EQ(a.ProgressWatchVideoAds.Quantity, 0);
    EXPECT_EQ(a.AchieGetPlantID3, 2);
    EXPECT_EQ(a.AchieGetPlantStar1, 3);
    EXPECT_TRUE(log.Contains("AchieVictoryStageID 500 is out of range"));
    EXPECT_EQ(Book().ClampRecord(), 0) << "a record in range is left alone";
}

}  // namespace
