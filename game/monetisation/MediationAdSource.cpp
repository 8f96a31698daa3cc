/*
 * Carries requests from the ad chain to the ad network and brings the network's events back to the
 * caller, the analytics and the ads policy. Attach stores the network's node, Start starts the
 * network and subscribes, and from then on most results arrive as events and not as return values.
 * A rewarded video lives in three members, the two callbacks and videoAfterAdDue_, which
 * ShowVideoAds fills and the reward, close and failure events use up. Update separately keeps an
 * interstitial on hand, and each banner change also moves the HUD's bottom bar.
 */
#include "game/monetisation/MediationAdSource.h"

#include <charconv>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/monetisation/AdsHud.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/online/TrackingController.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// Screens at least this wide for their height get the tablet placement. The next limit is measured
// the other way round, height over width.
constexpr float kTabletWidthPerHeight = 0.6f;
constexpr float kTallHeightPerWidth = 1.8f;

void TrackAttribution(const char* name) {
    BehaviourCore::trc()->TrackAttribution(name, {{"af_quantity", "1"}});
}

// The shortest text that reads back as the same amount, as the analytics expect it.
std::string RevenueText(double revenue) {
    char text[32];
    // 32 characters hold the shortest form of any double, so the conversion cannot run out of room
    // and only the end pointer is needed.
    const auto end = std::to_chars(text, text + sizeof text, revenue).ptr;
    return std::string(text, end);
}

// Without an AdsManager nothing is known to be removed, so this says false; LoadBanner therefore
// tests for the manager itself.
bool AdsRemoved() {
    return AdsManager::HasInstance() && AdsManager::Instance()->AdsRemoved();
}

void RunAfterShowAds() {
    if (AdsManager::HasInstance()) AdsManager::Instance()->AfterShowAds();
}

}  // namespace

void MediationAdSource::Attach(SimulatedAdNetwork& network) {
    networkNode_ = network.node();
}

// Looked up at each use, so a network whose node is gone reads as null, and the methods above it
// then offer nothing.
SimulatedAdNetwork* MediationAdSource::Network() const {
    return networkNode_ ? networkNode_->GetComponent<SimulatedAdNetwork>() : nullptr;
}

float MediationAdSource::BottomBarAnchor(eng::Vec2 screen) {
    // Guards both divisions below against a zero size.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return kBarAboveBanner;
    // The wide test comes first. 1536x2048 gives 0.75 and anchor -20; 1080x2400 gives 0.45, then
    // 2.22 for the tall test, and also -20; 1080x1920 gives 0.56 and 1.78, misses both limits and
    // gets -50.
    if (screen.x / screen.y >= kTabletWidthPerHeight) return kBarAboveBannerTall;
    return screen.y / screen.x >= kTallHeightPerWidth ? kBarAboveBannerTall : kBarAboveBanner;
}

void MediationAdSource::Start() {
    SimulatedAdNetwork* network = Network();
    if (!network) {
        eng::LogError("Mediation ad source: no ad network to speak for; it offers no ads");
        return;
    }
    const plat::Settings* settings = GameContext::Get().settings;
    appKey = settings ? settings->GetString(kAppKeySetting, kDefaultAppKey) : kDefaultAppKey;
    network->Init(appKey);
    Subscribe(*network);
    network->SetAdaptersDebug(true);
    // Starts the interval now, so the first interstitial check comes more than 15 s after the
    // start.
    timeStamp = eng::Engine::Current().Time().time;
}

void MediationAdSource::OnDestroy() {
    // The subscriptions point at events inside the network, so Clear is told whether it is still
    // there.
    subscriptions_.Clear(Network() != nullptr);
}

void MediationAdSource::Subscribe(SimulatedAdNetwork& network) {
    SimulatedAdNetworkEvents& events = network.events;
    subscriptions_.Add(events.rewardedVideoAvailabilityChanged, [](bool available) {
        if (available) TrackAttribution("af_rewarded_api_called");
    });
    subscriptions_.Add(events.rewardedVideoStarted,
                       [] { TrackAttribution("af_rewarded_ad_displayed"); });
    subscriptions_.Add(events.rewardedVideoRewarded,
                       [this](const std::string&) { OnVideoRewarded(); });
    subscriptions_.Add(events.rewardedVideoClosed, [this] { OnVideoGone(); });
    // A video that never played is gone as surely as a closed one.
    subscriptions_.Add(events.rewardedVideoShowFailed,
                       [this](const std::string&) { OnVideoGone(); });

    subscriptions_.Add(events.interstitialReady, [] { TrackAttribution("af_inters_api_called"); });
    subscriptions_.Add(events.interstitialShowSucceeded,
                       [] { TrackAttribution("af_inters_ad_displayed"); });
    subscriptions_.Add(events.interstitialClosed, [this] { OnInterstitialClosed(); });

    subscriptions_.Add(events.impressionData,
                       [this](const std::optional<AdImpressionData>& data) { OnImpression(data); });
    SubscribeBanner(network);
}

void MediationAdSource::SubscribeBanner(SimulatedAdNetwork& network) {
    SimulatedAdNetworkEvents& events = network.events;
    // A load ends in showing: LoadBanner only asks, and the banner goes up from this event.
    subscriptions_.Add(events.bannerLoaded, [this] { ShowBanner(); });
    subscriptions_.Add(events.bannerLoadFailed,
                       [](const std::string&) { eng::Log("Banner Ad Load Failed Event"); });
    subscriptions_.Add(events.bannerClicked, [] { eng::Log("Banner Ad Clicked Event"); });
    subscriptions_.Add(events.bannerScreenPresented,
                       [] { eng::Log("Banner Ad Screen Presented Event"); });
    subscriptions_.Add(events.bannerScreenDismissed,
                       [] { eng::Log("Banner Ad Screen Dismissed Event"); });
}

