// Wall clocks far from the save time and record counters at the int limits, through the real
// start-up: nothing may overflow (the sanitizer build stops on signed overflow) and every
// counter lands in its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "game/garden/GameplayController.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace game_test {
namespace {

// One start-up scenario. The two functions split the work around the game run: `save` edits the
// record before it is written to disk, and `check` reads the live record once the shared test body
// has finished playing.
struct ExtremeCase {
    const char* name;
    const char* now;                             // the wall clock at start-up
    std::function<void(GameData&)> save;         // the record as the file holds it
    std::function<void(const GameData&)> check;  // after a few seconds of play
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const ExtremeCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtremeValuesTest : public ::testing::TestWithParam<ExtremeCase> {
  protected:
    // GoogleTest builds a new fixture for each parameter, so no case reads a save file written by
    // another.
    test_support::TempFolder folder;
    test_support::LogCapture log;
};

// The upper bound for a running slot wait, taken from the config table so that the tests follow a
// change of the waits. The table must have at least one entry, because the result of max_element
// is dereferenced without a check.
int LongestSlotWait() {
    const std::vector<int>& waits = GamePlayResource::Instance()->Tables().UnlockSlotCost.Time;
    return *std::max_element(waits.begin(), waits.end());
}

TEST_P(ExtremeValuesTest, StartAndPlayWithoutOverflowAndWithCountersInRange) {
    const ExtremeCase& c = GetParam();
    GameData record;
    record.DoneHardTut = true;
    record.SlotUnlockedCount = 5;
    // The save time shared by the cases. A case whose clock is also 2024-05-01T10:00:00 starts
    // with no absence, so its results come from the saved values themselves.
    record.TimeOffGame = plat::ParseIsoLocal("2024-05-01T10:00:00")->SecondsSince2000();
    // Runs after the common values are set, so a case can override them, and before the file is
    // written, so the game meets the edits only through loading.
    c.save(record);
    SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record);

