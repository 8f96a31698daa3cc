// Offer counters a record file may hold out of range (edited, or written by a faulty build),
// through the real start-up: each is logged and lands in the range the game can write.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace game_test {
namespace {

constexpr const char* kNow = "2024-05-01T10:00:00";

struct OfferCounters {
    int loseStarter, loseValueBoost, boughtStage, party, storm;
    double offerEnd;  // seconds from now
};

TEST(OfferCountersLoad, OutOfRangeOfferCountersAreClampedAtLoadAndLogged) {
    test_support::TempFolder folder;
    test_support::LogCapture log;
    struct Case {
        const char* name;
        OfferCounters saved, loaded;
        bool logged;
    };
    const Case cases[] = {
        {"negative", {-1, -5, -3, -2, INT_MIN, -100.0}, {0, 0, 0, 0, 0, -100.0}, true},
        {"too large",
         {INT_MAX, 3, 400, INT_MAX, INT_MAX, 1e12},
         {3, 2, 159, INT_MAX, INT_MAX, 86400.0},
         true},
        {"in range", {3, 2, 159, 7, 4, 3600.0}, {3, 2, 159, 7, 4, 3600.0}, false},
    };
    const double now = plat::ParseIsoLocal(kNow)->SecondsSince2000();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GameData record;
        // The record was saved today, so the start-up draws no new daily offer over it.
        record.LastOnlineDay = plat::ParseIsoLocal(kNow)->dayOfYear;
        record.TimeOffGame = now;
        record.CountLoseStarterBoost = c.saved.loseStarter;
        record.ValueBoostLoseCount = c.saved.loseValueBoost;
        record.BoughtStaterBoostStage = c.saved.boughtStage;
        record.BoosterPartyCount = c.saved.party;
        record.GemStormPackBought = c.saved.storm;
        record.BPGSTimestamp = now + c.saved.offerEnd;
        SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record);
        GameRun run(folder.Path(), kNow);
        run.Start();
        ASSERT_TRUE(run.FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->DataLoaded; }));
        const GameData& loaded = DataManager::Instance()->GD;
        EXPECT_EQ(loaded.CountLoseStarterBoost, c.loaded.loseStarter);
        EXPECT_EQ(loaded.ValueBoostLoseCount, c.loaded.loseValueBoost);
        EXPECT_EQ(loaded.BoughtStaterBoostStage, c.loaded.boughtStage);
        EXPECT_EQ(loaded.BoosterPartyCount, c.loaded.party);
        EXPECT_EQ(loaded.GemStormPackBought, c.loaded.storm);
        // The start-up takes a few seconds of the clock before the record is read.
        EXPECT_NEAR(loaded.BPGSTimestamp - now, c.loaded.offerEnd, 5.0);
        EXPECT_EQ(log.Contains("is out of range"), c.logged);
    }
}

}  // namespace
}  // namespace game_test
