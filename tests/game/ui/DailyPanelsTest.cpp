// The mission panel and the login reward panel played through the HUD: progress that moves as
// play reports it, claims that pay once even when pressed twice in a frame, the achievement
// notice, and the login reward opening on a new day after the offline reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/LoginRewardTrack.h"
#include "game/progression/UnclaimedReward.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/daily/MissionPanel.h"
#include "platform/LocalDateTime.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;
using settlement_test::SettlementTest;

namespace {

// Row ids in the mission table, as SetMissions() and Row() take them. Progress is reported by
// DailyMissionRequest instead, so the two must be kept in step.
constexpr int kKillZombie = 10;
constexpr int kFreeGem = 1;

class MissionPanelTest : public SettlementTest {
  protected:
    MissionPanel& Panel() { return *Ui().MissionPanel; }
    int Unlock() const { return Tables().UnlockBoostConfig.MissionUnlockStage; }
    void ReachMissions() {
        Dm().SetCurrentStage(Unlock());
        Ui().CheckBtnMission();
    }
    // Today's missions set to the table rows `ids`, none started.
    void SetMissions(std::initializer_list<int> ids) {
        // Written straight into the record, whose order is the order of `ids`. The panel sorts its
        // own rows, so an index into the record is not an index into the panel.
        Dm().GD.DailyMission.clear();
        for (int id : ids) Dm().GD.DailyMission.push_back(DailyMissionPlayerData{id});
    }
    const DailyMissionItem* Row(int id) {
        // Hidden rows are skipped. The result points into the panel's own list, so comparing it
        // with the address of an element tells the row's position; look it up again after a claim,
        // since the rows are sorted anew.
        for (const DailyMissionItem& row : Panel().DailyMissions)
            if (row.Root && row.Root->ActiveSelf() && row.Data.ID == id) return &row;
        return nullptr;
    }
    bool MissionBadge() {
        // A button or badge that does not exist reads as no badge.
        const ScaleButton* button = Ui().FeatureButtons().Mission().Btn;
        return button && button->Noti && button->Noti->ActiveSelf();
    }
};

TEST_F(MissionPanelTest, TheDayBringsFiveMissionsOnlyFromTheUnlockStage) {
    EXPECT_TRUE(Dm().GD.DailyMission.empty()) << "a new player below the unlock stage";
    // Below the unlock stage a reported kill must not count towards the achievement either.
    Dm().CheckAndIncreaseAchieKillMiniBoss();
    EXPECT_EQ(Dm().GD.Achievement.ProgressKillMiniBoss.Quantity, 0);
    ReachMissions();
    ASSERT_EQ(Dm().GD.DailyMission.size(), 5u);
    Press(*Ui().Canvas, "BtnMission");
    Seconds(0.5);
    ASSERT_TRUE(Panel().IsOpen);
    for (const DailyMissionItem& row : Panel().DailyMissions) EXPECT_TRUE(row.Root->ActiveSelf());
    EXPECT_TRUE(Panel().DailyMissions[0].BtnClaim->node()->ActiveSelf())
        << "the login mission, done, comes first";
}

TEST_F(MissionPanelTest, ProgressMovesWithPlayAndAClaimPressedTwiceInAFramePaysOnce) {
    ReachMissions();
    // Three different states for the sorting: after the reports below, the first mission can be
    // claimed, the second stands at 4 of 10 and the third is not started.
    SetMissions({kKillZombie, kFreeGem, 2});
    for (int i = 0; i < 50; ++i)
        Dm().CheckAndIncreaseDailyMission(DailyMissionRequest::KillZombie, 1);
    Dm().CheckAndIncreaseDailyMission(DailyMissionRequest::GetFreeGem, 4);
    Step();
    EXPECT_TRUE(MissionBadge()) << "the badge follows the report";

    Panel().OnOpen();
    Seconds(0.5);
    const DailyMissionItem* gems = Row(kFreeGem);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->TxtProcess->text, "4/10");
    EXPECT_TRUE(gems->BtnGo->node()->ActiveSelf());
    ASSERT_EQ(Row(kKillZombie), &Panel().DailyMissions[0]) << "the claimable mission first";

