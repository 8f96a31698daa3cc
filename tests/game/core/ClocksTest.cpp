// The two one-second clocks, offline settlement, the first-resume rule, reminders and the
// day change, through the real start-up on simulated time.
#include <gtest/gtest.h>

#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/MessageManager.h"
#include "game/tools/GameContext.h"
#include "game/ui/rewards/ClaimRewardPanel.h"
#include "platform/LocalNotifications.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace game_test {
namespace {

class ClocksTest : public ::testing::Test {
  protected:
    // The notification service is put into the GameContext before the start, so it is in place
    // from the first frame. The wait for UILoaded makes the data pointer usable.
    void StartAt(const std::string& now) {
        run = std::make_unique<GameRun>(folder.Path(), now);
        notifications = std::make_unique<plat::LocalNotifications>(folder.Path());
        GameContext::Get().notifications = notifications.get();
        run->Start();
        ASSERT_TRUE(run->FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->UILoaded; }));
        data = DataManager::Instance();
    }
    // The game goes before the notification service it was given. The reminder test also calls
    // this by hand, and a second call on empty pointers does nothing.
    void TearDown() override {
        run.reset();
        notifications.reset();
    }
    // The price that one unit of offline reward is worth. Taking it from the loaded tables keeps
    // the expected rewards right when the prices are retuned.
    double QuickBuyBasePrice() const {
        return GamePlayResource::Instance()
            ->Tables()
            .PlantDatas[data->QuickBuyLevelPlant()]
            .CostBase;
    }

    test_support::TempFolder folder;
    std::unique_ptr<GameRun> run;
    std::unique_ptr<plat::LocalNotifications> notifications;
    // Owned by the running game and valid only until the run is reset.
    DataManager* data = nullptr;
};

TEST_F(ClocksTest, OfflineRewardFollowsTheFiveMinuteUnits) {
    StartAt("2024-05-01T10:00:00");
    struct Case {
        double seconds;
        double units;
    };
    // A unit is 300 seconds: 60 s give 0.2 and 7200 s give 24. Less than a minute gives nothing,
    // nor does a negative time. Ten hours would be 120 units but stop at 72, which is six hours.
    const Case cases[] = {{45, 0}, {59, 0}, {60, 0.2}, {7200, 24}, {36000, 72}, {-500, 0}};
    for (const Case& c : cases) {
        data->CalcOfflineTime(c.seconds);
        EXPECT_NEAR(data->OfflineRewardOffered, QuickBuyBasePrice() * c.units, 1e-3) << c.seconds;
    }
}

TEST_F(ClocksTest, AbsenceAdvancesTheRealTimeCountdownsAndABackwardClockGrowsThem) {
    StartAt("2024-05-01T10:00:00");
    data->GD.TimeUnlockSlot = 30;
    data->GD.TimeWatchFreeGem = 100;
    data->GD.CountWatchFreeGem = 0;
    data->CalcOfflineTime(30);
    // 30 - 30 leaves 0. The settlement only subtracts, and the step that follows turns the
    // finished countdown into -2.
    EXPECT_EQ(data->GD.TimeUnlockSlot, 0);  // completed by the next real-time step
    run->Seconds(1.1);
    EXPECT_EQ(data->GD.TimeUnlockSlot, -2);

    data->GD.TimeUnlockSlot = 50;
    // A negative absence is subtracted like any other, 50 - (-20) = 70, yet it offers no reward.
    data->CalcOfflineTime(-20);
    EXPECT_EQ(data->GD.TimeUnlockSlot, 70);
    EXPECT_EQ(data->OfflineRewardOffered, 0.0);
    EXPECT_GE(data->Gold(), 0.0);
}

TEST_F(ClocksTest, OnlyResumesAfterTheStartUpOneSettleTheAbsence) {
    StartAt("2024-05-01T10:00:00");
    // The application reports one resume once the game scene is up; here it is sent by hand.
    run->engine->NotifyPause(false);
    EXPECT_TRUE(data->FirstLoad);
    EXPECT_EQ(data->OfflineRewardOffered, 0.0);

    run->engine->NotifyPause(true);
    // Moves the clock without running frames, so the two hours can reach the game only through the
    // resume. They make 24 units.
    run->clock.Advance(7200);
    const double goldBefore = data->Gold();
    run->engine->NotifyPause(false);
    EXPECT_NEAR(data->OfflineRewardOffered, QuickBuyBasePrice() * 24, 1e-3);
    EXPECT_EQ(data->Gold(), goldBefore) << "the offline panel pays on its claim";
    // Nobody presses the claim button here. The wait runs just past the panel's own limit, after
    // which it claims by itself.
    run->Seconds(ClaimRewardPanel::kAutoClaimSeconds + 0.1);
    EXPECT_NEAR(data->Gold() - goldBefore, data->OfflineRewardOffered, 1e-6);
}