// An interstitial is kept loaded: the network's answer is asked for now and then, in game
// time, so none is fetched while the game stands still.
void MediationAdSource::Update() {
    const double now = eng::Engine::Current().Time().time;
    // The interval must be exceeded, not just reached: after a check at 30.0 the next runs in the
    // first frame past 45.0.
    if (now - timeStamp <= kInterstitialCheckSeconds) return;
    // Moved on whether or not a load follows, so a network that stays unready is asked once per
    // interval and not every frame.
    timeStamp = now;
    if (!IsInterstitialAdsReady()) LoadInterstitial();
}

bool MediationAdSource::IsVideoRewardAdsReady() {
    SimulatedAdNetwork* network = Network();
    return network && network->IsRewardedVideoAvailable();
}

void MediationAdSource::LoadRewardedVideo() {
    eng::LogError("Mediation ad source: rewarded videos are loaded by the network itself");
}

void MediationAdSource::ShowVideoAds(std::function<void()> reward, std::function<void()> closed) {
    SimulatedAdNetwork* network = Network();
    // Without a network neither callback is stored or called.
    if (!network) return;
    // Everything is set before the network is asked, so an event raised from inside
    // ShowRewardedVideo already finds its callbacks and the due flag.
    onUserEarnedReward = std::move(reward);
    onAdClosed = std::move(closed);
    videoAfterAdDue_ = true;
    network->ShowRewardedVideo();
}

// The caller's grant runs once, whatever the network reports twice.
void MediationAdSource::OnVideoRewarded() {
    std::function<void()> reward = std::move(onUserEarnedReward);
    // A moved-from std::function has no specified content, so the member is emptied by hand; a
    // second reward event then finds nothing to call.
    onUserEarnedReward = nullptr;
    if (reward) reward();
    RunVideoAfterAd();
}

// A video left before its reward still needs the after-ad step, or the game would stay
// stopped and silent.
void MediationAdSource::OnVideoGone() {
    std::function<void()> closed = std::move(onAdClosed);
    // Only the close callback is used up here. The reward callback stays, so a reward reported
    // after the close is still paid.
    onAdClosed = nullptr;
    if (closed) closed();
    RunVideoAfterAd();
}

void MediationAdSource::RunVideoAfterAd() {
    // Reward and close normally both arrive for one video, in either order. The first to come
    // clears the flag and runs the step, and the other returns here.
    if (!videoAfterAdDue_) return;
    videoAfterAdDue_ = false;
    RunAfterShowAds();
}

bool MediationAdSource::IsInterstitialAdsReady() {
    SimulatedAdNetwork* network = Network();
    return network && network->IsInterstitialReady();
}

void MediationAdSource::LoadInterstitial() {
    if (SimulatedAdNetwork* network = Network()) network->LoadInterstitial();
}

void MediationAdSource::ShowInterstitial() {
    if (SimulatedAdNetwork* network = Network()) network->ShowInterstitial();
}

// The game clock was stopped for the ad; the after-ad step stops it again if a panel is
// still open.
void MediationAdSource::OnInterstitialClosed() {
    RunAfterShowAds();
    eng::Engine::Current().SetTimeScale(1.0);
}

void MediationAdSource::OnImpression(const std::optional<AdImpressionData>& data) {
    // The network may report an impression without data; there is then no revenue to track.
    if (!data) return;
    trc()->Track("ad_impression", std::vector<TrackingParameter>{
                                      {"ad_platform", std::string(kAdPlatform)},
                                      {"ad_source", data->adNetwork},
                                      {"ad_unit_name", data->instanceName},
                                      {"ad_format", data->adUnit},
                                      {"currency", std::string("USD")},
                                      {"value", RevenueText(data->revenue)},
                                  });
}

void MediationAdSource::LoadBanner() {
    // No banner is requested until the manager exists, as it alone knows whether the player has
    // removed ads.
    if (!AdsManager::HasInstance() || AdsRemoved()) return;
    if (SimulatedAdNetwork* network = Network()) network->LoadBanner();
}

void MediationAdSource::ShowBanner() {
    SimulatedAdNetwork* network = Network();
    // Asked again here because ads may have been removed between the request and the loaded event.
    if (!network || AdsRemoved()) return;
    network->DisplayBanner();
    // The bar moves only if the network confirms the banner, so it does not make room for one that
    // failed to appear.
    if (network->IsBannerShown()) PlaceBottomBar(BottomBarAnchor(screenSize));
}

void MediationAdSource::HideBanner() {
    if (SimulatedAdNetwork* network = Network()) {
        network->HideBanner();
        network->DestroyBanner();
    }
    // Outside the network check on purpose: the bar goes back even when the network is gone.
    PlaceBottomBar(kBarWithoutBanner);
}

void MediationAdSource::DestroyBanner() {
    if (SimulatedAdNetwork* network = Network()) network->DestroyBanner();
    PlaceBottomBar(kBarWithoutBanner);
}

void MediationAdSource::PlaceBottomBar(float anchorY) {
    if (AdsHud* hud = ServiceRegistry::Current().Find<AdsHud>()) hud->PlaceBottomBar(anchorY);
}

}  // namespace sproutwar
