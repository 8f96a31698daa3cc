#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "game/core/AdPolicy.h"
#include "game/tools/SingletonCore.h"

namespace sproutwar {

// The game's ad policy over the ad chain: when an interstitial may show (a cool-down that is
// shorter for players who never paid, once they are past the early stages), the rewarded
// video whose reward is paid only for a video watched to its end, the tidy-up after every
// ad, the periodic offer to remove ads, and the banner. Ads the player removed (bought, or
// earned for this run) stop interstitials and the banner; rewarded videos stay available.
class AdsManager : public SingletonCore<AdsManager>, public AdPolicy {
  public:
    // Seconds left of the interstitial cool-down; no interstitial while above 0.
    int TimeShowAd = 0;
    // Ads are off until the application restarts.
    bool TempRemoveAds = false;
    // Open the remove-ads offer when the next interstitial closes.
    bool ShowRemoveAds = false;
    // A rewarded video is on screen: time away from the game now is the video's, which the
    // next offline settlement does not pay for.
    bool ShowReward = false;

    static constexpr const char* kBannerLoadLog = "load quảng cáo Banner";
    static constexpr const char* kBannerShowLog = "Show quảng cáo banner";
    static constexpr double kAfterAdSeconds = 0.1;

    // The interstitial cool-down for this player now, in whole seconds.
    int TimeShowPer() const;
    bool HaveInternet() const;
    bool AdsRemoved() const;

    // Whether the chain has a rewarded video ready.
    bool IsReady() const;
    // Shows a rewarded video with the game clock stopped and returns true; `action` runs
    // once, only when the video was watched to its end; `notWatched` runs when the video
    // closed without its reward. Without a video ready, nothing runs and it returns false.
    bool ShowRewardVideo(std::function<void()> action, std::function<void()> notWatched = nullptr);

    // The interstitial gate every opportunity goes through.
    void ShowInterstitialAds() override;
    int InterstitialCooldownLeft() const override { return TimeShowAd; }
    // A claim on a settlement panel offers an interstitial when the player claimed by hand
    // (not the automatic claim) and the stage is far enough.
    void OfferClaimInterstitial(bool claimedByAction);
    // Asks the chain for an interstitial now, without the policy's checks.
    void ShowInterstitial();

    // Run by the chain just after an ad of either kind has started.
    void BeforeShowAds();
    // Run when an ad has closed or paid its reward: a moment later the panels open decide
    // whether the game clock stays stopped, and sound comes back as the player set it.
    void AfterShowAds();
    // The sound back as the player set it, and the interstitial cool-down started again:
    // each once per ad, whichever of the after-ad step and the network's listener comes
    // first.
    void RestoreSoundAfterAd();
    void RestartCoolDownAfterAd();

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    // Brings the banner back after a full-screen ad that hid it, unless ads are off or the
    // first tutorial still runs.
    void RestoreBanner();
    // The player bought ad removal: it is kept in the record and the banner goes.
    void RemoveAdsPermanently();
    // The player earned a run without ads.
    void RemoveAdsForThisRun();

  protected:
    void AwakeService() override;
    void Start() override;

  private:
    eng::Routine ICountDown();
    eng::Routine IAfterShowAds();
    void CountInterstitialAttempt();
    void StopForAd();

    eng::RoutineHandle countDown_;
    eng::RoutineHandle afterShowAds;
    // What the ad now ending has had done already.
    bool soundRestored_ = false;
    bool coolDownRestarted_ = false;
};

}  // namespace sproutwar