    const double gold = Gold();
    // Copied before the press, because the claim moves the row and the panel's items are then
    // filled differently.
    const double pays = Row(kKillZombie)->reward;
    EXPECT_GT(pays, 0.0);
    PressTwiceInOneFrame(*Row(kKillZombie)->Root, "BtnClaim");
    // The gold is read only after 2.5 s of play, so a second payment that arrived late would show
    // as well.
    Seconds(2.5);
    EXPECT_DOUBLE_EQ(Gold() - gold, pays) << "half the shop plant's price, once";
    // The record keeps its order, so the claimed mission is still at index 0 here while its row in
    // the panel has moved to index 2.
    EXPECT_TRUE(Dm().GD.DailyMission[0].Claim);
    EXPECT_EQ(Dm().GD.Achievement.ProgressCompleteDailyMission.Quantity, 1);
    const DailyMissionItem* claimed = Row(kKillZombie);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->GOClear->ActiveSelf());
    EXPECT_EQ(claimed, &Panel().DailyMissions[2]) << "a claimed mission goes last";
    Panel().OnClose();
    Step();
    // The one claimable mission is paid and the other two are unfinished, so nothing is left for
    // the badge to announce.
    EXPECT_FALSE(MissionBadge());
}

TEST_F(MissionPanelTest, AWonStageReachesItsAchievementWhichPaysOnceFromItsTab) {
    ReachMissions();
    WinStage(Unlock());
    Step();
    // A missing notice becomes an empty string and fails the comparison instead of throwing.
    EXPECT_EQ(Notice().value_or(""), "Achievement reached: Win stage 10");
    Press(*Win().node(), "BtnClaim");
    // The stage's key may complete a milestone, whose reward box follows.
    for (int second = 0; second < 8; ++second) {
        // The moment a reward box opens is not fixed, so each of the eight seconds looks for one
        // and claims it. All panels must be closed before the mission panel is opened.
        Seconds(1.0);
        if (Panels().Reward->IsOpen) Press(*Panels().Reward->node(), "BtnClaim");
    }
    ASSERT_TRUE(Ui().OpenPanelNames().empty());

    Panel().OnOpen();
    Seconds(0.5);
    EXPECT_TRUE(Panel().NotiTabAchie->ActiveSelf());
    Press(*Panel().node(), "BtnTabAchie");
    ASSERT_TRUE(Panel().GOTabAchievement->ActiveSelf());
    // This is the top place in the list, not a particular achievement, so what it holds is checked
    // before the press.
    const AchievementItem& first = Panel().Achievements[0];
    ASSERT_EQ(first.Row.Request, AchievementRequest::VictoryStage) << "claimable rows first";
    const int gems = Dm().GD.Gem;
    PressTwiceInOneFrame(*first.Root, "BtnClaim");
    Seconds(2.0);
    // The difference is taken over both presses: a second payment would raise it above 1.
    EXPECT_EQ(Dm().GD.Gem - gems, 1);
    EXPECT_EQ(Dm().GD.Achievement.AchieVictoryStageID, 1);
    // The next step of the achievement is not reached yet, so the tab has nothing more to claim.
    EXPECT_FALSE(Panel().NotiTabAchie->ActiveSelf());
}

