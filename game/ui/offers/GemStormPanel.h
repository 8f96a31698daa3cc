#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Text;
}

namespace sproutwar {

class IAPBtn;
class ScaleButton;

// The gem storm: an hour's offer of two gem packs, both growing with each larger pack
// bought, counted down to the end of the hour.
class GemStormPanel : public PanelUIController {
  public:
    IAPBtn* BtnGem1 = nullptr;
    IAPBtn* BtnGem2 = nullptr;
    eng::Text* TxtGem1 = nullptr;
    eng::Text* TxtGem2 = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    ScaleButton* watch = nullptr;

    static GemStormPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // Either pack was bought (the store has granted its gems).
    void Bought(const std::string& product);
    // With the grant of the larger pack: the next offer grows.
    void OnBoughtHigher(const std::string& product);
    static int GetGem(int i);

  private:
    eng::Routine ICountDown();

    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
