/*
 * Keeps a list of house ad campaigns, downloads their files and shows them as interstitials and
 * rewarded videos. After a delay the refresh loads the cached list, then asks the server for a new
 * one, which replaces it and queues the missing files for download one after another. Offers are
 * worked out from the list, the file cache and the set of refused campaigns at each question, so a
 * campaign appears as soon as its last file is stored. Closing a view brings the banner back and
 * runs the after-ad step, while views and clicks are reported to the server.
 */
#include "game/monetisation/OrvoAdsController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/core/SaveFileCodec.h"
#include "game/monetisation/AdsDataFile.h"
#include "game/monetisation/OrvoInterstitialAds.h"
#include "game/monetisation/OrvoVideoAds.h"
#include "game/online/WebApi.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpTypes.h"
#include "platform/IHttpClient.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// Added on top of a body's own limit: a picture's 2 MiB becomes 2162688 bytes for the response.
// HouseAdsCache::Store still holds the body to the exact limit.
constexpr std::size_t kHeaderRoom = 64 * 1024;

bool IsWebPage(const std::string& url) {
    // The match is case-sensitive and wants the scheme at the very start; other schemes are not
    // opened.
    return url.starts_with("https://") || url.starts_with("http://");
}

// The campaign server's address of `path`: its own setting, else the web API's address.
std::string CampaignUrl(std::string_view path) {
    const plat::Settings* settings = GameContext::Get().settings;
    std::string base =
        settings ? settings->GetString(OrvoAdsController::kCampaignUrlSetting, "") : "";
    if (base.empty()) return WebApiUrl(path);
    while (base.ends_with('/')) base.pop_back();
    // `path` brings its own leading slash, which is why the base has lost its trailing ones.
    return base + std::string(path);
}

bool SameCampaign(const AdsCampaign& a, const AdsCampaign& b) {
    // The time is part of the match, so a campaign sent again under the same id with a new time
    // counts as new and its files are fetched again.
    return a.id == b.id && a.time == b.time;
}

// A GET whose address came from outside: bounded in size and never redirected elsewhere.
plat::HttpRequest BoundedGet(plat::HttpRequest request, std::size_t maxBytes) {
    request.limits.maxResponseBytes = maxBytes + kHeaderRoom;
    request.limits.followRedirects = false;
    return request;
}

}  // namespace

OrvoAdsController* OrvoAdsController::Instance() {
    OrvoAdsController* ads = ServiceRegistry::Current().Find<OrvoAdsController>();
    // An instance whose node is being destroyed counts as none, so a new controller can take its
    // place.
    return ads && !ads->node()->IsDestroyed() ? ads : nullptr;
}

void OrvoAdsController::Awake() {
    // Only one controller stays: a second one destroys its own node and leaves before it registers
    // or sets anything up.
    if (OrvoAdsController* live = Instance()) {
        if (live != this) node()->Destroy();
        return;
    }
    ServiceRegistry::Current().Provide<OrvoAdsController>(this, node()->Life());
    const GameContext& context = GameContext::Get();
    appKey = WebApiAppId();
    dataPath = context.dataFolder / kFileName;
    cache_ = HouseAdsCache(context.dataFolder);
    const std::string configured =
        context.settings ? context.settings->GetString(kKeySetting, std::string(kDefaultKey))
                         : std::string(kDefaultKey);
    KEY = AdsDataFile::UsableKey(configured);
}

void OrvoAdsController::Start() {
    // A duplicate that is on its way out must not start a second refresh.
    if (Instance() == this) StartRoutine(IRefresh());
}

void OrvoAdsController::OnDestroy() {
    // Only the registered controller clears the entry; a duplicate being destroyed must leave the
    // live one registered.
    if (ServiceRegistry::Current().Find<OrvoAdsController>() == this)
        ServiceRegistry::Current().Provide<OrvoAdsController>(nullptr, {});
}

eng::Routine OrvoAdsController::IRefresh() {
    co_await eng::WaitGame(kStartDelaySeconds);
    // The cached list must be in place before the request: it serves if the server fails, and
    // OnCampaignList compares the new list with it.
    LoadCache();
    FetchCampaigns();
}

