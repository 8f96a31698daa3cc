/*
 * Runs a store purchase from a button press to delivery and shows the product's price. OnPress
 * passes the connection check, then starts the purchase with two callbacks, which lead to
 * OnComplete or OnFail while the button exists. Both of those hide the loading overlay before they
 * notify the owner.
 */
#include "game/ui/store/IAPBtn.h"

#include <memory>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingController.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/UIController.h"
#include "game/ui/store/PurchaseDelivery.h"
#include "game/ui/store/StoreService.h"
#include "platform/SimulatedStore.h"

namespace sproutwar {

namespace {

void HideLoading() {
    if (LoadingController* loading = BehaviourCore::uic()->LoadingController) loading->Hide();
}

}  // namespace

void IAPBtn::OnEnable() {
    if (autoUpdatePrice) UpdateText();
}

void IAPBtn::UpdateText() {
    const std::string price = StoreService::Instance()->PriceOf(productId);
    // An unknown price leaves the label's present text alone instead of blanking it.
    if (priceText && !price.empty()) priceText->text = price;
}

PanelUIController* IAPBtn::Panel() const {
    for (eng::Node* at = node(); at; at = at->Parent())
        if (auto* panel = at->GetComponent<PanelUIController>()) return panel;
    return nullptr;
}

bool IAPBtn::CheckInternet() {
    // The nearest panel above the button decides; without one, the overlay is shown here and the
    // purchase goes on.
    if (PanelUIController* panel = Panel()) return panel->CheckInternetIAPButton();
    if (LoadingController* loading = uic()->LoadingController) loading->Show();
    return true;
}

void IAPBtn::OnPress() {
    plat::SimulatedStore* store = StoreService::Instance()->Store();
    if (!CheckInternet()) return;
    // Tested after the connection check, so OnFail also hides an overlay that the check has shown.
    if (!store) {
        OnFail(plat::PurchaseFailure::Unavailable);
        return;
    }
    // A purchase completed after this button went (its panel's scene closed) is still
    // delivered, only without the panel's extras.
    std::weak_ptr<void> life = node()->Life();
    store->StartPurchase(
        productId,
        [this, life](const plat::StorePurchase& purchase) {
            // Once the node is gone, this must not be used, so the expired branches call free
            // functions.
            if (life.expired())
                purchase_delivery::Deliver(purchase);
            else
                OnComplete(purchase);
        },
        [this, life](const std::string&, plat::PurchaseFailure failure) {
            if (life.expired())
                HideLoading();
            else
                OnFail(failure);
        });
}

void IAPBtn::OnComplete(const plat::StorePurchase& purchase) {
    HideLoading();
    // The goods are delivered before onCompleted runs, so its listener can count on that step
    // being done.
    purchase_delivery::Deliver(purchase, onPurchaseExtra);
    if (onCompleted) onCompleted();
}

void IAPBtn::OnFail(plat::PurchaseFailure) {
    HideLoading();
    if (onFailed) onFailed();
}

}  // namespace sproutwar
