#include "game/monetisation/AdsChain.h"

#include "engine/Node.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/monetisation/SimulatedAdNetwork.h"

namespace sproutwar {

AdsController* BuildAdsChain(eng::Node& parent) {
    eng::Node* chain = parent.CreateChild("AdsController");
    chain->CreateChild("SimulatedAdNetwork")->AddComponent<SimulatedAdNetwork>();
    chain->CreateChild("OrvoAdsController")->AddComponent<OrvoAdsController>();
    return chain->AddComponent<AdsController>();
}

}  // namespace sproutwar
