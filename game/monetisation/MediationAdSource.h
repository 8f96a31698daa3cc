#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/NodeLink.h"
#include "game/monetisation/AdNetworkEvent.h"
#include "game/monetisation/IAdsInterface.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

class SimulatedAdNetwork;
struct AdImpressionData;

// The ad chain's provider over the ad network: it starts the network with the game's
// application key, answers readiness from it, shows its videos and interstitials, and turns
// the network's events into what the ad policy needs: the caller's reward paid only on the
// network's reward event, the after-ad step once per ad, attribution and revenue analytics,
// and the banner with the HUD's bottom bar lifted above it. It keeps an interstitial loaded
// by asking for one every 15 s of game time while none is ready. It listens from its start
// until it is destroyed.
class MediationAdSource : public BehaviourCore, public IAdsInterface {
  public:
    // Settings key of the application key (8 letters or digits) the network is started with.
    static constexpr const char* kAppKeySetting = "ads_mediation_app_key";
    static constexpr const char* kDefaultAppKey = "SprWar24";
    static constexpr double kInterstitialCheckSeconds = 15.0;
    // The analytics name of the mediation platform in revenue events.
    static constexpr const char* kAdPlatform = "Simulated Mediation";
    // Vertical anchors of the HUD's bottom bar, in canvas pixels.
    static constexpr float kBarAboveBannerTall = -20.0f;
    static constexpr float kBarAboveBanner = -50.0f;
    static constexpr float kBarWithoutBanner = -150.0f;

    std::string appKey;
    // The callbacks of the rewarded video being shown.
    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
    // Game time of the last interstitial availability check.
    double timeStamp = 0.0;
    // The screen the banner sits on, in pixels: the game's canvas, which the window
    // letterboxes.
    eng::Vec2 screenSize{eng::kCanvasWidth, eng::kCanvasHeight};

    // The network this source speaks for; set before the first frame.
    void Attach(SimulatedAdNetwork& network);
    // Where the bottom bar goes above a banner on a screen of this size: higher on tall
    // phones and on tablet-like screens.
    static float BottomBarAnchor(eng::Vec2 screen);

    bool IsVideoRewardAdsReady() override;
    // The network loads rewarded videos by itself; asking is a mistake, logged.
    void LoadRewardedVideo() override;
    void ShowVideoAds(std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner() override;
    void DestroyBanner();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    SimulatedAdNetwork* Network() const;
    void Subscribe(SimulatedAdNetwork& network);
    void SubscribeBanner(SimulatedAdNetwork& network);
    void OnVideoRewarded();
    void OnVideoGone();
    void RunVideoAfterAd();
    void OnInterstitialClosed();
    void OnImpression(const std::optional<AdImpressionData>& data);
    void PlaceBottomBar(float anchorY);

    eng::NodeLink networkNode_;
    AdNetworkSubscriptions subscriptions_;
    // The video on screen has not had its after-ad step yet.
    bool videoAfterAdDue_ = false;
};

}  // namespace sproutwar
