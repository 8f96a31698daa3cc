/*
 * Collects the store's undelivered purchases when the node starts and grants them later from a
 * coroutine. The queue lies between the two halves: OnCompletePurchase only appends to it, and
 * IProcess empties it once, passes each entry to purchase_delivery and destroys the node.
 */
#include "game/ui/store/IAPSilentProcesser.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/ui/store/PurchaseDelivery.h"
#include "game/ui/store/StoreService.h"

namespace sproutwar {

void IAPSilentProcesser::Start() {
    canProcessIAP = false;
    if (plat::SimulatedStore* store = StoreService::Instance()->Store())
        for (const plat::StorePurchase& purchase : store->TakeUndelivered())
            OnCompletePurchase(purchase);
    StartRoutine(IProcess());
}

void IAPSilentProcesser::OnCompletePurchase(const plat::StorePurchase& product) {
    eng::Log("IAPSilentProcesser: " + product.productId + " delivered");
    iapPacks.push_back(product);
}

void IAPSilentProcesser::ProcessPurchase(const plat::StorePurchase& product) {
    purchase_delivery::Deliver(product);
}

// Grants need the loaded record and the HUD's counters.
eng::Routine IAPSilentProcesser::IProcess() {
    co_await eng::WaitGame(kStartDelaySeconds);
    // The flag latches: once the record and the UI have both been seen loaded, it stays true.
    co_await eng::WaitUntil([this] {
        const DataManager* data = dm();
        canProcessIAP = canProcessIAP || (data->DataLoaded && data->UILoaded);
        return canProcessIAP;
    });
    // Granting walks a local list, so an append to iapPacks meanwhile cannot invalidate the loop.
    const std::vector<plat::StorePurchase> packs = std::move(iapPacks);
    iapPacks.clear();
    for (const plat::StorePurchase& product : packs) ProcessPurchase(product);
    node()->Destroy();
}

}  // namespace sproutwar
