/*
 * Creates the ad components on one node and its children, then joins them with callbacks. The
 * order of creation matters: AdsController collects providers in child order and gives an ad to
 * the first one that is ready, so the mediation source has to be created before the house ads.
 */
#include "game/monetisation/AdsChain.h"

#include "engine/Node.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/MediationAdListener.h"
#include "game/monetisation/MediationAdSource.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/monetisation/SimulatedAdNetwork.h"

namespace sproutwar {

AdsController* BuildAdsChain(eng::Node& parent) {
    eng::Node* chain = parent.CreateChild("AdsController");
    auto* network = chain->CreateChild("SimulatedAdNetwork")->AddComponent<SimulatedAdNetwork>();
    auto* source = chain->CreateChild("MediationAdSource")->AddComponent<MediationAdSource>();
    auto* house = chain->CreateChild("OrvoAdsController")->AddComponent<OrvoAdsController>();
    auto* listener = chain->CreateChild("MediationAdListener")->AddComponent<MediationAdListener>();
    auto* controller = chain->AddComponent<AdsController>();
    auto* manager = chain->AddComponent<AdsManager>();
    // The source and the listener are attached to the same network, so both deal with the same
    // ads.
    source->Attach(*network);
    listener->Attach(*network);
    // All of them live and go with the chain's node.
    controller->onBeforeShowAds = [manager] { manager->BeforeShowAds(); };
    house->onAfterShowAds = [manager] { manager->AfterShowAds(); };
    house->onInterstitialClosed = [listener] { listener->OpenRemoveAdsOfferIfDue(); };
    // Hiding and restoring the banner both go through the manager, which keeps the two requests in
    // one place.
    house->onHideBanner = [manager] { manager->HideBanner(); };
    house->onShowBanner = [manager] { manager->RestoreBanner(); };
    return controller;
}

}  // namespace sproutwar