    GameRun run(folder.Path(), c.now);
    run.Start();
    // HasInstance comes first because the controller does not exist during the early frames. The
    // assertion ends the test if the garden never starts, since the steps below need a running
    // game.
    ASSERT_TRUE(run.FramesUntil([] {
        return GameplayController::HasInstance() && GameplayController::Instance()->Started();
    }));
    run.Seconds(3.0);
    run.engine->NotifyPause(false);  // the platform's resume right after start-up
    run.engine->NotifyPause(true);
    // The step of 1e12 is far beyond the int limit of about 2.1e9, so an elapsed time narrowed to
    // int without saturation would overflow on the resume below.
    run.clock.Advance(-1e12);  // and a clock set back by decades during the pause
    run.engine->NotifyPause(false);
    run.Seconds(2.0);
    const GameData& now = DataManager::Instance()->GD;
    EXPECT_GE(now.CurrentStage, 0);
    EXPECT_LE(now.CurrentStage, 159);
    // Holds for every case, even the one that saves INT_MIN. Together with the upper bound in the
    // case checks it places the boost countdown in 1..kCycle.
    EXPECT_GT(now.TimeStarterBoost, 0);
    c.check(now);
}

// Has static storage, so the captureless lambdas in the case table can use it.
const int kCycle = DataManager::kStarterBoostCycleSeconds;

INSTANTIATE_TEST_SUITE_P(
    Extremes, ExtremeValuesTest,
    ::testing::Values(ExtremeCase{"ClockInTheYear9999", "9999-12-31T23:59:00",
                                  [](GameData& r) {
                                      // The absence is about 7,975 years, or roughly 2.5e11
                                      // seconds, so countdowns of 100 and 50 seconds have long run
                                      // out and the elapsed time itself does not fit in an int.
                                      r.TimeUnlockSlot = 100;
                                      r.TimeWatchFreeGem = 50;
                                      r.CountWatchFreeGem = 4;
                                      r.TimeStarterBoost = 100;
                                  },
                                  [](const GameData& r) {
                                      EXPECT_EQ(r.TimeUnlockSlot, -2)
                                          << "the long absence ended the wait";
                                      // Ends at -1, the value a fresh record has, and not at a
                                      // large negative remainder.
                                      EXPECT_EQ(r.TimeWatchFreeGem, -1);
                                      EXPECT_TRUE(r.SaleStarterBoost);
                                      EXPECT_LE(r.TimeStarterBoost, kCycle);
                                  }},
                      ExtremeCase{"ClockInTheYear0001", "0001-01-01T00:00:00",
                                  [](GameData& r) {
                                      // Here the elapsed time is negative, about -6.4e10 seconds.
                                      // Subtracting it from 100 gives a sum far above INT_MAX,
                                      // which has to saturate.
                                      r.TimeUnlockSlot = 100;
                                      r.TimeWatchFreeGem = 50;
                                      r.TimeStarterBoost = 100;
                                  },
                                  [](const GameData& r) {
                                      // A clock set back grows the countdowns, here up to the int
                                      // limit (less the seconds played since), except the
                                      // starter boost's sale, which stays within its cycle.
                                      EXPECT_GT(r.TimeUnlockSlot, INT_MAX - 100);
                                      EXPECT_GT(r.TimeWatchFreeGem, INT_MAX - 100);
                                      EXPECT_GT(r.TimeStarterBoost, 0);
                                      EXPECT_LE(r.TimeStarterBoost, kCycle);
                                  }},
                      ExtremeCase{"CountersAtIntMax", "2024-05-01T10:00:00",
                                  [](GameData& r) {
                                      r.CurrentStage = INT_MAX;
                                      r.TimeStarterBoost = INT_MAX;
                                      r.TimeUnlockSlot = INT_MAX;
                                      r.TimeWatchFreeGem = INT_MAX;
                                      // No check reads this counter. It takes part through the
                                      // overflow detection of the sanitizer build.
                                      r.TimeWatchFreeGemMoneyTree = INT_MAX;
                                  },
                                  [](const GameData& r) {
                                      // Stages run from 0 to 159, so a stage that is too high
                                      // lands on the last one.
                                      EXPECT_EQ(r.CurrentStage, 159);
                                      EXPECT_LE(r.TimeUnlockSlot, LongestSlotWait());
                                      EXPECT_LE(r.TimeStarterBoost, kCycle);
                                      // Unlike the slot wait, this countdown has no upper limit at
                                      // load: it keeps its huge value and only loses the seconds
                                      // played.
                                      EXPECT_GT(r.TimeWatchFreeGem, INT_MAX - 100)
                                          << "saturated, not wrapped";
                                  }},
                      ExtremeCase{"CountersAtIntMin", "2024-05-01T10:00:00",
                                  [](GameData& r) {
                                      r.CurrentStage = INT_MIN;
                                      r.TimeStarterBoost = INT_MIN;
                                      r.TimeUnlockSlot = INT_MIN;
                                      r.TimeWatchFreeGem = INT_MIN;
                                      r.TimeWatchFreeGemMoneyTree = INT_MIN;
                                  },
                                  [](const GameData& r) {
                                      EXPECT_EQ(r.CurrentStage, 0);
                                      EXPECT_EQ(r.TimeUnlockSlot, -1) << "no slot wait running";
                                      EXPECT_LE(r.TimeStarterBoost, kCycle);
                                      // Still exactly INT_MIN after several seconds, so a negative
                                      // countdown is not decremented. One step down from here
                                      // would overflow.
                                      EXPECT_EQ(r.TimeWatchFreeGem, INT_MIN);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordCounterClamp, OutOfRangeCountersAreBroughtBackAtLoadAndLogged) {
    test_support::TempFolder folder;
    test_support::LogCapture log;
    struct Case {
        int stage, starterBoost, slotWait;
        int expectedStage, expectedStarterBoost, expectedSlotWait;
    };
    // The rows hold values above the range, just below it, on its edges and inside it. For the
    // slot wait, -3 is kept while -4 becomes -1. For the starter boost, 0 and kCycle are both kept
    // while -1 restarts at kCycle.
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, 159, kCycle, -2},
        {-1, -1, -4, 0, kCycle, -1},
        {159, 0, -3, 159, 0, -3},
        {5, kCycle, 30, 5, kCycle, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        GameData record;
        record.CurrentStage = c.stage;
        record.TimeStarterBoost = c.starterBoost;
        record.TimeUnlockSlot = c.slotWait;
        record.TimeOffGame = plat::ParseIsoLocal("2024-05-01T10:00:00")->SecondsSince2000();
        SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record);
        // The run is local to the loop body, so one game is destroyed before the next row's record
        // is saved to the same folder.
        GameRun run(folder.Path(), "2024-05-01T10:00:00");
        run.Start();
        // Stops as soon as the data is loaded, without playing on, so the counters can be compared
        // exactly before any countdown has moved them.
        ASSERT_TRUE(run.FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->DataLoaded; }));
        const GameData& loaded = DataManager::Instance()->GD;
        EXPECT_EQ(loaded.CurrentStage, c.expectedStage);
        EXPECT_EQ(loaded.TimeStarterBoost, c.expectedStarterBoost);
        // In this table an expected -2 is a marker for the longest wait, which is looked up here
        // after the game has started. It is not the -2 that a finished wait leaves in the record.
        const int slot = c.expectedSlotWait == -2 ? LongestSlotWait() : c.expectedSlotWait;
        EXPECT_EQ(loaded.TimeUnlockSlot, slot);
        if (c.stage == INT_MAX) {
            EXPECT_TRUE(log.Contains("CurrentStage 2147483647 is out of range"));
        }
    }
}

TEST(RecordCounterClamp, PurchaseCountersAreBroughtBackAtLoad) {
    test_support::TempFolder folder;
    struct Case {
        float totalInApp;
        int lastIAPType;
        float expectedTotalInApp;
        int expectedLastIAPType;
    };
    // The total is moved to the nearer end of 0..1e6, so -5 becomes 0 and 3e9 becomes 1e6. The
    // type is not moved to the nearest valid value: both -1 and 7 fall back to 0, while 6 is still
    // accepted.
    const Case cases[] = {
        {-5.0f, -1, 0.0f, 0},
        {3.0e9f, 7, 1.0e6f, 0},
        {20.0f, 6, 20.0f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalInApp);
        GameData record;
        record.TotalInApp = c.totalInApp;
        record.LastIAPType = c.lastIAPType;
        record.TimeOffGame = plat::ParseIsoLocal("2024-05-01T10:00:00")->SecondsSince2000();
        SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record);
        GameRun run(folder.Path(), "2024-05-01T10:00:00");
        run.Start();
        ASSERT_TRUE(run.FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->DataLoaded; }));
        EXPECT_FLOAT_EQ(DataManager::Instance()->GD.TotalInApp, c.expectedTotalInApp);
        EXPECT_EQ(DataManager::Instance()->GD.LastIAPType, c.expectedLastIAPType);
    }
}

}  // namespace
}  // namespace game_test
