/*
 * Drives a simulated ad network through rewarded videos, interstitials and banners, and checks
 * both its state and the exact order of the events it raises. The main fixture turns each
 * subscribed event into a line of text in one shared list. Requests change the network's state at
 * once, but their events are delivered by a later frame, so tests act, call Reported() to run that
 * frame and drain the list, then compare. Two tests use the plain AdsFixture because they need to
 * control what happens before Init, and the last one exercises the event type without a network.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Hit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "platform/Reachability.h"
#include "tests/game/monetisation/AdsFixture.h"

using namespace sproutwar;

namespace ads_test {
namespace {

// A started network whose events are written down by name, in the order delivered.
class SimulatedAdNetworkTest : public AdsFixture {
  protected:
    SimulatedAdNetworkTest() {
        network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
        network->Init("TestKey1");
        SimulatedAdNetworkEvents& e = network->events;
        Record(e.rewardedVideoOpened, "video opened");
        Record(e.rewardedVideoStarted, "video started");
        Record(e.rewardedVideoEnded, "video ended");
        Record(e.rewardedVideoRewarded, "video rewarded");
        Record(e.rewardedVideoClosed, "video closed");
        Record(e.rewardedVideoShowFailed, "video show failed");
        // Subscribed by hand rather than through Record, which drops the arguments: here the bool
        // decides which of two names is written.
        e.rewardedVideoAvailabilityChanged.Subscribe([this](bool available) {
            events.push_back(available ? "video available" : "video unavailable");
        });
        Record(e.interstitialReady, "interstitial ready");
        Record(e.interstitialLoadFailed, "interstitial load failed");
        Record(e.interstitialOpened, "interstitial opened");
        Record(e.interstitialShowSucceeded, "interstitial shown");
        Record(e.interstitialShowFailed, "interstitial show failed");
        Record(e.interstitialClosed, "interstitial closed");
        Record(e.bannerLoaded, "banner loaded");
        Record(e.bannerLoadFailed, "banner load failed");
        // The ad unit is kept in the text so a test can tell which kind of ad made the impression.
        // Data may be absent, which is written as "impression none".
        e.impressionData.Subscribe([this](const std::optional<AdImpressionData>& data) {
            events.push_back("impression " + (data ? data->adUnit : std::string("none")));
        });
        // Runs the frame that delivers whatever starting the network queued, then drops it, so the
        // first Reported() in a test holds that test's own events.
        Frames(1);
        events.clear();
    }

    template <typename... Args>
    void Record(AdNetworkEvent<Args...>& event, const std::string& name) {
        // The name is captured by copy because the handler outlives this call. The event's
        // arguments are accepted and ignored, so one template fits events of different signatures.
        event.Subscribe([this, name](const Args&...) { events.push_back(name); });
    }
    // What the network reported since the last call.
    std::vector<std::string> Reported() {
        // The frame comes first because events wait for the main loop. The exchange leaves the
        // list empty, so an event is returned by one call and not by the next. Events delivered
        // during Seconds() or Tap() also gather here until then.
        Frames(1);
        return std::exchange(events, {});
    }
    SimulatedAdView* View() const { return network->ShowingView(); }
    // Needs an ad on screen, since View() is null otherwise.
    void TapClose() { Tap(View()->closeBtn->WorldPosition()); }
    void LoadInterstitial() {
        // Compares the whole list, so call it with no other events pending. A failed ASSERT leaves
        // this helper but not the test that called it.
        network->LoadInterstitial();
        ASSERT_EQ(Reported(), std::vector<std::string>{"interstitial ready"});
    }

    SimulatedAdNetwork* network = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(SimulatedAdNetworkTest, ARewardedVideoPlaysInRealTimeAndRewardsOnlyWhenWatchedToItsEnd) {
    // Game time is frozen for the whole test, so a countdown that used it would never finish. The
    // check on engine.Time().time further down confirms that it stayed still while the ad played.
    engine.SetTimeScale(0.0);
    const double gameTimeBefore = engine.Time().time;
    ASSERT_TRUE(network->IsRewardedVideoAvailable());
    network->ShowRewardedVideo();
    // The view exists as soon as the show call returns, a frame before "video opened" is
    // delivered.
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(events.empty()) << "events wait for the main loop";
    EXPECT_EQ(Reported(), (Events{"video opened", "video started", "impression rewarded_video",
                                  "video unavailable"}));
    EXPECT_EQ(View()->node()->sortLayer, SimulatedAdView::kSortLayer);
    EXPECT_EQ(View()->countDownText->text, std::to_string(SimulatedAdNetwork::kAdSeconds));

    // About half a second is left, and the text reads 1, not 0: a part of a second is rounded up.
    Seconds(SimulatedAdNetwork::kAdSeconds - 0.5);
    EXPECT_EQ(View()->countDownText->text, "1");
    Tap(View()->countDownCircle->node()->WorldPosition());  // where the close button will be
    EXPECT_NE(View(), nullptr);
    // Adds up to 0.1 seconds past the end of the ad (0.6 minus the 0.5 that was left), by which
    // time the close button has to work.
    Seconds(0.6);
    TapClose();
    EXPECT_EQ(Reported(),
              (Events{"video ended", "video rewarded", "video closed", "video available"}));
    EXPECT_EQ(engine.Time().time, gameTimeBefore);

    network->ShowRewardedVideo();
    Seconds(1.0);
    // Discards the opening events, leaving just what skipping causes. One second in, "video ended"
    // and "video rewarded" must both be missing, yet the video becomes available again.
    events.clear();
    View()->Skip();
    EXPECT_EQ(Reported(), (Events{"video closed", "video available"})) << "skipped: no reward";
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialShowsOnlyOnceLoadedAndEachLoadShowsOnce) {
    EXPECT_FALSE(network->IsInterstitialReady());
    // Showing without a load is reported as a failure and puts no view on screen.
    network->ShowInterstitial();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Reported(), Events{"interstitial show failed"});

    LoadInterstitial();
    network->LoadInterstitial();  // already loaded: nothing more
    EXPECT_TRUE(Reported().empty());
    network->ShowInterstitial();
    // The load is used up when the ad is shown, not when it closes.
    EXPECT_FALSE(network->IsInterstitialReady());
    // An interstitial on screen also makes the rewarded video unavailable until it is closed,
    // hence "video available" after the close below.
    EXPECT_EQ(Reported(), (Events{"interstitial opened", "interstitial shown",
                                  "impression interstitial", "video unavailable"}));
    Seconds(SimulatedAdNetwork::kAdSeconds + 0.1);
    TapClose();
    EXPECT_EQ(Reported(), (Events{"interstitial closed", "video available"}));
    EXPECT_FALSE(network->IsInterstitialReady()) << "the next one takes a new load";
}

TEST_F(SimulatedAdNetworkTest, TheAdTakesEveryPressOnTheScreen) {
    bool pressedBelow = false;
    eng::Node* below = Root().CreateChild("Below");
    below->size = {10.8f, 19.2f};
    // A press that got past the ad would set the flag.
    below->AddComponent<eng::Hit>()->onClick = [&](const eng::PointerEvent&) {
        pressedBelow = true;
    };
    LoadInterstitial();
    network->ShowInterstitial();
    Tap({0, 0});
    EXPECT_FALSE(pressedBelow);
}

TEST_F(SimulatedAdNetworkTest, WithoutFillEveryRequestFailsAndNothingLoadedIsKept) {
    LoadInterstitial();
    // Losing fill also discards the interstitial loaded on the line before, so readiness turns
    // false without a show.
    network->SetNoFill(true);
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
    EXPECT_FALSE(network->IsInterstitialReady());
    network->ShowRewardedVideo();
    network->ShowInterstitial();
    network->LoadInterstitial();
    network->LoadBanner();
    EXPECT_EQ(View(), nullptr);
    // "video unavailable" comes last although fill was lost before the four requests were made. A
    // listener can therefore see a request fail before it hears that availability changed.
    EXPECT_EQ(Reported(),
              (Events{"video show failed", "interstitial show failed", "interstitial load failed",
                      "banner load failed", "video unavailable"}));
    EXPECT_FALSE(network->IsBannerShown());

    // The return of fill announces the video alone; there is no "interstitial ready" for the load
    // that was discarded.
    network->SetNoFill(false);
    EXPECT_EQ(Reported(), Events{"video available"});
}

TEST_F(SimulatedAdNetworkTest, TrackingTheNetworkStateServesNothingWhileOffline) {
    plat::Reachability reachability;
    GameContext::Get().reachability = &reachability;
    // Tracking is switched on while the network is reachable, so the change to offline below is
    // what takes fill away, with no call to SetNoFill.
    network->ShouldTrackNetworkState(true);
    reachability.SetNetworkAvailable(false);
    EXPECT_FALSE(network->HasFill());
    network->LoadInterstitial();
    EXPECT_EQ(Reported(), (Events{"interstitial load failed", "video unavailable"}));
    reachability.SetNetworkAvailable(true);
    EXPECT_EQ(Reported(), Events{"video available"});
    // The context outlives this test's local reachability, so the pointer is cleared before the
    // object goes.
    GameContext::Get().reachability = nullptr;
}

TEST_F(AdsFixture, TheNoFillSettingStartsTheNetworkWithoutFill) {
    // Written before Init, which has to pick it up. SimulatedAdNetworkTest would be too late here,
    // as its constructor has already started a network.
    settings.SetInt(SimulatedAdNetwork::kNoFillSetting, 1);
    auto* network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
    network->Init("TestKey1");
    EXPECT_FALSE(network->HasFill());
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
}

TEST_F(AdsFixture, OnlyAnEightLetterOrDigitKeyStartsTheNetwork) {
    // Covers wrong lengths, such as "Short12" with 7 characters and "TooLong123" with 10, and
    // wrong characters at the right length: "bad key!" and "/etc/pas" both have 8. Each key gets a
    // new component, so one refusal can't influence the next.
    for (const std::string key : {"", "Short12", "TooLong123", "bad key!", "/etc/pas"}) {
        auto* network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
        network->Init(key);
        EXPECT_FALSE(network->IsInitialised()) << key;
        EXPECT_FALSE(network->IsRewardedVideoAvailable()) << key;
    }
    auto* network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
    network->Init("AbCd1234");
    EXPECT_TRUE(network->IsInitialised());
    EXPECT_TRUE(network->IsRewardedVideoAvailable());
}

TEST_F(SimulatedAdNetworkTest, TheBannerShowsOnlyOnceLoadedAndDisplayed) {
    network->LoadBanner();
    EXPECT_EQ(Reported(), Events{"banner loaded"});
    // Loading alone shows nothing and counts no impression; the impression comes with
    // DisplayBanner.
    EXPECT_FALSE(network->IsBannerShown());
    network->DisplayBanner();
    EXPECT_TRUE(network->IsBannerShown());
    EXPECT_EQ(Reported(), Events{"impression banner"});
    // Hiding keeps the loaded banner, so it can be displayed again without another load, unlike
    // after DestroyBanner below.
    network->HideBanner();
    EXPECT_FALSE(network->IsBannerShown());
    network->DisplayBanner();
    EXPECT_TRUE(network->IsBannerShown());
    network->DestroyBanner();
    Frames(1);
    network->DisplayBanner();  // destroyed: it takes a new load
    EXPECT_FALSE(network->IsBannerShown());
}

TEST(AdNetworkEventTest, AHandlerRemovedDuringADeliveryIsNotCalledAndANewOneWaits) {
    AdNetworkEvent<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in once the
    // second subscription returns its id. That is in time because the handler first runs inside
    // Raise.
    int second = 0;
    event.Subscribe([&](int value) {
        calls.push_back("first " + std::to_string(value));
        event.Unsubscribe(second);
        event.Subscribe([&](int v) { calls.push_back("late " + std::to_string(v)); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    // The first handler writes "first 1", removes the second and adds a third, all while this
    // delivery is under way. Neither "second" nor "late 1" may follow, so changes made by a
    // handler must not disturb the running delivery.
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
}

}  // namespace
}  // namespace ads_test