TEST_F(ClocksTest, GameClockStopsWithTheTimeScaleAndRealClockGoesOn) {
    StartAt("2024-05-01T10:00:00");
    data->GD.Angrying = true;
    data->GD.TimeAngry = 3;
    data->GD.TimeUnlockSlot = 100;
    // Stops game time only. The angry countdown must keep its 3 seconds while the slot countdown
    // goes on from 100 to about 95; the check allows 96 in case the last step is not yet due.
    run->engine->SetTimeScale(0.0);
    run->Seconds(5);
    EXPECT_EQ(data->GD.TimeAngry, 3);
    EXPECT_LE(data->GD.TimeUnlockSlot, 96);
    run->engine->SetTimeScale(1.0);
    run->Seconds(5);
    EXPECT_EQ(data->GD.TimeAngry, 0);
    EXPECT_FALSE(data->GD.Angrying);
}

// Counts starter-boost messages on the bus.
class BoostWatcher : public IMessageHandle {
  public:
    int checks = 0;
    void Handle(const Message& message) override {
        if (message.type == RookMessageType::OnCheckStarterBoost) ++checks;
    }
};

TEST_F(ClocksTest, StarterBoostCycleRestartsAndSwitchesTheSaleOnOnce) {
    StartAt("2024-05-01T10:00:00");
    BoostWatcher watcher;
    // The bus is given the address of a local object, so the subscription has to be removed before
    // the test ends.
    MessageManager::Instance()->AddSubcriber(RookMessageType::OnCheckStarterBoost, &watcher);
    data->GD.TimeStarterBoost = 1;
    data->GD.SaleStarterBoost = false;
    // Just over one second gives a single step, which ends the countdown. A second step would
    // already take one off the restarted cycle.
    run->Seconds(1.05);
    EXPECT_EQ(data->GD.TimeStarterBoost, DataManager::kStarterBoostCycleSeconds);
    EXPECT_TRUE(data->GD.SaleStarterBoost);
    EXPECT_EQ(watcher.checks, 1);

    data->GD.TimeStarterBoost = 100;
    data->GD.SaleStarterBoost = false;
    // Four days go far beyond the 100 seconds left. The countdown still restarts at a full cycle,
    // with none of the excess taken off.
    data->CalcOfflineTime(4 * 86400);
    EXPECT_EQ(data->GD.TimeStarterBoost, DataManager::kStarterBoostCycleSeconds);
    EXPECT_TRUE(data->GD.SaleStarterBoost);
    EXPECT_EQ(watcher.checks, 1);  // no message from the settlement
    MessageManager::Instance()->RemoveSubcriber(RookMessageType::OnCheckStarterBoost, &watcher);
}

TEST_F(ClocksTest, EventReminderFiresAtTheNextEightOClock) {
    struct Case {
        const char* now;
        const char* expected;
    };
    // One minute before eight gives the same day, while eight o'clock itself already gives the
    // next day.
    const Case cases[] = {{"2024-05-01T07:59:00", "2024-05-01T08:00:00"},
                          {"2024-05-01T08:00:00", "2024-05-02T08:00:00"}};
    for (const Case& c : cases) {
        StartAt(c.now);
        data->GD.EventActivatedType = EventActivatedType::GoldenSeed;
        data->GD.EventActivaedTimestamp = DataManager::NowTimestamp() + 86400;
        data->CheckShowNotification();
        const auto& scheduled = notifications->Scheduled();
        // The event reminder comes first in the list. The entry at index 2 is checked only for its
        // time of day: substr(11) cuts off the date and the T.
        ASSERT_EQ(scheduled.size(), 1u + 1u + 7u) << c.now;
        EXPECT_EQ(plat::FormatIsoLocal(scheduled[0].fireAt), c.expected) << c.now;
        EXPECT_EQ(scheduled[0].channel, "channel_id");
        EXPECT_EQ(plat::FormatIsoLocal(scheduled[2].fireAt).substr(11), "11:30:00");
        // StartAt builds the new run before it lets go of the old one, so without this two games
        // would exist at once.
        TearDown();
    }
}

TEST_F(ClocksTest, DayChangeAcrossNewYearRunsNewDay) {
    StartAt("2024-12-31T23:59:30");
    data->GD.AdsShowCount = 7;
    // The day number falls from the last of a leap year to the first of the next. A smaller number
    // must count as a new day too.
    run->clock.SetNow(*plat::ParseIsoLocal("2025-01-01T00:00:10"));
    data->SetLastOnlineDay(DataManager::TodayDayOfYear());
    EXPECT_EQ(data->GD.AdsShowCount, 0);
    EXPECT_TRUE(data->GD.CanShowLoginReward);

    data->GD.AdsShowCount = 3;
    // Days are compared by their number in the year alone, so the same date one year on is no
    // change and the count stays at 3.
    run->clock.SetNow(*plat::ParseIsoLocal("2026-01-01T09:00:00"));  // a year to the day
    data->SetLastOnlineDay(DataManager::TodayDayOfYear());
    EXPECT_EQ(data->GD.AdsShowCount, 3);
}

}  // namespace
}  // namespace game_test
