#pragma once

#include <string>

#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class IAPBtn;

// The gem offer for players who have paid before: the pack after the last one they bought,
// with a tenth of its gems on top.
class ValueGemsPaidUser : public PanelUIController {
  public:
    static constexpr const char* kName = "Value Gems Paid";
    static constexpr const char* kBonusKey = "TXT_GEM_BONUS";
    static constexpr const char* kBonusText = "+{0} bonus gems";

    IAPBtn* Btn = nullptr;
    eng::Text* TxtGem = nullptr;
    eng::Text* TxtBonus = nullptr;
    int GemBonus = 0;

    static ValueGemsPaidUser* Create(eng::Node& parent);

    void OnOpen() override;
    // With the pack's grant: the bonus gems.
    void OnPurchase();

    // The pack on offer after `lastIAPType`, and the gems it holds.
    static std::string Product(int lastIAPType);
    static int Gems(int lastIAPType);
};

}  // namespace sproutwar
