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

class OfferBuyButton;

// The starter boost's buy widget: it sells the regular or, once the sale is on, the sale
// product, moves the price label beside the sale badge, shows the sale countdown when it has
// a label for it, and after a purchase closes what it sits on and flies the pack's booster
// icons to their HUD buttons.
class StarterBoostHandler : public BehaviourCore {
  public:
    OfferBuyButton* BtnBuy = nullptr;
    eng::Text* TxtTime = nullptr;
    eng::Node* TfPrice = nullptr;
    eng::Vec2 PosNotSale;
    eng::Vec2 PosSale;
    eng::Node* GOSalePrice = nullptr;
    eng::Node* TfIconAngry = nullptr;
    eng::Node* TfIconFastGen = nullptr;
    eng::Node* TfIconDoubleRich = nullptr;
    eng::Node* TfIconAutoMerge = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message);
    // The badge, the label position and the product follow the record's sale flag.
    void CheckButton();
    void ChangeTextTime(const std::string& text);
    // A starter boost purchase completed (the store has granted the pack).
    void OnBuyDone(const std::string& product);
    void Track(const std::string& pos);

  private:
    MessageSubcriber subscriber_;
};

}  // namespace sproutwar
