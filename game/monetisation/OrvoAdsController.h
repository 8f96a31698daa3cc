#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/NodeLink.h"
#include "game/monetisation/AdsCampaign.h"
#include "game/monetisation/HouseAdsCache.h"
#include "game/monetisation/IAdsInterface.h"
#include "game/tools/BehaviourCore.h"

namespace plat {
struct HttpResponse;
}

namespace sproutwar {

// Our own cross-promotion ads, a provider of the ad chain that never stands first: a few
// seconds after it wakes it fetches the campaign list from the web API, keeps it in
// "ads_inhouse_data.dat", downloads the files of new or incomplete campaigns into the house
// ads' cache and offers a campaign once all its files are there. It shows interstitial
// pictures and rewarded videos full screen, reports what was shown and, once the player
// comes back from a link, what was clicked. Without internet it shows at most one rewarded
// video per run, from the cache.
class OrvoAdsController : public BehaviourCore, public IAdsInterface {
  public:
    static constexpr const char* kFileName = "ads_inhouse_data.dat";
    // The key the cache file has always been written with; only the default of the setting.
    static constexpr std::string_view kDefaultKey = "CloverPetalBloom";
    static constexpr const char* kKeySetting = "ads_inhouse_xor_key";
    // The campaign server's base address; without it the web API's address serves.
    static constexpr const char* kCampaignUrlSetting = "campaign_url";
    static constexpr double kStartDelaySeconds = 4.0;
    static constexpr int kActShown = 1;
    static constexpr int kActClicked = 2;

    // The live provider, or nullptr when none has woken.
    static OrvoAdsController* Instance();

    std::string appKey;
    AdsCampaignCollection campaigns;
    std::filesystem::path dataPath;
    std::string KEY;
    bool canShowRewardOffline = true;
    // The ad policy's after-ad step, run when a house ad has closed.
    std::function<void()> onAfterShowAds;
    // Run once an interstitial has closed, after the after-ad step.
    std::function<void()> onInterstitialClosed;
    // The ad policy's banner, out of the way while a full-screen house ad shows.
    std::function<void()> onHideBanner;
    std::function<void()> onShowBanner;
    // How a campaign's page is opened (the game's link opener); false when it was not.
    std::function<bool(const std::string& url)> openLink;

    // The elements of those types whose campaign is wholly cached, over all campaigns in list
    // order, each with its campaign's target and id.
    std::vector<AdsElement> AvailableElements(std::initializer_list<std::string_view> types) const;
    // One of those elements, picked at random with the game's random source.
    std::optional<AdsElement> PickAvailable(std::initializer_list<std::string_view> types) const;
    const HouseAdsCache& Cache() const { return cache_; }
    // The list was fetched and every download it asked for has finished, or the fetch failed.
    bool IsRefreshDone() const { return refreshDone_; }
    bool IsShowing() const { return static_cast<bool>(view_); }

    bool IsVideoRewardAdsReady() override;
    void LoadRewardedVideo() override;
    void ShowVideoAds(std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner() override;

    // A click on a house ad: opens the element's target when it is a web page and reports the
    // click once the player is back.
    void OpenTarget(const AdsElement& element);
    void ReportStatus(const AdsElement& element, int act);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    eng::Routine IRefresh();
    void LoadCache();
    void SaveCache() const;
    void FetchCampaigns();
    void OnCampaignList(const plat::HttpResponse& response);
    void DownloadNext();
    void OnDownloaded(const AdsElement& element, const std::string& campaignId,
                      const plat::HttpResponse& response);
    bool Online() const;
    const AdsElement* Pick(std::vector<AdsElement>& elements) const;
    void OnViewClosed();
    static void Unsupported(const char* operation);

    HouseAdsCache cache_{{}};
    struct Download {
        AdsElement element;
        std::string campaignId;
    };
    std::deque<Download> downloads_;
    // Campaigns of this run with a file that was refused; they are not offered.
    std::set<std::string> refusedCampaigns_;
    std::vector<AdsElement> unreportedClicks_;
    bool refreshDone_ = false;
    eng::NodeLink view_;
};

}  // namespace sproutwar
