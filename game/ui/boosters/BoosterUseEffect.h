#pragma once

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The flash over a booster's HUD button when a free use is taken from its stock: shown for
// a moment of real time (a panel opening at once must not freeze it on screen), then hidden.
class BoosterUseEffect : public BehaviourCore {
  public:
    void Show(float seconds);
    bool Showing() const;

  private:
    eng::Routine IHideAfter(float seconds);

    eng::RoutineHandle hide_;
};

}  // namespace sproutwar