void OrvoAdsController::LoadCache() {
    std::optional<std::string> bytes = plat::ReadFileBytes(dataPath);
    if (!bytes) {
        eng::Log("House ads: no cached campaigns yet");
        return;
    }
    std::string error;
    // SaveCache writes with the same transform and KEY, so the two calls must change together.
    std::optional<AdsCampaignCollection> cached =
        AdsCampaignCodec::Parse(XorTransform(*bytes, KEY), error);
    if (!cached) {
        eng::LogWarning("House ads: the cached campaigns are damaged (" + error +
                        "); starting with none");
        return;
    }
    campaigns = std::move(*cached);
}

void OrvoAdsController::SaveCache() const {
    std::string error;
    // If the write fails, only the copy for the next run suffers; the list in memory stays in use.
    if (!plat::WriteFileAtomic(dataPath, XorTransform(AdsCampaignCodec::Dump(campaigns), KEY),
                               &error))
        eng::LogWarning("House ads: the campaign list was not cached: " + error);
}

bool OrvoAdsController::Online() const {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    // Without a reachability service the device counts as online, but never without an HTTP
    // client. ReportStatus relies on that before it uses the client.
    return GameContext::Get().http && (!reachability || reachability->NetworkAvailable());
}

void OrvoAdsController::FetchCampaigns() {
    const std::string url = CampaignUrl("/api/camp/get");
    plat::IHttpClient* http = GameContext::Get().http;
    if (url.empty() || !http) {
        eng::Log("House ads: no web API configured; the cached campaigns stay in force");
        // Marks the refresh as finished. The paths for a failed or unusable list and for an empty
        // queue do the same.
        refreshDone_ = true;
        return;
    }
    plat::HttpRequest request =
        BoundedGet(plat::MakeGetRequest(url, {{"appId", appKey}, {"os", WebApiOs()}}),
                   AdsCampaignCodec::kMaxListBytes);
    // The answer may come after this node is destroyed, so the callback tests the link before it
    // touches `this`.
    eng::NodeLink self = node();
    http->Send(std::move(request), [this, self](const plat::HttpResponse& response) {
        if (self) OnCampaignList(response);
    });
}

void OrvoAdsController::OnCampaignList(const plat::HttpResponse& response) {
    // The list in memory is left as it was, so the cached campaigns go on being offered.
    if (!response.ok) {
        eng::LogWarning("House ads: the campaign list did not arrive: " + response.error);
        refreshDone_ = true;
        return;
    }
    std::string error;
    std::optional<AdsCampaignCollection> list = AdsCampaignCodec::Parse(response.body, error);
    if (!list) {
        eng::LogWarning("House ads: the campaign list is unusable (" + error +
                        "); the cached campaigns stay in force");
        refreshDone_ = true;
        return;
    }
    for (const AdsCampaign& campaign : list->result) {
        // Compared with the old list, so this loop must run before the new one replaces it below.
        const bool known =
            std::any_of(campaigns.result.begin(), campaigns.result.end(),
                        [&](const AdsCampaign& cached) { return SameCampaign(cached, campaign); });
        // Skipped only when the campaign is unchanged and complete. If one of its three files is
        // missing, all three are queued again.
        if (known && cache_.HasAll(campaign)) continue;
        for (const AdsElement& element : campaign.arrImages)
            downloads_.push_back({element, campaign.id});
    }
    campaigns = std::move(*list);
    // Saved before the downloads. If the run ends halfway, the next one finds the campaign known
    // but incomplete and queues its files again.
    SaveCache();
    DownloadNext();
}

void OrvoAdsController::DownloadNext() {
    plat::IHttpClient* http = GameContext::Get().http;
    // Also where the chain ends: each answer calls this method again until the queue is empty.
    if (downloads_.empty() || !http) {
        refreshDone_ = true;
        return;
    }
    Download next = std::move(downloads_.front());
    downloads_.pop_front();
    // One failed file already rules the campaign out, so its remaining files are not fetched.
    if (refusedCampaigns_.count(next.campaignId)) return DownloadNext();
    plat::HttpRequest request = BoundedGet(plat::MakeGetRequest(next.element.url),
                                           HouseAdsCache::MaxBytes(next.element.type));
    // As with the list, the answer may outlive the node. `next` is copied into the callback
    // because the local is gone by then.
    eng::NodeLink self = node();
    http->Send(std::move(request), [this, self, next](const plat::HttpResponse& response) {
        if (!self) return;
        // Must come before DownloadNext, which reads the refusal this may record.
        OnDownloaded(next.element, next.campaignId, response);
        DownloadNext();
    });
}

