#pragma once

#include <string>

#include "engine/Math.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class IAPBtn;

// The pieces the purchase panels are made of: a store button that shows its product's price,
// and an offer card with a picture and an amount.
namespace store_kit {

inline constexpr int kPurchaseBack = 1;  // the HUD's green button recipe variant

// A button named `name` selling `productId`; its label shows the store's price.
IAPBtn* AddIAPButton(eng::Node& parent, const std::string& name, const std::string& productId,
                     eng::Vec2 position, eng::Vec2 size);

struct OfferCard {
    eng::Node* node = nullptr;
    eng::Text* amount = nullptr;
};
// A cream card with `icon` above a large amount label.
OfferCard AddOfferCard(eng::Node& parent, const std::string& name, const std::string& icon,
                       eng::Vec2 position, eng::Vec2 size);

}  // namespace store_kit

}  // namespace sproutwar
