/*
 * Checks how the ad controller picks among its providers. The fixture hangs a source over a
 * simulated network and two fakes below one node, and the controller asks them in child order and
 * uses the first that is ready. Tests switch readiness on and off and then read the fakes'
 * counters, the network's state, the log and the controller's own counters and time stamp. Banners
 * follow a different rule, going to the first provider still there, and a single controller holds
 * the shared instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/MediationAdSource.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "tests/game/monetisation/AdsFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace ads_test {
namespace {

// A controller whose children are, in order, the source over the simulated network and two
// fakes.
class AdsChainTest : public AdsFixture {
  protected:
    // The providers are created before the controller is added, so they are already in place when
    // it wakes. One frame runs before the test body starts.
    AdsChainTest() {
        eng::Node* node = Root().CreateChild("Ads");
        network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
        source = node->CreateChild("Source")->AddComponent<MediationAdSource>();
        source->Attach(*network);
        house = node->CreateChild("House")->AddComponent<FakeProvider>();
        // Sits one level deeper than the other two, so a search limited to direct children would
        // miss it.
        spare = node->CreateChild("Group")->CreateChild("Spare")->AddComponent<FakeProvider>();
        controller = node->AddComponent<AdsController>();
        // Counts how often the controller announces an ad, which lets tests tell a shown ad from
        // an attempt that found none.
        controller->onBeforeShowAds = [this] { ++beforeShows; };
        Frames(1);
    }

    SimulatedAdNetwork* network = nullptr;
    MediationAdSource* source = nullptr;
    FakeProvider* house = nullptr;
    FakeProvider* spare = nullptr;
    AdsController* controller = nullptr;
    int beforeShows = 0;
};

TEST_F(AdsChainTest, ProvidersAreTheDescendantsInChildOrder) {
    ASSERT_EQ(controller->adsController.size(), 3u);
    EXPECT_EQ(controller->adsController[0].ads, source);
    EXPECT_EQ(controller->adsController[1].ads, house);
    EXPECT_EQ(controller->adsController[2].ads, spare);
}

TEST_F(AdsChainTest, RewardedVideoGoesToTheFirstReadyProvider) {
    ASSERT_TRUE(controller->IsRewardVideoAdsReady());
    // All three providers are ready here, so the order of the list decides and not readiness.
    controller->ShowVideoReward([] {}, [] {});
    EXPECT_TRUE(network->IsShowing());
    EXPECT_EQ(house->videosShown, 0);
    EXPECT_EQ(beforeShows, 1);

    // While the network's video plays it has nothing else ready: the next provider serves.
    bool rewarded = false;
    controller->ShowVideoReward([&] { rewarded = true; }, [] {});
    EXPECT_EQ(house->videosShown, 1);
    EXPECT_EQ(spare->videosShown, 0);
    // The fake keeps the callback it was given; calling it stands for the player having watched to
    // the end.
    house->reward();
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(beforeShows, 2);
}

TEST_F(AdsChainTest, RewardedVideoFallsThroughWhenTheNetworkHasNoFill) {
    network->SetNoFill(true);
    house->videoReady = false;
    // Empty callbacks do here, because the fake that serves the video stores them and this test
    // never calls them.
    controller->ShowVideoReward({}, {});
    EXPECT_FALSE(network->IsShowing());
    EXPECT_EQ(house->videosShown, 0);
    EXPECT_EQ(spare->videosShown, 1);

    spare->videoReady = false;
    EXPECT_FALSE(controller->IsRewardVideoAdsReady());
    controller->ShowVideoReward({}, {});
    EXPECT_EQ(spare->videosShown, 1);
    EXPECT_EQ(beforeShows, 1);  // nothing shown, nothing before it
}

TEST_F(AdsChainTest, InterstitialLogsEachProviderThatIsNotReadyAndZeroesTheCounters) {
    test_support::LogCapture log;
    network->SetNoFill(true);
    house->interstitialReady = false;
    // The four counters start at different non-zero values, 3 + 2 + 4 + 1 = 10, so a single one
    // left out of the reset shows up in the sum below.
    controller->adsFullConditionWinCount = 3;
    controller->adsFullConditionFailCount = 2;
    controller->adsFullConditionPauseCount = 4;
    controller->adsFullConditionGiveUpCount = 1;
    Frames(1);
    controller->ShowInterstitial();

    // The text ends with the provider's node name, and its spelling has to match the logged line
    // exactly. Spare is served, so no line may name it.
    EXPECT_TRUE(log.Contains("No Interestitial Ads to show Source"));
    EXPECT_TRUE(log.Contains("No Interestitial Ads to show House"));
    EXPECT_FALSE(log.Contains("No Interestitial Ads to show Spare"));
    EXPECT_EQ(spare->interstitialsShown, 1);
    EXPECT_EQ(beforeShows, 1);
    EXPECT_EQ(controller->adsFullConditionWinCount + controller->adsFullConditionFailCount +
                  controller->adsFullConditionPauseCount + controller->adsFullConditionGiveUpCount,
              0);
}

TEST_F(AdsChainTest, InterstitialWithNoProviderReadyStillCountsAsAnAttempt) {
    network->SetNoFill(true);
    house->interstitialReady = false;
    spare->interstitialReady = false;
    controller->adsFullConditionWinCount = 3;
    // Half a second of game time passes, so the stamp is compared with a clock that has moved on.
    Frames(30);
    controller->ShowInterstitial();
    // The counters are cleared by an ad that was shown, while the time stamp moves with any
    // attempt. A failed attempt therefore keeps the 3 wins and still restarts the cool-down.
    EXPECT_EQ(controller->adsFullConditionWinCount, 3);
    EXPECT_EQ(beforeShows, 0);
    EXPECT_FLOAT_EQ(controller->adsFullTimestamp, engine.Time().time);
}

TEST_F(AdsChainTest, InterstitialCoolDownCountsGameTimeFromTheLastAttempt) {
    network->SetNoFill(true);
    controller->adsFullCondition.adsCooldown = 10.0f;
    // 11 s of game time exceed the 10 s cool-down, so the first attempt is let through.
    Seconds(11);
    controller->ShowInterstitial();
    EXPECT_EQ(house->interstitialsShown, 1);

    Seconds(6);
    controller->ShowInterstitial();  // too soon: nothing, but the attempt moves the stamp
    EXPECT_EQ(house->interstitialsShown, 1);
    EXPECT_FLOAT_EQ(controller->adsFullTimestamp, engine.Time().time);

    Seconds(6);  // 12 s after the first show, only 6 s after the last attempt
    controller->ShowInterstitial();
    EXPECT_EQ(house->interstitialsShown, 1);

    // Game time stands still while the time scale is 0, however long the wait.
    engine.SetTimeScale(0.0);
    Seconds(20);
    controller->ShowInterstitial();
    EXPECT_EQ(house->interstitialsShown, 1);

    // The refused attempt during the stop left the stamp at the same game time, about 23 s.
    // Another 10.5 s then exceed the cool-down of 10.
    engine.SetTimeScale(1.0);
    Seconds(10.5);
    controller->ShowInterstitial();
    EXPECT_EQ(house->interstitialsShown, 2);
}

// Without the ad policy to say whether ads were removed, the source loads no banner.
TEST_F(AdsChainTest, BannerCallsGoToTheFirstProviderOnly) {
    controller->LoadBanner();
    Frames(1);
    EXPECT_FALSE(network->IsBannerShown());
    // Loads on the network directly, past the source, to show that the source still reacts to a
    // banner that has arrived.
    network->LoadBanner();
    Frames(1);
    EXPECT_TRUE(network->IsBannerShown()) << "the source shows the banner once it has loaded";
    controller->HideBanner();
    // In this setup a banner that was hidden does not come back through ShowBanner.
    controller->ShowBanner();
    Frames(1);
    EXPECT_FALSE(network->IsBannerShown());
    // The fakes count load, show and hide alike, so a sum of 0 means none of the controller's
    // three calls reached them.
    EXPECT_EQ(house->bannerCalls + spare->bannerCalls, 0);
}

TEST_F(AdsChainTest, ARemovedProviderIsSkipped) {
    source->node()->Destroy();
    Frames(1);
    controller->ShowVideoReward({}, {});
    EXPECT_EQ(house->videosShown, 1);
    // With the source gone, the house provider has become the first one and receives the banner
    // calls too.
    controller->LoadBanner();
    EXPECT_EQ(house->bannerCalls, 1);
}

TEST_F(AdsChainTest, TheFirstControllerStaysAndALaterOneRemovesItself) {
    AdsController* later = BuildAdsChain(Root());
    // Looked at before another frame is stepped, so the later controller must have given way while
    // it was being built.
    EXPECT_TRUE(later->node()->IsDestroyed());
    EXPECT_EQ(AdsController::Instance(), controller);

    // The instance is given up with its node. Without that, the next controller would find the
    // place taken and remove itself.
    controller->node()->Destroy();
    Frames(1);
    EXPECT_EQ(AdsController::Instance(), nullptr);
    AdsController* next = BuildAdsChain(Root());
    EXPECT_EQ(AdsController::Instance(), next);
}

// Uses the plain fixture, because the chain fixture already owns a controller and the one built
// here would remove itself.
TEST_F(AdsFixture, TheBuiltChainServesFromTheSimulatedNetwork) {
    AdsController* controller = BuildAdsChain(Root());
    Frames(2);  // the listener's first interstitial request is filled
    ASSERT_EQ(controller->adsController.size(), 2u);
    // The casts check the order of the real chain: the network's source comes first and the house
    // ads follow.
    EXPECT_NE(dynamic_cast<MediationAdSource*>(controller->adsController[0].ads), nullptr);
    EXPECT_NE(dynamic_cast<OrvoAdsController*>(controller->adsController[1].ads), nullptr);
    controller->ShowInterstitial();
    EXPECT_TRUE(controller->node()->GetComponentInChildren<SimulatedAdNetwork>()->IsShowing());
}

}  // namespace
}  // namespace ads_test
