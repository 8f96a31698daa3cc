#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Hit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "tests/game/monetisation/AdsFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace ads_test {
namespace {

class SimulatedAdNetworkTest : public AdsFixture {
  protected:
    SimulatedAdNetworkTest() {
        network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
        network->onAfterShowAds = [this] { events.push_back("after"); };
    }

    SimulatedAdView* View() const {
        eng::Node* node = network->node()->FindInChildren("SimulatedAd");
        return node && !node->IsDestroyed() ? node->GetComponent<SimulatedAdView>() : nullptr;
    }
    void TapClose() { Tap(View()->closeBtn->WorldPosition()); }
    void ShowVideo() {
        network->ShowVideoAds([this] { events.push_back("reward"); },
                              [this] { events.push_back("closed"); });
    }

    SimulatedAdNetwork* network = nullptr;
    std::vector<std::string> events;
};

TEST_F(SimulatedAdNetworkTest, RewardedVideoPlaysInRealTimeWhileTheGameClockIsStopped) {
    engine.SetTimeScale(0.0);
    double gameTimeBefore = engine.Time().time;
    ASSERT_TRUE(network->IsVideoRewardAdsReady());
    ShowVideo();
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->node()->overrideSorting);
    EXPECT_EQ(View()->node()->sortLayer, SimulatedAdView::kSortLayer);
    EXPECT_EQ(View()->countDownText->text, std::to_string(SimulatedAdNetwork::kAdSeconds));
    EXPECT_FALSE(network->IsVideoRewardAdsReady()) << "one ad at a time";
    EXPECT_FALSE(network->IsInterstitialAdsReady());

    Seconds(SimulatedAdNetwork::kAdSeconds - 0.5);
    EXPECT_EQ(View()->countDownText->text, "1");
    EXPECT_FALSE(View()->CanClose());
    Tap(View()->countDownCircle->node()->WorldPosition());  // where the close button will be
    EXPECT_TRUE(events.empty());

    Seconds(0.6);
    ASSERT_TRUE(View()->CanClose());
    TapClose();
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "after", "closed"}));
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(network->IsVideoRewardAdsReady());
    EXPECT_EQ(engine.Time().time, gameTimeBefore);
    EXPECT_EQ(engine.Time().timeScale, 0.0) << "the after-ad step decides when play resumes";
}

TEST_F(SimulatedAdNetworkTest, InterstitialCloseRunsTheAfterAdStepAndRestartsTheGameClock) {
    engine.SetTimeScale(0.0);
    network->ShowInterstitial();
    Seconds(SimulatedAdNetwork::kAdSeconds + 0.1);
    TapClose();
    EXPECT_EQ(events, (std::vector<std::string>{"after"}));
    EXPECT_EQ(engine.Time().timeScale, 1.0);
}

TEST_F(SimulatedAdNetworkTest, TheAdTakesEveryPressOnTheScreen) {
    bool pressedBelow = false;
    eng::Node* below = Root().CreateChild("Below");
    below->size = {10.8f, 19.2f};
    below->AddComponent<eng::Hit>()->onClick = [&](const eng::PointerEvent&) {
        pressedBelow = true;
    };
    network->ShowInterstitial();
    Tap({0, 0});
    EXPECT_FALSE(pressedBelow);
}

TEST_F(SimulatedAdNetworkTest, NoFillLeavesNothingReadyAndShowsNothing) {
    network->SetNoFill(true);
    test_support::LogCapture log;
    EXPECT_FALSE(network->IsVideoRewardAdsReady());
    EXPECT_FALSE(network->IsInterstitialAdsReady());
    ShowVideo();
    network->ShowInterstitial();
    network->LoadBanner();
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(network->IsBannerShown());
    EXPECT_TRUE(log.Contains("Banner Ad Load Failed Event"));

    network->SetNoFill(false);
    EXPECT_TRUE(network->IsVideoRewardAdsReady());
}

TEST_F(AdsFixture, TheNoFillSettingStartsTheNetworkWithoutFill) {
    settings.SetInt(SimulatedAdNetwork::kNoFillSetting, 1);
    auto* network = Root().CreateChild("Network")->AddComponent<SimulatedAdNetwork>();
    EXPECT_FALSE(network->HasFill());
    EXPECT_FALSE(network->IsVideoRewardAdsReady());
}

TEST_F(SimulatedAdNetworkTest, BannerShowsWhenLoadedAndGoesWhenHidden) {
    network->LoadBanner();
    EXPECT_TRUE(network->IsBannerShown());
    network->HideBanner();
    Frames(1);
    EXPECT_FALSE(network->IsBannerShown());
    network->ShowBanner();  // hidden means destroyed: it takes a new load
    EXPECT_FALSE(network->IsBannerShown());
}

}  // namespace
}  // namespace ads_test
