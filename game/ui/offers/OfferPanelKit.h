#pragma once

#include <string>

#include "engine/Math.h"
#include "game/ui/store/PurchaseGrant.h"

namespace eng {
class Node;
}  // namespace eng

namespace sproutwar {

class IAPBtn;

// Pieces the offer panels share: a row of a pack's contents, the switch of a purchase
// button's product, and the checks an offer makes before it opens by itself.
namespace offer_kit {

// A row of icons with amounts centred at `position`, `width` wide: gems first, then each
// booster the pack holds. Returns the row's node.
eng::Node* AddContentsRow(eng::Node& parent, const std::string& name,
                          const purchase_grant::PackContents& contents, eng::Vec2 position,
                          float width);

// The button sells `product` from now on, its label showing the store's price for it.
void Sell(IAPBtn& button, const std::string& product);
void SetUsable(IAPBtn& button, bool usable);

bool NetworkAvailable();
bool TutorialShowing();

}  // namespace offer_kit

}  // namespace sproutwar
