#pragma once

#include <functional>

#include "engine/ui/NodeLink.h"
#include "game/monetisation/IAdsInterface.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

class SimulatedAdView;

// The advertising network of this build, first in the ad chain: a stand-in that really plays
// its ads inside the game, the same in a window and in headless runs. A rewarded video or an
// interstitial is a full-screen view that counts down in real time and then offers a close
// button; closing a rewarded video pays the reward, then the ad is reported closed, while
// skipping it before its end pays nothing. The
// bottom banner is a strip across the screen. Every request is filled at once unless the
// network is told it has no fill (the setting below, or SetNoFill), which is how tests and
// scripted runs see the game without ads.
class SimulatedAdNetwork : public BehaviourCore, public IAdsInterface {
  public:
    // Settings key: a non-zero number starts the network without fill.
    static constexpr const char* kNoFillSetting = "ads_simulated_no_fill";
    // How long an ad plays before it can be closed, in real seconds.
    static constexpr int kAdSeconds = 5;
    static constexpr const char* kBannerName = "SimulatedBanner";

    // The ad policy's after-ad step: run once a rewarded video has paid its reward and once
    // an interstitial has closed.
    std::function<void()> onAfterShowAds;
    // Run once an interstitial has closed, after the after-ad step.
    std::function<void()> onInterstitialClosed;

    void SetNoFill(bool noFill) { noFill_ = noFill; }
    bool HasFill() const { return !noFill_; }
    // An ad is on screen; no other is ready until it has closed.
    bool IsShowing() const { return static_cast<bool>(view_); }
    bool IsBannerShown() const;
    // The ad on screen, or nullptr.
    SimulatedAdView* ShowingView() const;

    bool IsVideoRewardAdsReady() override;
    // Fill is immediate, so there is nothing to fetch ahead of a show.
    void LoadRewardedVideo() override {}
    void ShowVideoAds(std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    // Fill is immediate, so there is nothing to fetch ahead of a show.
    void LoadInterstitial() override {}
    void ShowInterstitial() override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner() override;

    void Awake() override;

  private:
    bool CanFill() const { return HasFill() && !IsShowing(); }
    void OnVideoClosed(bool playedToEnd, const std::function<void()>& onUserEarnedReward,
                       const std::function<void()>& onAdClosed);
    void OnInterstitialClosed();
    void BuildBanner();

    bool noFill_ = false;
    eng::NodeLink view_;
    eng::NodeLink banner_;
};

}  // namespace sproutwar
