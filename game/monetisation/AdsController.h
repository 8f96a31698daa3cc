#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/NodeLink.h"
#include "game/monetisation/AdsData.h"
#include "game/monetisation/IAdsInterface.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The interstitial rules kept with the chain. Only the cool-down takes part in a decision;
// the thresholds are kept for the ad policy to read.
struct AdsFullCondition {
    int chapter = 1;
    int level = 13;
    int pauseThreshold = 5;
    int failThreshold = 5;
    int winThreshold = 3;
    int giveUpThreshold = 1;
    float adsCooldown = 0.0f;  // minimum game-time seconds between two interstitial attempts
};

// One provider of the chain, with its node so a provider removed from the scene is skipped
// rather than called.
struct AdsProvider {
    IAdsInterface* ads = nullptr;
    eng::NodeLink node;
};

// The one way ads reach the screen: it owns the ordered chain of ad providers found on its
// child nodes and shows each request with the first provider that is ready, keeps the
// interstitial cool-down, and keeps per-name ad quotas in "ads_data.dat" for the ad policy.
// The first controller to wake stays; any later one removes itself.
class AdsController : public BehaviourCore {
  public:
    // The live controller, or nullptr when none has woken.
    static AdsController* Instance();

    std::vector<AdsProvider> adsController;
    AdsFullCondition adsFullCondition;
    float adsFullTimestamp = 0.0f;  // game time of the last interstitial attempt
    int adsFullConditionWinCount = 0;
    int adsFullConditionFailCount = 0;
    int adsFullConditionPauseCount = 0;
    int adsFullConditionGiveUpCount = 0;
    std::vector<AdsSetting> adsSettings{AdsSetting{}};
    AdsDataCollection adsDataCollection;
    std::filesystem::path dataPath;
    std::string KEY;
    // Ads removed for this run by a video; like the controller, it lasts until the game ends.
    bool TempRemoveAds = false;

    // The ad policy's before-show step, run just after a provider has started an ad.
    std::function<void()> onBeforeShowAds;

    bool IsRewardVideoAdsReady();
    // Shows the first ready provider's rewarded video; nothing when none is ready.
    void ShowVideoReward(std::function<void()> onUserEarnedReward,
                         std::function<void()> onAdClosed);
    // Shows the first ready provider's interstitial, unless the last attempt lies within the
    // cool-down. Every call counts as an attempt.
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void LoadBanner();

    // Per-name quotas. A name without a setting is never allowed and logged.
    bool CanShowAds(const std::string& adsName);
    void OnWatchAdsCompleted(const std::string& adsName);
    void ResetAdsCount(const std::string& adsName);
    // What is left of the name's cool-down, in whole minutes and in whole seconds, at least 1.
    int GetAdsCooldown(const std::string& adsName);
    int GetAdsCooldownSecond(const std::string& adsName);
    const AdsSetting* GetAdsSettingByName(const std::string& name) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void TakeProviders();
    void LoadAdsData();
    void SaveAdsData();
    // The live providers in chain order.
    std::vector<AdsProvider> LiveProviders() const;
    static std::string ProviderName(const AdsProvider& provider);
    // The quota entry and setting of a name; false (logged) when the name has no setting.
    bool FindQuota(const std::string& adsName, AdsData*& data, const AdsSetting*& setting);
    double RemainingCooldownSeconds(const std::string& adsName);
    void RunBeforeShowAds();
};

}  // namespace sproutwar
