/*
 * Checks when ads may show, what they pay and how they are counted. Most tests set the saved
 * counters and the cool-down directly, trigger an ad through the manager, a panel or the battle,
 * and then read the simulated network's view, the game clock and the record. TimeShowAd is the
 * shared gate for interstitials, in seconds, so tests set it to zero when they need one to be
 * possible. An ad on screen stops the game clock and has to be closed before play goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/rewards/DoubleGemPanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/rewards/RewardPanels.h"
#include "game/ui/shop/GemShopHandler.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using hud_test::HudTest;

// The gameplay scene with the ad chain of the build: the simulated network plays every ad
// on screen in real time, so these tests watch, skip and close ads as a player does.
class AdPolicyTest : public HudTest {
  protected:
    // The chain is built under the active scene's root and the network reported as available; the
    // step then gives both a frame before the test body runs.
    AdPolicyTest() {
        BuildAdsChain(engine_->Scenes().Active()->Root());
        reachability_.SetNetworkAvailable(true);
        Step();
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    SimulatedAdNetwork& Network() { return *engine_->FindObjectOfType<SimulatedAdNetwork>(); }
    // Null while no ad is on screen, which is how the tests tell that nothing was shown.
    SimulatedAdView* View() { return Network().ShowingView(); }
    bool InterstitialShowing() { return View() && View()->kind == "Interstitial"; }
    // Watches the ad on screen to its end and closes it, then lets the after-ad step run.
    void FinishAd() {
        // A fatal assertion leaves only this helper, not the calling test, but it does keep the
        // null view from being used below.
        ASSERT_NE(View(), nullptr) << "an ad is showing";
        // A little over the ad's length, so the close counts as watched to the end and not as a
        // skip.
        Seconds(SimulatedAdNetwork::kAdSeconds + 0.1);
        View()->Close();
        Seconds(0.2);
    }
};

TEST_F(AdPolicyTest, TheCoolDownIsShorterForPlayersWhoNeverPaidFromTheTenthStage) {
    struct Case {
        int stage;  // the stage index
        float spent;
        int coolDown;
    };
    // Stage indexes start at 0, so 8 is the ninth stage and 9 the tenth. With nothing spent the
    // wait drops from 120 to 60 there; having spent even 0.99 keeps it at 120, however far the
    // player is.
    for (const Case& c : {Case{0, 0.0f, 120}, Case{8, 0.0f, 120}, Case{9, 0.0f, 60},
                          Case{9, 0.99f, 120}, Case{40, 0.0f, 60}, Case{40, 20.0f, 120}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", spent " + std::to_string(c.spent));
        Dm().GD.CurrentStage = c.stage;
        Dm().GD.TotalInApp = c.spent;
        // The previous case left its cool-down running, which would block this one's ad.
        Ads().TimeShowAd = 0;
        Ads().ShowInterstitialAds();
        ASSERT_TRUE(InterstitialShowing());
        EXPECT_EQ(Ads().TimeShowAd, c.coolDown) << "the cool-down starts with the ad";
        EXPECT_EQ(TimeScale(), 0.0) << "the game stands still under the ad";
        FinishAd();
        EXPECT_EQ(TimeScale(), 1.0);
        // FinishAd runs a moment longer after closing, in which the timer may already have taken
        // one second.
        EXPECT_GE(Ads().TimeShowAd, c.coolDown - 1) << "and again once it has closed";
    }
}

TEST_F(AdPolicyTest, NoInterstitialWhileTheCoolDownRunsOrTheFirstTutorialPlays) {
    const int attempts = Dm().GD.AdsShowCountRemoveAds;
    Dm().GD.DoneHardTut = false;
    Ads().ShowInterstitialAds();
    EXPECT_EQ(View(), nullptr);
    Dm().GD.DoneHardTut = true;
    // A single second left is enough to hold the ad back.
    Ads().TimeShowAd = 1;
    Ads().ShowInterstitialAds();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Dm().GD.AdsShowCountRemoveAds, attempts) << "neither counts as an attempt";

    Seconds(1.0);  // the real-time tick takes the last second
    EXPECT_EQ(Ads().TimeShowAd, 0);
    Ads().ShowInterstitialAds();
    EXPECT_TRUE(InterstitialShowing());
    EXPECT_EQ(Dm().GD.AdsShowCountRemoveAds, attempts + 1);
}

TEST_F(AdPolicyTest, WavesBringAnInterstitialEveryFewWavesOnceTheCoolDownIsOver) {
    const AdsConfig& config = Tables().AdsConfig;
    int wave = Battle().CurrentWave();
    int waves = 0;
    // The upper bound ends the loop when no ad comes; the assertion after it then fails instead of
    // the test hanging.
    while (!View() && waves <= config.MaxEndWave) {
        Battle().SetCurrentWave(++wave);
        ++waves;
    }
    ASSERT_TRUE(InterstitialShowing());
    EXPECT_GE(waves, config.MinEndWave);
    EXPECT_LE(waves, config.MaxEndWave);
    FinishAd();

    // More waves than the largest gap between two ads, so without the cool-down one would have
    // shown here.
    for (int i = 0; i < config.MaxEndWave + 2; ++i) Battle().SetCurrentWave(++wave);
    EXPECT_EQ(View(), nullptr) << "no interstitial while the cool-down runs";
    Ads().TimeShowAd = 0;
    Battle().SetCurrentWave(++wave);
    EXPECT_TRUE(InterstitialShowing()) << "the waves counted meanwhile: the first one after";
}

TEST_F(AdPolicyTest, AClaimOffersAnInterstitialOnlyWhenThePlayerClaimedByHand) {
    ClaimUnlockPlantPanel& panel = *Ui().ClaimUnlockPlantPanel;
    panel.SetupData(1);
    Seconds(ClaimUnlockPlantPanel::kAutoClaimSeconds + 0.5);  // the automatic claim
    EXPECT_FALSE(panel.IsOpen);
    EXPECT_EQ(View(), nullptr);

    // The same claim, made by hand, brings the ad with no reset of the cool-down in between. So it
    // was the automatic claim, not the timer, that kept the first one away.
    panel.SetupData(1);
    panel.OnClaimBtn();
    EXPECT_TRUE(InterstitialShowing());
}

// The shop's free gems offer an interstitial a second later, which the video's own cool-down
// holds back: no interstitial right after a rewarded video.
TEST_F(AdPolicyTest, ARewardedVideoStartsTheInterstitialCoolDownToo) {
    const int gems = Dm().GD.Gem;
    Ui().ShopPanel->GemShopHandler->OnWatchFreeGem();
    FinishAd();
    EXPECT_EQ(Dm().GD.Gem, gems + GemShopHandler::kFreeGems);
    EXPECT_EQ(Ads().TimeShowAd, Ads().TimeShowPer());
    Seconds(1.0);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(AdPolicyTest, EveryTwentiethAttemptQueuesTheRemoveAdsOfferForTheNextClose) {
    const int every = Tables().AdsConfig.AdsShowRemoveAds;
    test_support::LogCapture log;
    Network().SetNoFill(true);  // attempts count whether or not an ad was there
    // Stops one short of the threshold, so that the next attempt is the one that reaches it.
    for (int i = 0; i < every - 1; ++i) {
        Ads().ShowInterstitialAds();
        // An attempt made during the cool-down would not be counted, so it is cleared each time.
        Ads().TimeShowAd = 0;
    }
    EXPECT_FALSE(Ads().ShowRemoveAds);
    Network().SetNoFill(false);
    Network().LoadInterstitial();
    Step();  // filled on the main loop; and the chain shows nothing twice in one moment
    Ads().ShowInterstitialAds();
    EXPECT_TRUE(Ads().ShowRemoveAds);
    // Reaching the threshold starts the count again at once, while the offer itself waits in
    // ShowRemoveAds for the ad to close.
    EXPECT_EQ(Dm().GD.AdsShowCountRemoveAds, 0);
    EXPECT_FALSE(Ui().Store.RemoveAds->IsOpen) << "not before the ad has closed";
    FinishAd();
    EXPECT_TRUE(Ui().Store.RemoveAds->IsOpen);
    EXPECT_FALSE(Ads().ShowRemoveAds);

    // Offline, the count starts again all the same, with no offer.
    reachability_.SetNetworkAvailable(false);
    // One below the threshold: the single attempt that follows reaches it.
    Dm().GD.AdsShowCountRemoveAds = every - 1;
    Ads().TimeShowAd = 0;
    Ads().ShowInterstitialAds();
    EXPECT_EQ(Dm().GD.AdsShowCountRemoveAds, 0);
    EXPECT_FALSE(Ads().ShowRemoveAds);
}

TEST_F(AdPolicyTest, RemovedAdsStopInterstitialsAndTheBannerButNotRewardedVideos) {
    for (bool permanently : {true, false}) {
        SCOPED_TRACE(permanently ? "bought" : "for this run");
        // Both flags are cleared, so the second pass does not inherit the removal made in the
        // first.
        Dm().GD.PermRemoveAds = false;
        Ads().TempRemoveAds = false;
        Ads().LoadBanner();
        Step();
        ASSERT_TRUE(Network().IsBannerShown());
        if (permanently)
            Ads().RemoveAdsPermanently();
        else
            Ads().RemoveAdsForThisRun();
        Step();
        EXPECT_FALSE(Network().IsBannerShown());
        // Only the bought removal is written to the player's record; the other leaves the saved
        // flag false.
        EXPECT_EQ(Dm().GD.PermRemoveAds, permanently);

        const int attempts = Dm().GD.AdsShowCountRemoveAds;
        Ads().TimeShowAd = 0;
        Ads().ShowInterstitialAds();
        EXPECT_EQ(View(), nullptr);
        // With ads removed, a request is not counted as an attempt, so it brings the remove-ads
        // offer no closer.
        EXPECT_EQ(Dm().GD.AdsShowCountRemoveAds, attempts);
        Ads().LoadBanner();
        Step();
        EXPECT_FALSE(Network().IsBannerShown());
        EXPECT_TRUE(rewarded_video::IsReady());
    }
}

TEST_F(AdPolicyTest, AVideoLeftEarlyPaysNothingAndGivesTheGameItsClockBack) {
    int rewards = 0;
    int notWatched = 0;
    // The first callback runs for a video watched to the end, the second for one left early; each
    // showing calls just one of them.
    ASSERT_TRUE(rewarded_video::Show([&] { ++rewards; }, [&] { ++notWatched; }));
    EXPECT_EQ(TimeScale(), 0.0);
    Seconds(2.0);
    View()->Skip();
    Seconds(0.2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(notWatched, 1);
    EXPECT_EQ(TimeScale(), 1.0) << "no panel is open, so play goes on";

    ASSERT_TRUE(rewarded_video::Show([&] { ++rewards; }, [&] { ++notWatched; }));
    FinishAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(notWatched, 1);
    // Two videos were started but only one was finished, and only that one counts.
    EXPECT_EQ(Dm().CurrentMonetizeUserData().TotalWatch, 1) << "counted for the segments";
}

TEST_F(AdPolicyTest, TheDailyVideoLimitHoldsAtItsEdge) {
    const int limit = Tables().AdsConfig.MaxAdsShow;
    struct Case {
        int shownToday;
        bool usable;
        int afterOpen;  // opening a panel with a video button at the limit counts one more
    };
    // With the limit L, a player at L - 1 may watch one more, which brings the count to L. Opening
    // the panel at L moves it to L + 1, and there it stays however often the panel is opened.
    for (const Case& c : {Case{limit - 1, true, limit - 1}, Case{limit, false, limit + 1},
                          Case{limit + 1, false, limit + 1}}) {
        SCOPED_TRACE(c.shownToday);
        Dm().GD.AdsShowCount = c.shownToday;
        AngryPanel& panel = *Ui().AngryPanel;
        panel.OnOpen(false);
        EXPECT_EQ(Dm().GD.AdsShowCount, c.afterOpen);
        EXPECT_EQ(panel.BtnVideo->interactable(), c.usable);
        // Called directly, past the disabled button, so the handler must refuse by itself at the
        // limit.
        panel.OnWatch();
        if (c.usable) {
            FinishAd();
            EXPECT_EQ(Dm().GD.AdsShowCount, limit);
        } else {
            EXPECT_EQ(View(), nullptr);
            EXPECT_EQ(Notice(), rewarded_video::kNotAvailableNotice);
        }
        // The panel is closed and given time to go, because each case depends on a fresh opening.
        panel.OnClose();
        Seconds(1.0);
    }
}

TEST_F(AdPolicyTest, TimeAwayDuringARewardedVideoIsNotPaidAsOfflineTime) {
    ASSERT_TRUE(rewarded_video::Show([] {}));
    // Two hours away, long enough to be paid when no video is showing, as the second call proves.
    Dm().CalcOfflineTime(7200.0);
    EXPECT_FALSE(Ui().Rewards.Offline->IsOpen);
    FinishAd();

    Dm().CalcOfflineTime(7200.0);
    EXPECT_TRUE(Ui().Rewards.Offline->IsOpen) << "a later absence is paid as ever";
}

TEST_F(AdPolicyTest, SpendingSegmentsFollowTheDailyAverages) {
    struct Case {
        std::vector<MonetizeUser> days;
        MonetizeUserType type;
    };
    // One purchase in ten days, an average of 0.1 a day. With no videos watched these days would
    // otherwise be ForeverFree; the purchase lifts them to Normal, but is too rare for Paid.
    const std::vector<MonetizeUser> oneBuyInTen = [] {
        std::vector<MonetizeUser> days(10);
        days[4].InAppCount = 1;
        return days;
    }();
    // Each day gives videos watched, then purchases. Without purchases the average of videos
    // decides: 2 and 3 make 2.5, ForeverFree; 3 and 4 make 3.5, Normal; 5 and 5 make Free. One
    // purchase a day makes Paid, whatever was watched.
    const std::vector<Case> cases{
        {{}, MonetizeUserType::ForeverFree},
        {{{2, 0, {}}, {3, 0, {}}}, MonetizeUserType::ForeverFree},
        {{{3, 0, {}}, {4, 0, {}}}, MonetizeUserType::Normal},
        {{{5, 0, {}}, {5, 0, {}}}, MonetizeUserType::Free},
        {{{0, 1, {}}, {9, 1, {}}}, MonetizeUserType::Paid},
        {oneBuyInTen, MonetizeUserType::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Dm().GD.MonetizeUserData = c.days;
        Dm().SetMonetizeUserProperty();
        EXPECT_EQ(Dm().GD.MonetizeUserType, c.type);
    }
}

TEST_F(AdPolicyTest, ADayRecordIsAddedPerDayAndTheTenNewestAreKept) {
    Dm().GD.MonetizeUserData.assign(10, MonetizeUser{1, 0, {}});
    // Marks the oldest record, so that its removal can be seen at the front.
    Dm().GD.MonetizeUserData.front().TotalWatch = 7;
    // None of the ten is today's, so asking for the current record appends a new one and drops the
    // front. The new one starts at 0 and becomes 1 here.
    ++Dm().CurrentMonetizeUserData().TotalWatch;  // the restored records read as 1 January
    ASSERT_EQ(Dm().GD.MonetizeUserData.size(), 10u);
    EXPECT_EQ(Dm().GD.MonetizeUserData.front().TotalWatch, 1) << "the oldest went";
    EXPECT_EQ(Dm().GD.MonetizeUserData.back().TotalWatch, 1);
    ++Dm().CurrentMonetizeUserData().TotalWatch;
    EXPECT_EQ(Dm().GD.MonetizeUserData.back().TotalWatch, 2) << "same day, same record";

    Dm().SetTotalInApp(4.99f);
    // The purchase goes into today's record as well, next to its two videos.
    EXPECT_EQ(Dm().GD.MonetizeUserData.back().InAppCount, 1);
    EXPECT_EQ(settings_.GetInt("paid_user", 0), 2);
}

TEST_F(AdPolicyTest, TodaysVideoCountFromTheRecordIsClampedToTheDay) {
    const int limit = Tables().AdsConfig.MaxAdsShow;
    struct Case {
        int stored;
        int loaded;
    };
    // The ceiling is the limit plus one, not the limit, since opening a panel at the limit
    // legitimately counts one more. Negative values become 0.
    for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{limit + 1, limit + 1},
                          Case{limit + 2, limit + 1}, Case{2147483647, limit + 1}}) {
        SCOPED_TRACE(c.stored);
        test_support::LogCapture log;
        Dm().GD.AdsShowCount = c.stored;
        Dm().ClampAdsShowCount();
        EXPECT_EQ(Dm().GD.AdsShowCount, c.loaded);
        // A correction is logged, and a value already in range leaves no message.
        EXPECT_EQ(log.Contains("AdsShowCount"), c.stored != c.loaded);
    }
}

TEST(AdWaitTextTest, TheLargestUnitsFirst) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Below a day the text goes down to seconds, zeros included: 3600 gives "1h 0m 0s". From a day
    // on it stops at hours: 90000 is 86400 + 3600, so "1d 1h".
    for (const Case& c : {Case{0, "0s"}, Case{59, "59s"}, Case{60, "1m 0s"}, Case{300, "5m 0s"},
                          Case{3600, "1h 0m 0s"}, Case{86399, "23h 59m 59s"}, Case{86400, "1d 0h"},
                          Case{90000, "1d 1h"}}) {
        EXPECT_EQ(AdWaitText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(AdPolicyTest, AtTheDailyLimitTheVideoButtonTellsWhenVideosComeBack) {
    AngryPanel& panel = *Ui().AngryPanel;
    // Already one past the limit, so opening the panel does not change the count.
    Dm().GD.AdsShowCount = Tables().AdsConfig.MaxAdsShow + 1;
    panel.OnOpen(false);
    EXPECT_FALSE(panel.BtnVideo->interactable());
    // Ten in the morning: new videos at midnight, fourteen hours on.
    EXPECT_EQ(AdsButtonController::GetSecondsLeft(), 14 * 3600);
    EXPECT_EQ(panel.AdsButton->TxtTime->text, "(Available in 14h 0m 0s)");
    panel.OnClose();
    Seconds(1.0);

    // Without a video to show, the button goes and the gem offer moves to the middle.
    Network().SetNoFill(true);
    panel.OnOpen(false);
    EXPECT_FALSE(panel.BtnVideo->node()->ActiveSelf());
    EXPECT_EQ(panel.BtnGem->node()->localPosition.x, 0.0f);
    panel.OnClose();
    Seconds(1.0);
    Network().SetNoFill(false);
    panel.OnOpen(false);
    EXPECT_TRUE(panel.BtnVideo->node()->ActiveSelf());
    // With a video available again, the gem button moves back to the left of the middle to make
    // room.
    EXPECT_LT(panel.BtnGem->node()->localPosition.x, 0.0f);
}

TEST_F(AdPolicyTest, TheFreeGemButtonRestsFiveMinutesAfterItsLastVideo) {
    const int videos = Tables().AdsConfig.MaxFreeGemAds;
    AdsFreeGemButtonController& button = *Ui().FreeGemButton;
    for (int i = 0; i < videos; ++i) {
        ASSERT_TRUE(Ui().BtnFreeGem->interactable()) << "video " << i + 1;
        Ui().ShopPanel->GemShopHandler->OnWatch2();
        FinishAd();
        // Between videos the reward panel is closed and given a second to go. After the last one
        // that second is left out, because the text below is read while it still shows the full
        // five minutes.
        if (i + 1 < videos) {
            Ui().Rewards.DoubleGem->OnClose();
            Seconds(1.0);
        }
    }
    EXPECT_FALSE(Ui().BtnFreeGem->interactable());
    EXPECT_FALSE(button.GOTextName->ActiveSelf());
    EXPECT_EQ(button.TxtTime->text, "Available in \n5m 0s");
    Ui().Rewards.DoubleGem->OnClose();

    // Once the full wait is over the count returns to 0, which frees the button for a new round
    // and brings its name back in place of the time.
    Seconds(DataManager::kFreeGemCooldownSeconds);
    EXPECT_EQ(Dm().GD.CountWatchFreeGem, 0);
    EXPECT_TRUE(Ui().BtnFreeGem->interactable());
    EXPECT_TRUE(button.GOTextName->ActiveSelf());
    EXPECT_EQ(button.TxtTime->text, "");
}

}  // namespace
