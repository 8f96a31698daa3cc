#pragma once

#include <string>

#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class IAPBtn;

// The gem offer, opened whenever a gem price cannot be paid: two gem packs side by side that
// grow with the packs already bought from it, and the saving they stand for.
class ValueGemPanel : public PanelUIController {
  public:
    static constexpr const char* kName = "Value Gems Offer";
    static constexpr const char* kSaveKey = "TXT_SAVE";
    static constexpr const char* kSaveText = "Save";

    IAPBtn* Btn1 = nullptr;
    IAPBtn* Btn2 = nullptr;
    eng::Text* TxtGem1 = nullptr;
    eng::Text* TxtGem2 = nullptr;
    eng::Text* TxtSave = nullptr;

    static ValueGemPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // A purchase from either button: counted, with the pack's own grant.
    void Bought();

    // The packs' gems by index 0..5; 30 for any other index.
    static int GetGem(int index);
    // The two products and labels for `bought` purchases made from the panel.
    static std::string FirstProduct(int bought);
    static std::string SecondProduct(int bought);
    static std::string SaveText(int bought);
};

}  // namespace sproutwar
