#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"
#include "platform/SimulatedStore.h"

namespace sproutwar {

// Delivers the purchases that arrive with no purchase button waiting for them: those an
// earlier run left pending, and those it completed but died before granting. The store hands
// them over as the scene starts; a second of game time later, once the player record is
// loaded, each is granted in arrival order through the same delivery as a button's, and the
// processor goes. Purchases that arrive after that are not its business.
class IAPSilentProcesser : public BehaviourCore {
  public:
    static constexpr double kStartDelaySeconds = 1.0;

    std::vector<plat::StorePurchase> iapPacks;
    bool canProcessIAP = false;

    // The store's listener: notes the purchase for processing.
    void OnCompletePurchase(const plat::StorePurchase& product);
    void ProcessPurchase(const plat::StorePurchase& product);

    void Start() override;

  private:
    eng::Routine IProcess();
};

}  // namespace sproutwar
