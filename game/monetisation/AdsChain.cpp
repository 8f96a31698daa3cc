#include "game/monetisation/AdsChain.h"

#include "engine/Node.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/monetisation/SimulatedAdNetwork.h"

namespace sproutwar {

AdsController* BuildAdsChain(eng::Node& parent) {
    eng::Node* chain = parent.CreateChild("AdsController");
    auto* network = chain->CreateChild("SimulatedAdNetwork")->AddComponent<SimulatedAdNetwork>();
    auto* house = chain->CreateChild("OrvoAdsController")->AddComponent<OrvoAdsController>();
    auto* controller = chain->AddComponent<AdsController>();
    auto* manager = chain->AddComponent<AdsManager>();
    // All of them live and go with the chain's node.
    controller->onBeforeShowAds = [manager] { manager->BeforeShowAds(); };
    network->onAfterShowAds = [manager] { manager->AfterShowAds(); };
    network->onInterstitialClosed = [manager] { manager->OnInterstitialClosed(); };
    house->onAfterShowAds = [manager] { manager->AfterShowAds(); };
    house->onInterstitialClosed = [manager] { manager->OnInterstitialClosed(); };
    house->onHideBanner = [manager] { manager->HideBanner(); };
    house->onShowBanner = [manager] { manager->RestoreBanner(); };
    return controller;
}

}  // namespace sproutwar
