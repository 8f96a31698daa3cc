/*
 * Plays the part of an ad network inside the game, with placeholder ads, made-up revenue and the
 * events that go with them. Init has to accept a key before ads are served. Requests check the
 * fill and change the state at once but report their outcome through Post; Update first notes a
 * change in video availability and then delivers the queue in the order posted. An interstitial
 * goes from None through Loading to Ready and back to None when shown, whereas a rewarded video
 * needs no load call.
 */
#include "game/monetisation/SimulatedAdNetwork.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Hit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LayoutData.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/tools/GameContext.h"
#include "platform/DeviceInfo.h"
#include "platform/Reachability.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// One layer below the full-screen view, so that an open ad is sorted above the banner.
constexpr int kBannerSortLayer = SimulatedAdView::kSortLayer - 1;
constexpr float kScreenBottom = -9.6f;
// The height is what lies between the screen's bottom and kBannerTop: a top at -8.0, for example,
// would give a strip 1.6 high.
constexpr eng::Vec2 kBannerSize{10.8f, LayoutData::kBannerTop - kScreenBottom};

// What one ad of each unit earns, in US dollars: small, plausible amounts.
constexpr double kVideoRevenue = 0.012;
constexpr double kInterstitialRevenue = 0.006;
constexpr double kBannerRevenue = 0.0004;

bool IsValidAppKey(const std::string& key) {
    return key.size() == SimulatedAdNetwork::kAppKeyLength &&
           std::all_of(key.begin(), key.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool DeviceOnline() {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    // Without a reachability service the device counts as online.
    return !reachability || reachability->NetworkAvailable();
}

}  // namespace

void SimulatedAdNetwork::Awake() {
    const plat::Settings* settings = GameContext::Get().settings;
    // Without settings, or without this entry, the network fills. SetNoFill can change the answer
    // later.
    noFill_ = settings && settings->GetInt(kNoFillSetting, 0) != 0;
}

void SimulatedAdNetwork::Init(const std::string& appKey) {
    // The first accepted key stays for good: a repeat with the same key is silent, and another key
    // only earns a warning.
    if (initialised_) {
        if (appKey != appKey_)
            eng::LogWarning("Simulated ad network: already started with another application key");
        return;
    }
    if (!IsValidAppKey(appKey)) {
        eng::LogError("Simulated ad network: the application key must be " +
                      std::to_string(kAppKeyLength) + " letters or digits; no ads are served");
        // initialised_ stays false after a refused key, so a later call with a valid one can still
        // start the network.
        return;
    }
    appKey_ = appKey;
    initialised_ = true;
}

void SimulatedAdNetwork::ValidateIntegration() const {
    if (initialised_)
        eng::Log("Simulated ad network: integration valid, serving ads");
    else
        eng::LogWarning("Simulated ad network: integration not valid, the network is not started");
}

std::string SimulatedAdNetwork::AdvertiserId() const {
    const plat::DeviceInfo* device = GameContext::Get().device;
    return device ? device->DeviceId() : std::string();
}

void SimulatedAdNetwork::SetNoFill(bool noFill) {
    noFill_ = noFill;
    // A network without fill holds nothing loaded either.
    if (noFill_ && interstitial_ == Interstitial::Ready) interstitial_ = Interstitial::None;
}

bool SimulatedAdNetwork::HasFill() const {
    // The connection matters only while trackNetworkState_ is set; otherwise an offline device is
    // still served.
    return !noFill_ && (!trackNetworkState_ || DeviceOnline());
}

std::string SimulatedAdNetwork::NoFillReason() const {
    // Meant for callers that already know there is no fill: the last answer is given without
    // checking the connection.
    if (!initialised_) return "the network is not started";
    if (noFill_) return "no fill";
    return "no connection";
}

SimulatedAdView* SimulatedAdNetwork::ShowingView() const {
    return view_ ? view_->GetComponent<SimulatedAdView>() : nullptr;
}

void SimulatedAdNetwork::Post(const char* name, std::function<void()> deliver) {
    // Only the pointer to the name is kept until delivery, so pass a string literal or something
    // that lives as long.
    posted_.emplace_back(name, std::move(deliver));
}

void SimulatedAdNetwork::Update() {
    // Checked before the delivery, so that a change found now is announced in this same update.
    AnnounceVideoAvailability();
    DeliverPosted();
}

// Handlers may ask for more; what they cause is delivered at the next update.
void SimulatedAdNetwork::DeliverPosted() {
    // The queue is moved out because a handler may call Post during the loop, and growing the
    // vector being walked would invalidate its iterators. The clear() makes sure the moved-from
    // vector is empty.
    std::vector<std::pair<const char*, std::function<void()>>> due = std::move(posted_);
    posted_.clear();
    for (auto& [name, deliver] : due) {
        if (adaptersDebug_) eng::Log(std::string("Simulated ad network event: ") + name);
        deliver();
    }
}

void SimulatedAdNetwork::AnnounceVideoAvailability() {
    const bool available = IsRewardedVideoAvailable();
    // Availability is compared once per update, so a change that reverts between two updates is
    // never announced. Showing an ad of either full-screen kind makes it false until the ad is
    // gone.
    if (available == videoAvailableAnnounced_) return;
    videoAvailableAnnounced_ = available;
    Post("rewarded video availability changed",
         [this, available] { events.rewardedVideoAvailabilityChanged.Raise(available); });
}

// The network keeps a rewarded video loaded by itself whenever it can fill.
bool SimulatedAdNetwork::IsRewardedVideoAvailable() const {
    return CanFill() && !IsShowing();
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        // The reason is worked out now and captured by value, because the state may have changed
        // by the time the event is delivered.
        const std::string reason = IsShowing() ? "another ad is showing" : NoFillReason();
        Post("rewarded video show failed",
             [this, reason] { events.rewardedVideoShowFailed.Raise(reason); });
        return;
    }
    SimulatedAdView* view = SimulatedAdView::Open(*node(), "Rewarded video", kAdSeconds,
                                                  [this](bool played) { OnVideoClosed(played); });
    view->onClicked = [this] {
        Post("rewarded video clicked",
             [this] { events.rewardedVideoClicked.Raise(std::string(kPlacement)); });
    };
    view_ = view->node();
    Post("rewarded video opened", [this] { events.rewardedVideoOpened.Raise(); });
    Post("rewarded video started", [this] { events.rewardedVideoStarted.Raise(); });
    // The impression is posted on opening, so its revenue counts even when the player closes the
    // video early.
    PostImpression("rewarded_video", "simulated_rewarded", kVideoRevenue);
}

