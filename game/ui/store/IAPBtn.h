#pragma once

#include <functional>
#include <string>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}
namespace plat {
enum class PurchaseFailure;
struct StorePurchase;
}  // namespace plat

namespace sproutwar {

class PanelUIController;

// The purchase button: it carries a product id, shows the store's price for it and, when
// pressed, checks the network under the loading overlay and starts the purchase with the
// store. A completed purchase is delivered once through purchase_delivery with the panel's own
// extras; a failed, cancelled or pending one hides the overlay and grants nothing (a pending
// one is delivered at a later start). It sits beside the button it belongs to.
class IAPBtn : public BehaviourCore {
  public:
    std::string productId;
    eng::Text* priceText = nullptr;
    bool autoUpdatePrice = true;
    // Runs with the grant, saved together with it: what the panel adds to the product.
    std::function<void()> onPurchaseExtra;
    // Runs after a completed purchase was granted, and after a failed one.
    std::function<void()> onCompleted;
    std::function<void()> onFailed;

    // The button's click.
    void OnPress();
    // The store's price for the product into the label; the label stays as it is for a
    // product the store does not sell.
    void UpdateText();

    void OnEnable() override;

  private:
    PanelUIController* Panel() const;
    bool CheckInternet();
    void OnComplete(const plat::StorePurchase& purchase);
    void OnFail(plat::PurchaseFailure failure);
};

}  // namespace sproutwar
