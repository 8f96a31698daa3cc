#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/monetisation/OfferRules.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Text;
}

namespace sproutwar {

class IAPBtn;

// The seasonal sale: three packs between 10 December and the end of the year, each sold
// once, counted down to the end of the season.
class XmasSalePanel : public PanelUIController {
  public:
    static constexpr const char* kEndInKey = "TXT_XMAS_END_IN";
    static constexpr const char* kEndIn = "End in: ";

    eng::Text* TxtTimeEnd = nullptr;
    IAPBtn* BtnPack1 = nullptr;
    IAPBtn* BtnPack2 = nullptr;
    IAPBtn* BtnPack3 = nullptr;

    static XmasSalePanel* Create(eng::Node& parent);

    void OnOpen() override;
    // A seasonal pack bought here (the store has granted it, marked it bought and flown its
    // boosters to the HUD).
    void OnPackBought(const std::string& product);
    // "End in: " and the time left until the season ends.
    static std::string EndText(double secondsLeft);

  private:
    eng::Routine ICountDown();
    void CheckPackButtons();

    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
