#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// Plays a one-shot effect animation each time its object is activated and returns the
// object to the pool once the animation has run (in game time). With no delay set, the
// delay is the playing clip's length, found in the animator's clip set `controller` (the
// engine's state animator does not tell its clip length), and kept for the next uses.
class AutoDespawnAfterFinishAnimation : public BehaviourCore {
  public:
    AutoDespawnAfterFinishAnimation(std::string controllerName, std::string animation,
                                    float delaySeconds = 0.0f, bool playOnAwake = true)
        : delay(delaySeconds),
          animationName(std::move(animation)),
          PlayOnAwake(playOnAwake),
          controller(std::move(controllerName)) {}

    float delay = 0.0f;
    std::string animationName;
    bool PlayOnAwake = true;
    std::string controller;

    void OnEnable() override;

  private:
    float PlayingClipLength() const;
    eng::Routine IDespawnAfterDelay(float seconds);
};

}  // namespace sproutwar
