#pragma once

#include <string>

#include "engine/Math.h"
#include "game/core/MessageSubcriber.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class IAPBtn;

// The starter boost's buy widget: it sells the regular or, once the sale is on, the sale
// product, moves the price label beside the sale badge and shows the sale countdown when it
// has a label for it. What a purchase does (the pack, closing the panel or the shop, the
// icons flying to the HUD, the HUD's starter button) is the store's grant of the product.
class StarterBoostHandler : public BehaviourCore {
  public:
    IAPBtn* BtnBuy = nullptr;
    eng::Text* TxtTime = nullptr;
    eng::Node* TfPrice = nullptr;
    eng::Vec2 PosNotSale;
    eng::Vec2 PosSale;
    eng::Node* GOSalePrice = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message);
    // The badge, the label position and the product follow the record's sale flag.
    void CheckButton();
    void ChangeTextTime(const std::string& text);
    void Track(const std::string& pos);

  private:
    MessageSubcriber subscriber_;
};

}  // namespace sproutwar
