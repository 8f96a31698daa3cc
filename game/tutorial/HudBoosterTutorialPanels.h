#pragma once

#include "game/tutorial/BoosterTutorialPanels.h"

namespace sproutwar {

class BoosterPanel;

// The HUD's five booster panels as the booster tutorials use them: the free mode of a
// panel, its free-use button and that button's press.
class HudBoosterTutorialPanels : public BoosterTutorialPanels {
  public:
    void OpenFree(TutorialBooster booster) override;
    eng::Node* FreeControl(TutorialBooster booster) override;
    void PressFree(TutorialBooster booster) override;

  private:
    static BoosterPanel* Panel(TutorialBooster booster);
};

}  // namespace sproutwar
