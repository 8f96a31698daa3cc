/*
 * Subscribes to the ad network's events and answers them through the ads policy and the HUD. Start
 * finds the network through the node that Attach stored, so Attach must come first; it then starts
 * the network and adds the handlers. The policy and the HUD are looked up anew at each event, and
 * a handler that finds neither simply skips that part.
 */
#include "game/monetisation/MediationAdListener.h"

#include "engine/Log.h"
#include "game/config/Language.h"
#include "game/monetisation/AdsHud.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/MediationAdSource.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

AdsHud* Hud() {
    return ServiceRegistry::Current().Find<AdsHud>();
}

// Null while no AdsManager exists, which the callers take as nothing to do.
AdsManager* Policy() {
    return AdsManager::HasInstance() ? AdsManager::Instance() : nullptr;
}

void RestoreSound() {
    if (AdsManager* ads = Policy()) ads->RestoreSoundAfterAd();
}

void RestartCoolDown() {
    if (AdsManager* ads = Policy()) ads->RestartCoolDownAfterAd();
}

}  // namespace

// Holds the node and not the component, so Network() gives null once the node is gone.
void MediationAdListener::Attach(SimulatedAdNetwork& network) {
    networkNode_ = network.node();
}

SimulatedAdNetwork* MediationAdListener::Network() const {
    return networkNode_ ? networkNode_->GetComponent<SimulatedAdNetwork>() : nullptr;
}

void MediationAdListener::Start() {
    SimulatedAdNetwork* network = Network();
    if (!network) {
        eng::LogError("Mediation ad listener: no ad network to listen to");
        return;
    }
    const plat::Settings* settings = GameContext::Get().settings;
    appKey = settings ? settings->GetString(MediationAdSource::kAppKeySetting,
                                            MediationAdSource::kDefaultAppKey)
                      : MediationAdSource::kDefaultAppKey;
    network->Init(appKey);
    network->ValidateIntegration();
    network->ShouldTrackNetworkState(true);
    SubscribeRewarded(*network);
    SubscribeInterstitial(*network);
    network->LoadInterstitial();
    SubscribeBanner(*network);
    advID = network->AdvertiserId();
}

void MediationAdListener::OnDestroy() {
    // The events are members of the network, so Clear is told whether the network can still be
    // found.
    subscriptions_.Clear(Network() != nullptr);
}

void MediationAdListener::SubscribeRewarded(SimulatedAdNetwork& network) {
    SimulatedAdNetworkEvents& events = network.events;
    subscriptions_.Add(events.rewardedVideoClosed, [this] { OnVideoClosed(); });
    // A video that reports both its end and its close restarts the cool-down at both.
    subscriptions_.Add(events.rewardedVideoEnded, [] { RestartCoolDown(); });
    subscriptions_.Add(events.rewardedVideoAvailabilityChanged, [](bool available) {
        // Only a change to available matters here; losing the video leaves the button as it is.
        if (AdsHud* hud = Hud(); hud && available) hud->RecheckFreeGemButton();
    });
    subscriptions_.Add(events.rewardedVideoShowFailed, [](const std::string& reason) {
        eng::Log("Rewarded video could not be shown: " + reason);
        if (AdsHud* hud = Hud())
            hud->ShowAdNotice(Language::GetFormat(kVideoFailedKey, kVideoFailedNotice));
    });
}

void MediationAdListener::SubscribeInterstitial(SimulatedAdNetwork& network) {
    subscriptions_.Add(network.events.interstitialClosed, [this] { OnInterstitialClosed(); });
}

// Showing the banner once it has loaded is the ad source's part; the listener only puts the
// bottom bar down when there is no banner to make room for.
void MediationAdListener::SubscribeBanner(SimulatedAdNetwork& network) {
    subscriptions_.Add(network.events.bannerLoadFailed, [](const std::string&) {
        if (AdsHud* hud = Hud()) hud->PlaceBottomBar(MediationAdSource::kBarWithoutBanner);
    });
}

void MediationAdListener::OnVideoClosed() {
    RestoreSound();
    RestartCoolDown();
}

void MediationAdListener::OnInterstitialClosed() {
    RestartCoolDown();
    // The next interstitial is asked for at the close, without waiting for the ad source's timed
    // check.
    if (SimulatedAdNetwork* network = Network()) network->LoadInterstitial();
    OpenRemoveAdsOfferIfDue();
    RestoreSound();
}

void MediationAdListener::OpenRemoveAdsOfferIfDue() {
    AdsManager* ads = Policy();
    if (!ads || !ads->ShowRemoveAds) return;
    // Cleared before the HUD is looked up, so the offer is used up even when there is no HUD to
    // open it, and a later close does not open it again.
    ads->ShowRemoveAds = false;
    if (AdsHud* hud = Hud())
        hud->OpenRemoveAdsOffer();
    else
        eng::Log("Ads: the remove-ads offer is due, but no panels are there to show it");
}

}  // namespace sproutwar
