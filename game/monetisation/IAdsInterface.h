#pragma once

#include <functional>

namespace sproutwar {

// What every ad provider of the chain offers: rewarded videos, interstitials and a bottom
// banner. The chain asks providers in order and uses the first one that is ready, so a
// provider must answer readiness honestly and never show anything it did not report.
class IAdsInterface {
  public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    // `onUserEarnedReward` runs only once the viewer has earned the reward; `onAdClosed`
    // when the video is gone. Either may be empty.
    virtual void ShowVideoAds(std::function<void()> onUserEarnedReward,
                              std::function<void()> onAdClosed) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadBanner() = 0;
};

}  // namespace sproutwar
