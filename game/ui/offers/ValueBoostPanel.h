#pragma once

#include <array>
#include <string>

#include "game/monetisation/OfferRules.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
}

namespace sproutwar {

class IAPBtn;

// The combo packs offered to a starter boost buyer who keeps losing without angry or fast
// generation charges: the small and the medium pack, and once the medium one was bought here,
// the medium and the large one.
class ValueBoostPanel : public PanelUIController {
  public:
    struct Item {
        eng::Node* node = nullptr;
        IAPBtn* buy = nullptr;
    };
    std::array<Item, offer_rules::kComboPackCount> Items{};
    eng::Node* GOMostPopular1 = nullptr;
    eng::Node* GOMostPopular2 = nullptr;

    static ValueBoostPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // With the grant of a combo bought here: the medium pack switches the offer for good.
    void OnPurchaseExtra(const std::string& product);
    // A combo purchase made here completed (the store has granted the pack).
    void OnCompletePurchase(const std::string& product);
};

}  // namespace sproutwar
