#pragma once

#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class IAPBtn;

// The offer for players who watch ads but have never paid: a gem pack that also removes the
// ads for good.
class ValueGemRemoveAdsPanel : public PanelUIController {
  public:
    static constexpr const char* kName = "Value Gems Remove Ads";
    static constexpr int kGemPack = 2;

    IAPBtn* Btn = nullptr;
    eng::Text* TxtGem = nullptr;

    static ValueGemRemoveAdsPanel* Create(eng::Node& parent);

    // With the pack's grant: ads removed for good.
    void OnCompletePurchase();
};

}  // namespace sproutwar
