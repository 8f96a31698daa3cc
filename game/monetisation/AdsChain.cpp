#include "game/monetisation/AdsChain.h"

#include "engine/Node.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/SimulatedAdNetwork.h"

namespace sproutwar {

AdsController* BuildAdsChain(eng::Node& parent) {
    eng::Node* chain = parent.CreateChild("AdsController");
    auto* network = chain->CreateChild("SimulatedAdNetwork")->AddComponent<SimulatedAdNetwork>();
    auto* controller = chain->AddComponent<AdsController>();
    auto* manager = chain->AddComponent<AdsManager>();
    // All three live and go with the chain's node.
    controller->onBeforeShowAds = [manager] { manager->BeforeShowAds(); };
    network->onAfterShowAds = [manager] { manager->AfterShowAds(); };
    network->onInterstitialClosed = [manager] { manager->OnInterstitialClosed(); };
    return controller;
}

}  // namespace sproutwar
