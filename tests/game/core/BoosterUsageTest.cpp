// The booster usage statistics of the player record, counted on the local wall clock, and
// the booster fields a damaged record brings, through a real start of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace game_test {
namespace {

constexpr const char* kNow = "2024-05-01T10:00:00";
// In seconds, the unit the simulated clock advances by.
constexpr double kDay = 86400.0;

GameData SavedPlayer() {
    GameData record;
    record.DoneHardTut = true;
    record.TimeOffGame = plat::ParseIsoLocal(kNow)->SecondsSince2000();
    return record;
}

class BoosterUsageTest : public testing::Test {
  protected:
    // Writes the record, starts a game on it and waits until the UI is loaded. Dm() may be used
    // only after this, as the instance does not exist before the start.
    void StartWith(const GameData& record) {
        ASSERT_TRUE(SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record));
        run.emplace(folder.Path(), kNow);
        run->Start();
        ASSERT_TRUE(run->FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->UILoaded; }));
    }
    static DataManager& Dm() { return *DataManager::Instance(); }

    // Declared before the run, so it is destroyed after it and the game never outlives its folder.
    test_support::TempFolder folder;
    std::optional<GameRun> run;
};

TEST_F(BoosterUsageTest, TwelveDaysOfUseKeepTheLastTenDailyCounts) {
    StartWith(SavedPlayer());
    for (int day = 1; day <= 12; ++day) {
        // Day n gets n uses, so each count in the list tells which day it came from.
        for (int use = 0; use < day; ++use) Dm().UseAB();
        run->clock.Advance(kDay);
    }
    EXPECT_EQ(Dm().GD.abUseCount, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // 3 + 4 + ... + 12 = 75. The 3 uses of the first two days left the total together with their
    // entries.
    EXPECT_EQ(Dm().TotalABUse(), 75);
    // The loop advances the clock once more after the last use, so today is one day past it.
    EXPECT_EQ(Dm().GD.abDayUse, DataManager::TodayDayOfYear() - 1);
    EXPECT_TRUE(Dm().GD.fgUseCount.empty());
}

TEST_F(BoosterUsageTest, MostUsedBoosterPrefersTheLowestIndexOnATie) {
    StartWith(SavedPlayer());
    EXPECT_EQ(Dm().BoosterUseMost(), 0) << "nothing used yet";
    Dm().UseDR();
    Dm().UseDR();
    EXPECT_EQ(Dm().BoosterUseMost(), 2);
    Dm().UseAB();
    Dm().UseAB();
    // The uses now stand at 2 for angry, 2 for double gold and 1 for slow down. Index 0 wins the
    // tie over index 2.
    Dm().UseSL();
    EXPECT_EQ(Dm().BoosterUseMost(), 0) << "angry and double gold tie";
    EXPECT_EQ(Dm()._BoosterUseMost, 0);
}

TEST_F(BoosterUsageTest, NegativeBoosterFieldsAndLongUsageListsAreClampedAtLoadAndLogged) {
    // Has to exist before the start, because the messages checked below are logged while the
    // record loads.
    test_support::LogCapture log;
    GameData record = SavedPlayer();
    record.TimeAngry = -5;
    record.TimeFastGen = -40;
    record.TimeSlowDown = -1;
    record.BoostDoubleRich = -3;
    record.BoostAutoMerge = -1;
    // Two entries too many: the load drops the oldest, at the front, and keeps 3 to 12.
    record.abUseCount = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    record.abDayUse = 100;
    StartWith(record);
    // Lets the one-second countdowns step a few times, so the checks also show that a zero is not
    // counted down below zero.
    run->Seconds(3.0);  // the game plays on with them
    const GameData& loaded = Dm().GD;
    EXPECT_EQ(loaded.TimeAngry, 0);
    EXPECT_EQ(loaded.TimeFastGen, 0);
    EXPECT_EQ(loaded.TimeSlowDown, 0);
    EXPECT_EQ(loaded.BoostDoubleRich, 0);
    EXPECT_EQ(loaded.BoostAutoMerge, 0);
    EXPECT_EQ(loaded.abUseCount, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(log.Contains("TimeFastGen -40 is out of range"));
    EXPECT_TRUE(log.Contains("abUseCount holds 12 days"));
}

}  // namespace
}  // namespace game_test
