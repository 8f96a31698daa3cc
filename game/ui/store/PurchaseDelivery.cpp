/*
 * Runs one purchase through a fixed sequence: check for an earlier grant, grant, extras, note,
 * save, then finish with the store. The transaction id, not the product id, decides what counts as
 * a repeat.
 */
#include "game/ui/store/PurchaseDelivery.h"

#include "engine/Log.h"
#include "game/core/DataManager.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/StoreService.h"
#include "platform/SimulatedStore.h"

namespace sproutwar {

namespace purchase_delivery {

bool Deliver(const plat::StorePurchase& purchase, const std::function<void()>& extra) {
    DataManager& data = *BehaviourCore::dm();
    plat::SimulatedStore* store = StoreService::Instance()->Store();
    const std::string& transaction = purchase.transactionId;
    const bool storeGranted = store && store->IsGranted(transaction);
    if (storeGranted || data.PurchaseGranted(transaction)) {
        eng::Log("Purchase: " + purchase.productId + " (" + transaction +
                 ") was granted before; nothing more");
        // The record has the grant but the store was never told, so only that last step is made
        // up.
        if (store && !storeGranted) store->FinishTransaction(transaction);
        return false;
    }
    if (!purchase_grant::ProcessPurchase(purchase.productId)) {
        eng::LogWarning("Purchase: unknown product \"" + purchase.productId + "\" (" + transaction +
                        ") skipped; nothing granted");
        return false;
    }
    if (extra) extra();
    data.NotePurchaseGranted(transaction);
    data.Save(false);
    // Waiting here keeps the store from closing the transaction before the save holding the grant
    // is done.
    DataManager::WaitForSaves();
    if (store) store->FinishTransaction(transaction);
    return true;
}

}  // namespace purchase_delivery

}  // namespace sproutwar