// The day's missions and its video count come with a new calendar day only: a clock set back,
// and then forward to the day already counted, brings neither back; the next day does.
TEST_F(MissionPanelTest, AClockSetBackBringsNoNewDay) {
    ReachMissions();
    SetMissions({kKillZombie, kFreeGem, 2, 3, 4});
    // The claim mark and the video count of 4 are traces a new day would wipe, so a list drawn
    // afresh cannot pass for the old one.
    Dm().GD.DailyMission[0].Claim = true;
    Dm().GD.AdsShowCount = 4;
    const auto today = Dm().GD.DailyMission;
    const double now = DataManager::NowTimestamp();
    auto dayAt = [this](double timestamp) {
        // The clock moves first, because the day handed to SetLastOnlineDay() is worked out from
        // the current time.
        clock_.SetNow(plat::FromSecondsSince2000(timestamp));
        Dm().SetLastOnlineDay(DataManager::TodayDayOfYear());
    };
    // The offsets are all counted from the same `now`, not from each other: one day back, ten days
    // back, then forward ten days to the day already counted.
    for (double days : {-1.0, -10.0, 0.0}) {
        SCOPED_TRACE(days);
        dayAt(now + days * 86400.0);
        EXPECT_EQ(Dm().GD.DailyMission, today);
        EXPECT_EQ(Dm().GD.AdsShowCount, 4);
    }
    dayAt(now + 86400.0);
    EXPECT_NE(Dm().GD.DailyMission, today) << "the next day brings its own list";
    EXPECT_EQ(Dm().GD.AdsShowCount, 0);
}

class LoginPanelTest : public SettlementTest {
  protected:
    LoginRewardPanel& Panel() { return *Ui().LoginRewardPanel; }
    // The player leaves now and comes back `hours` later.
    void AwayFor(double hours) {
        // The pause comes before the clock moves and the resume after it, so the whole gap counts
        // as time away: 20 hours are 72000 s.
        Dm().OnApplicationPause(true);
        clock_.Advance(hours * 3600.0);
        Dm().OnApplicationPause(false);
    }
    // The day change of the game has been seen and the panel opened on it.
    void OpenOnANewDay() {
        // The flag is set by hand, which spares the test a real change of day before the panel is
        // opened.
        Dm().GD.CanShowLoginReward = true;
        Panel().OnOpen();
        Seconds(0.5);
    }
};

TEST_F(LoginPanelTest, ANewDayOpensItAfterTheOfflineRewardAndADayPaysOnce) {
    Dm().OnApplicationPause(false);  // the resume the platform reports at start-up
    AwayFor(20.0);                   // 10:00 to 06:00 the next day
    ASSERT_TRUE(Panels().Offline->IsOpen);
    Press(*Panels().Offline->node(), "BtnClaim");
    Seconds(2.0);
    ASSERT_TRUE(Panel().IsOpen) << "the login reward follows the offline reward";

    const int gems = Dm().GD.Gem;
    Press(*Panel().node(), "Day1");
    // Choosing the day already puts its gems in the record, before the claim button is pressed;
    // the claim then moves them to the player's balance and leaves nothing held.
    EXPECT_EQ(unclaimed_reward::Held(Dm().GD).gem, 5) << "held in the record until paid";
    PressTwiceInOneFrame(*Panel().node(), "BtnClaim");
    Seconds(2.5);
    EXPECT_EQ(Dm().GD.Gem - gems, 5);
    EXPECT_FALSE(Panel().IsOpen);
    EXPECT_TRUE(unclaimed_reward::Held(Dm().GD).Empty());
    EXPECT_EQ(Dm().GD.LoginRewardDay7, 1);

    // The same day again, or the clock set back a day: the day change flags a new day, the
    // calendar refuses it.
    const double claimed = DataManager::NowTimestamp();
    // Both offsets count from the claim, made shortly after 06:00: five hours later is still the
    // same date, and 24 hours earlier is the day before.
    for (double hours : {5.0, -24.0}) {
        clock_.SetNow(plat::FromSecondsSince2000(claimed + hours * 3600.0));
        Dm().SetLastOnlineDay(DataManager::TodayDayOfYear());
        EXPECT_FALSE(LoginRewardPanel::CanOffer()) << hours;
    }
}

