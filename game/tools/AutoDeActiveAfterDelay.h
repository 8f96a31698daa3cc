#pragma once

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// Returns a pooled effect to the pool a fixed time after each activation. The wait runs on
// game time, so an effect freezes with the battlefield while a panel is open.
class AutoDeActiveAfterDelay : public BehaviourCore {
  public:
    explicit AutoDeActiveAfterDelay(float delaySeconds = 1.0f) : delay(delaySeconds) {}

    float delay = 1.0f;

    void OnEnable() override;

  private:
    eng::Routine IDespawnAfterDelay(float seconds);
};

}  // namespace sproutwar
