#pragma once

#include "game/ui/HudTutorial.h"

namespace eng {
class Node;
}

namespace sproutwar {

// What a booster tutorial needs of the booster panels: to open one in its free mode, its
// free-use control (the second step stands on it) and a press of that control, which uses
// the booster once for free, closes the panel and lets game time run again. The booster
// panels implement it and provide it in the service registry; without it no booster
// tutorial shows.
class BoosterTutorialPanels {
  public:
    virtual void OpenFree(TutorialBooster booster) = 0;
    // The free-use control of the open panel, or nullptr.
    virtual eng::Node* FreeControl(TutorialBooster booster) = 0;
    virtual void PressFree(TutorialBooster booster) = 0;

  protected:
    ~BoosterTutorialPanels() = default;
};

}  // namespace sproutwar