TEST_F(LoginPanelTest, TheVideoDoublesEveryRewardOfTheSeventhDay) {
    // Six days of the week are already claimed, which makes the seventh the next one.
    Dm().GD.LoginRewardDay7 = 6;
    OpenOnANewDay();
    // A full copy, since `after` below is a reference to the live record and would otherwise be
    // compared with itself.
    const GameData before = Dm().GD;
    Press(*Panel().node(), "Day7");
    Press(*Panel().node(), "BtnClaimX2");
    EndVideo(true);
    Seconds(2.5);
    const GameData& after = Dm().GD;
    // These are the doubled amounts: 20 here means 10 without the video, and the 100 gems below
    // mean 50.
    EXPECT_EQ(after.BoostFastGen - before.BoostFastGen, 20);
    EXPECT_EQ(after.BoostAutoMerge - before.BoostAutoMerge, 10);
    EXPECT_EQ(after.BoostAngry - before.BoostAngry, 10);
    EXPECT_EQ(after.Gem - before.Gem, 100);
    EXPECT_EQ(after.LoginRewardDay7, 0) << "the next opening starts again at day 1";
}

TEST_F(LoginPanelTest, APushedGiftFollowsTheLoginRewardsClosing) {
    GamePlayResource& config = *GamePlayResource::Instance();
    config.RemoteNoti = true;
    // Seven differs from the 5 gems of day 1, so the reward box cannot be mistaken for the login
    // reward.
    config.RemoteNotiGemQty = 7;
    OpenOnANewDay();
    Press(*Panel().node(), "Day1");
    Press(*Panel().node(), "BtnClaim");
    Seconds(2.0);
    EXPECT_FALSE(Panel().IsOpen);
    ASSERT_TRUE(Panels().Reward->IsOpen);
    EXPECT_EQ(Panels().Reward->Amounts.gem, 7);
    EXPECT_FALSE(config.RemoteNoti) << "shown once";
}

TEST_F(LoginPanelTest, TheEighthDayLeavesThePanelOpenOnItsChestWhichPaysOnce) {
    Dm().GD.LoginRewardDay7 = 0;
    // Seven days of thirty are counted, so claiming day 1 of the new week makes the eighth, where
    // the first chest waits.
    Dm().GD.LoginRewardDay30 = 7;
    OpenOnANewDay();
    Press(*Panel().node(), "Day1");
    Press(*Panel().node(), "BtnClaim");
    Seconds(2.0);
    ASSERT_TRUE(Panel().IsOpen);
    // Zero is the index of the chest, the one pressed as "Chest0", and not a count of none.
    EXPECT_EQ(Panel().ChestWaiting(), 0);
    EXPECT_EQ(Panel().Txt30Days->text, "8/30");

    // Taken after day 1 was paid, so its gems stay out of the chest's sum.
    const GameData before = Dm().GD;
    Press(*Panel().node(), "Chest0");
    PressTwiceInOneFrame(*Panel().node(), "BtnClaim");
    Seconds(2.0);
    EXPECT_FALSE(Panel().IsOpen) << "closed a second after the chest's claim";
    const GameData& after = Dm().GD;
    // The chest may pay in any of these five kinds, so their gains are added up: one kind rising
    // by 3 gives 3, whichever it is. The sum must then match the quantity of a day-8 entry.
    const int gained = (after.Gem - before.Gem) + (after.BoostAngry - before.BoostAngry) +
                       (after.BoostFastGen - before.BoostFastGen) +
                       (after.BoostAutoMerge - before.BoostAutoMerge) +
                       (after.BoostDoubleRich - before.BoostDoubleRich);
    const auto& day8 = Tables().DailyLoginData.Day8;
    const bool oneEntry = std::any_of(
        day8.begin(), day8.end(), [gained](const DailyLoginReward& r) { return r.Qty == gained; });
    EXPECT_TRUE(oneEntry) << "one of the day-8 rewards, once: " << gained;
    EXPECT_TRUE(unclaimed_reward::Held(after).Empty());
}

}  // namespace
