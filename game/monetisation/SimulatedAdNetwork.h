#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/NodeLink.h"
#include "game/monetisation/AdNetworkEvent.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

class SimulatedAdView;

// What the network reports of an ad shown, for revenue analytics.
struct AdImpressionData {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;  // "rewarded_video", "interstitial" or "banner"
    double revenue = 0.0;
};

// Everything the network tells its listeners. Errors and placements come as text; the
// impression data may be absent.
struct SimulatedAdNetworkEvents {
    AdNetworkEvent<> rewardedVideoOpened;
    AdNetworkEvent<std::string> rewardedVideoClicked;
    AdNetworkEvent<> rewardedVideoClosed;
    AdNetworkEvent<bool> rewardedVideoAvailabilityChanged;
    AdNetworkEvent<> rewardedVideoStarted;
    AdNetworkEvent<> rewardedVideoEnded;
    AdNetworkEvent<std::string> rewardedVideoRewarded;
    AdNetworkEvent<std::string> rewardedVideoShowFailed;

    AdNetworkEvent<> interstitialReady;
    AdNetworkEvent<std::string> interstitialLoadFailed;
    AdNetworkEvent<> interstitialShowSucceeded;
    AdNetworkEvent<std::string> interstitialShowFailed;
    AdNetworkEvent<> interstitialClicked;
    AdNetworkEvent<> interstitialOpened;
    AdNetworkEvent<> interstitialClosed;

    AdNetworkEvent<> bannerLoaded;
    AdNetworkEvent<std::string> bannerLoadFailed;
    AdNetworkEvent<> bannerClicked;
    AdNetworkEvent<> bannerScreenPresented;
    AdNetworkEvent<> bannerScreenDismissed;

    AdNetworkEvent<std::optional<AdImpressionData>> impressionData;
};

// The advertising network of this build, in the place an ad-mediation service would take: a
// stand-in that really plays its ads inside the game, the same in a window and in headless
// runs. It starts with an application key, answers whether a rewarded video is available
// (it keeps one loaded by itself) and whether an interstitial has been loaded, shows them
// as a full-screen view that counts down in real time and then offers a close button (a
// Skip button leaves a video early, without its reward), and keeps a bottom banner strip.
// It reports everything as events, delivered on the main loop at the network's next
// update, never from inside the call that caused them. Every request is filled unless the
// network is told it has no fill (the setting below, or SetNoFill), which is how tests and
// scripted runs see the game without ads, or it tracks the network state and the device
// is offline.
class SimulatedAdNetwork : public BehaviourCore {
  public:
    // Settings key: a non-zero number starts the network without fill.
    static constexpr const char* kNoFillSetting = "ads_simulated_no_fill";
    // How long an ad plays before it can be closed, in real seconds.
    static constexpr int kAdSeconds = 5;
    static constexpr size_t kAppKeyLength = 8;
    static constexpr const char* kBannerName = "SimulatedBanner";
    // The network's name in impression data.
    static constexpr const char* kNetworkName = "SimulatedAdNetwork";
    // The placement every rewarded video is shown for.
    static constexpr const char* kPlacement = "DefaultRewardedVideo";

    SimulatedAdNetworkEvents events;

    // Starts the network; a key that is not 8 letters or digits is refused (logged), and the
    // network then fills nothing. Starting again with the same key changes nothing.
    void Init(const std::string& appKey);
    bool IsInitialised() const { return initialised_; }
    // Every event delivered is written to the debug log.
    void SetAdaptersDebug(bool enabled) { adaptersDebug_ = enabled; }
    // Logs whether the network is ready to serve this game.
    void ValidateIntegration() const;
    // While tracked, an offline device gets no ads.
    void ShouldTrackNetworkState(bool track) { trackNetworkState_ = track; }
    // The identifier advertisers know this device by: the installation's own device id.
    std::string AdvertiserId() const;

    void SetNoFill(bool noFill);
    bool HasFill() const;
    // An ad is on screen; no other shows until it has closed.
    bool IsShowing() const { return static_cast<bool>(view_); }
    // The ad on screen, or nullptr.
    SimulatedAdView* ShowingView() const;

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();
    bool IsInterstitialReady() const;
    // A load already under way or an interstitial already loaded makes this a no-op.
    void LoadInterstitial();
    void ShowInterstitial();

    void LoadBanner();
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShown() const;

    void Awake() override;
    void Update() override;

  private:
    enum class Interstitial { None, Loading, Ready };

    bool CanFill() const { return initialised_ && HasFill(); }
    std::string NoFillReason() const;
    void Post(const char* name, std::function<void()> deliver);
    void DeliverPosted();
    void AnnounceVideoAvailability();
    void FinishInterstitialLoad();
    void PostImpression(const char* adUnit, const char* instanceName, double revenue);
    void OnVideoClosed(bool playedToEnd);
    void OnInterstitialClosed();
    void BuildBanner();

    bool initialised_ = false;
    std::string appKey_;
    bool adaptersDebug_ = false;
    bool trackNetworkState_ = false;
    bool noFill_ = false;
    bool videoAvailableAnnounced_ = false;
    Interstitial interstitial_ = Interstitial::None;
    std::vector<std::pair<const char*, std::function<void()>>> posted_;
    eng::NodeLink view_;
    eng::NodeLink banner_;
};

}  // namespace sproutwar