void OrvoAdsController::OnDownloaded(const AdsElement& element, const std::string& campaignId,
                                     const plat::HttpResponse& response) {
    std::string error = response.ok ? "" : response.error;
    // Two failures reach the insert at the end, a file the cache rejects and one that did not
    // arrive; a stored file returns before it.
    if (response.ok && !cache_.Store(element, response.body, error)) {
        eng::LogWarning("Fail to cache ads " + error);
    } else if (!response.ok) {
        eng::LogWarning("House ads: a file of campaign " + campaignId +
                        " did not download: " + error);
    } else {
        return;
    }
    // The campaign is refused as a whole: AvailableElements leaves it out even when older copies
    // of its files are still in the cache.
    refusedCampaigns_.insert(campaignId);
}

std::vector<AdsElement> OrvoAdsController::AvailableElements(
    std::initializer_list<std::string_view> types) const {
    std::vector<AdsElement> available;
    for (const AdsCampaign& campaign : campaigns.result) {
        // HasAll looks on the disk for each file, so a campaign with one file missing offers none
        // of its elements.
        if (refusedCampaigns_.count(campaign.id) || !cache_.HasAll(campaign)) continue;
        for (const AdsElement& element : campaign.arrImages) {
            if (std::find(types.begin(), types.end(), element.type) == types.end()) continue;
            // Works on a copy, as the link and id come from the campaign; ReportStatus later sends
            // this id as the campaign's. The file is still found, because its name depends only on
            // type and URL.
            AdsElement picked = element;
            picked.targetUrl = campaign.targetUrl;
            picked.id = campaign.id;
            available.push_back(std::move(picked));
        }
    }
    return available;
}

// The result points into the caller's vector, so it must be copied if it is to outlive that
// vector.
const AdsElement* OrvoAdsController::Pick(std::vector<AdsElement>& elements) const {
    if (elements.empty()) return nullptr;
    std::mt19937* random = GameContext::Get().random;
    // Both bounds are inclusive. The empty check above keeps size - 1 from wrapping round.
    std::uniform_int_distribution<std::size_t> index(0, elements.size() - 1);
    // Without a random generator the first element is taken.
    return &elements[random ? index(*random) : 0];
}

std::optional<AdsElement> OrvoAdsController::PickAvailable(
    std::initializer_list<std::string_view> types) const {
    std::vector<AdsElement> elements = AvailableElements(types);
    const AdsElement* element = Pick(elements);
    return element ? std::optional<AdsElement>(*element) : std::nullopt;
}

bool OrvoAdsController::IsInterstitialAdsReady() {
    return !IsShowing() &&
           !AvailableElements({ads_type::kLandscapePicture, ads_type::kVerticalPicture}).empty();
}

bool OrvoAdsController::IsVideoRewardAdsReady() {
    // Offline, a video is offered only while the run's single allowance is unused.
    if (IsShowing() || (!Online() && !canShowRewardOffline)) return false;
    return !AvailableElements({ads_type::kLandscapeVideo, ads_type::kVerticalVideo}).empty();
}

void OrvoAdsController::ShowInterstitial() {
    std::vector<AdsElement> elements =
        AvailableElements({ads_type::kLandscapePicture, ads_type::kVerticalPicture});
    // Checked again here, since a caller may show without asking for readiness; a second view
    // never opens over the first.
    const AdsElement* element = IsShowing() ? nullptr : Pick(elements);
    if (!element) {
        eng::LogWarning("House ads: no interstitial to show");
        return;
    }
    // Copied because the callbacks below run long after `elements` is gone.
    const AdsElement shown = *element;
    view_ = OrvoInterstitialAds::Open(
                *node(), shown, cache_.FileOf(shown), [this, shown] { OpenTarget(shown); },
                [this] {
                    // The banner and the after-ad step come first, then the listener for the
                    // close.
                    OnViewClosed();
                    if (onInterstitialClosed) onInterstitialClosed();
                })
                ->node();
    ReportStatus(shown, kActShown);
    if (onHideBanner) onHideBanner();
}