void SimulatedAdNetwork::OnVideoClosed(bool playedToEnd) {
    // A video played to its end posts ended, rewarded and closed, in that order, so a listener to
    // the closing already knows about the reward. One cut short posts only closed.
    if (playedToEnd) {
        Post("rewarded video ended", [this] { events.rewardedVideoEnded.Raise(); });
        Post("rewarded video rewarded",
             [this] { events.rewardedVideoRewarded.Raise(std::string(kPlacement)); });
    }
    Post("rewarded video closed", [this] { events.rewardedVideoClosed.Raise(); });
}

bool SimulatedAdNetwork::IsInterstitialReady() const {
    // Being loaded is not enough: a lost connection can make a Ready interstitial unavailable
    // without dropping it, and it counts again once the network can fill.
    return interstitial_ == Interstitial::Ready && CanFill() && !IsShowing();
}

void SimulatedAdNetwork::LoadInterstitial() {
    // A call while one is loading or already loaded does nothing and posts no event, so callers
    // should not wait for a second ready event.
    if (interstitial_ != Interstitial::None) return;
    if (!CanFill()) {
        const std::string reason = NoFillReason();
        Post("interstitial load failed",
             [this, reason] { events.interstitialLoadFailed.Raise(reason); });
        return;
    }
    // The load completes when the queue is next delivered, which calls FinishInterstitialLoad.
    interstitial_ = Interstitial::Loading;
    Post("interstitial load finished", [this] { FinishInterstitialLoad(); });
}

// The fill is decided when the load completes: a network that lost its fill meanwhile fails.
void SimulatedAdNetwork::FinishInterstitialLoad() {
    if (interstitial_ != Interstitial::Loading) return;
    if (!CanFill()) {
        // The state is reset before the event is raised, so a handler can ask for a new load at
        // once. The event is raised directly because this already runs from the queue.
        interstitial_ = Interstitial::None;
        events.interstitialLoadFailed.Raise(NoFillReason());
        return;
    }
    interstitial_ = Interstitial::Ready;
    events.interstitialReady.Raise();
}

void SimulatedAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        const std::string reason = IsShowing() ? "another ad is showing" : "no interstitial loaded";
        Post("interstitial show failed",
             [this, reason] { events.interstitialShowFailed.Raise(reason); });
        return;
    }
    // Used up before the view opens, so the next interstitial can be loaded while this one is
    // still on screen.
    interstitial_ = Interstitial::None;
    // Whether it played to the end is ignored, since an interstitial pays no reward.
    SimulatedAdView* view = SimulatedAdView::Open(*node(), "Interstitial", kAdSeconds,
                                                  [this](bool) { OnInterstitialClosed(); });
    view->onClicked = [this] {
        Post("interstitial clicked", [this] { events.interstitialClicked.Raise(); });
    };
    view_ = view->node();
    Post("interstitial opened", [this] { events.interstitialOpened.Raise(); });
    Post("interstitial show succeeded", [this] { events.interstitialShowSucceeded.Raise(); });
    PostImpression("interstitial", "simulated_interstitial", kInterstitialRevenue);
}

void SimulatedAdNetwork::OnInterstitialClosed() {
    Post("interstitial closed", [this] { events.interstitialClosed.Raise(); });
}

void SimulatedAdNetwork::PostImpression(const char* adUnit, const char* instanceName,
                                        double revenue) {
    // The field order differs from the parameter order: the instance name comes before the ad
    // unit.
    AdImpressionData data{kNetworkName, instanceName, adUnit, revenue};
    Post("impression data", [this, data] { events.impressionData.Raise(data); });
}

bool SimulatedAdNetwork::IsBannerShown() const {
    // A banner under an inactive parent counts as not shown, although its own flag may still be
    // on.
    return banner_ && banner_->ActiveInHierarchy();
}

void SimulatedAdNetwork::LoadBanner() {
    if (!CanFill()) {
        const std::string reason = NoFillReason();
        Post("banner load failed", [this, reason] { events.bannerLoadFailed.Raise(reason); });
        return;
    }
    // The strip is built by the first successful load and reused by later ones. It stays hidden
    // until DisplayBanner.
    if (!banner_) BuildBanner();
    Post("banner loaded", [this] { events.bannerLoaded.Raise(); });
}

void SimulatedAdNetwork::DisplayBanner() {
    // Does nothing before a banner is loaded or while it is already on. Each change from hidden to
    // shown posts a new impression, so showing, hiding and showing again earns 2 x 0.0004 =
    // 0.0008.
    if (!banner_ || banner_->ActiveSelf()) return;
    banner_->SetActive(true);
    PostImpression("banner", "simulated_banner", kBannerRevenue);
}

void SimulatedAdNetwork::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

void SimulatedAdNetwork::DestroyBanner() {
    if (banner_) banner_->Destroy();
}

// A press on the strip opens the advertiser's page, which the stand-in has not got: the page
// is presented and dismissed at once, and the player never leaves the game.
void SimulatedAdNetwork::BuildBanner() {
    eng::Node* banner = node()->CreateChild(kBannerName);
    // Half the height above the screen's bottom puts the strip's lower edge exactly on it.
    banner->SetWorldPosition({0, kScreenBottom + kBannerSize.y * 0.5f});
    banner->size = kBannerSize;
    banner->overrideSorting = true;
    banner->sortLayer = kBannerSortLayer;
    auto* plate = banner->AddComponent<eng::Image>();
    plate->color = {250, 246, 226, 255};
    plate->cornerRadius = 0.0f;
    banner->AddComponent<eng::Hit>()->onClick = [this](const eng::PointerEvent&) {
        // The three events share one queue, so listeners get the click, the page opening and its
        // dismissal in that order.
        Post("banner clicked", [this] { events.bannerClicked.Raise(); });
        Post("banner screen presented", [this] { events.bannerScreenPresented.Raise(); });
        Post("banner screen dismissed", [this] { events.bannerScreenDismissed.Raise(); });
    };
    eng::Node* label = banner->CreateChild("Label");
    label->localPosition = {0, -0.15f};
    // The label is inset from the strip: 10.8 - 0.8 leaves it 10.0 wide.
    label->size = kBannerSize - eng::Vec2{0.8f, 0.3f};
    auto* text = label->AddComponent<eng::Text>("Simulated banner ad", 0.45f);
    text->color = {40, 60, 40, 255};
    banner->SetActive(false);
    banner_ = banner;
}

}  // namespace sproutwar