void OrvoAdsController::ShowVideoAds(std::function<void()> onUserEarnedReward,
                                     std::function<void()> onAdClosed) {
    const bool offline = !Online();
    // On this return and the next one neither callback runs, so a caller must not wait for
    // onAdClosed.
    if (offline && !canShowRewardOffline) {
        eng::Log("House ads: the offline video of this run was already shown");
        return;
    }
    std::vector<AdsElement> elements =
        AvailableElements({ads_type::kLandscapeVideo, ads_type::kVerticalVideo});
    const AdsElement* element = IsShowing() ? nullptr : Pick(elements);
    if (!element) {
        eng::LogWarning("House ads: no rewarded video to show");
        return;
    }
    // Only a video actually shown uses up the run's offline allowance.
    if (offline) canShowRewardOffline = false;
    const AdsElement shown = *element;
    // Shared by both endings. The reward handler below holds its own copy and runs it after the
    // reward, so an earned video needs no separate close call; running both handlers would repeat
    // the closing steps.
    auto closed = [this, onAdClosed = std::move(onAdClosed)] {
        OnViewClosed();
        if (onAdClosed) onAdClosed();
    };
    auto rewarded = [onUserEarnedReward = std::move(onUserEarnedReward), closed] {
        if (onUserEarnedReward) onUserEarnedReward();
        closed();
    };
    view_ =
        OrvoVideoAds::Open(*node(), shown, cache_.FileOf(shown), closed, rewarded, [this, shown] {
            OpenTarget(shown);
        })->node();
    ReportStatus(shown, kActShown);
    if (onHideBanner) onHideBanner();
}

void OrvoAdsController::OnViewClosed() {
    if (onShowBanner) onShowBanner();
    if (onAfterShowAds) onAfterShowAds();
}

void OrvoAdsController::OpenTarget(const AdsElement& element) {
    if (!IsWebPage(element.targetUrl)) {
        eng::LogWarning("House ads: campaign " + element.id + " leads to no web page");
        return;
    }
    // A click is noted only if the link really opened. It is reported when the game comes back to
    // the front, in OnApplicationPause.
    if (openLink && openLink(element.targetUrl)) unreportedClicks_.push_back(element);
}

void OrvoAdsController::OnApplicationPause(bool paused) {
    if (paused) return;
    std::vector<AdsElement> clicks = std::move(unreportedClicks_);
    // A moved-from vector has no specified content, so it is emptied by hand; each click is then
    // reported at one return only.
    unreportedClicks_.clear();
    for (const AdsElement& element : clicks) ReportStatus(element, kActClicked);
}

void OrvoAdsController::ReportStatus(const AdsElement& element, int act) {
    const GameContext& context = GameContext::Get();
    const std::string url = CampaignUrl("/api/camp/update");
    // A report that cannot be sent now is dropped, not kept for later.
    if (url.empty() || !context.device || !Online()) return;
    // The elements passed in come from AvailableElements, so their type is one of the ads_type
    // constants; std::stoi would throw on text that is no number.
    const nlohmann::json status = {{"appId", appKey},      {"deviceId", context.device->DeviceId()},
                                   {"campId", element.id}, {"os", WebApiOs() == "1" ? 1 : 2},
                                   {"act", act},           {"type", std::stoi(element.type)}};
    // The callback captures nothing, so it may run after this controller is gone.
    context.http->Send(plat::MakeJsonPostRequest(url, status.dump()),
                       [](const plat::HttpResponse& response) {
                           eng::Log("House ads: Status Code: " + std::to_string(response.status));
                       });
}

// House ad files arrive only through the refresh, so the chain's load requests have nothing to do
// here and are logged as errors.
void OrvoAdsController::Unsupported(const char* operation) {
    eng::LogError(std::string("House ads: ") + operation +
                  " is not supported; the house ads must not stand first in the ad chain");
}

void OrvoAdsController::LoadRewardedVideo() {
    Unsupported("LoadRewardedVideo");
}

void OrvoAdsController::LoadInterstitial() {
    Unsupported("LoadInterstitial");
}

void OrvoAdsController::LoadBanner() {
    Unsupported("LoadBanner");
}

}  // namespace sproutwar
