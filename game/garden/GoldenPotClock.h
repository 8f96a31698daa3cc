#pragma once

#include <functional>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
}

namespace sproutwar {

// The golden pot's countdown: a clock face that empties over its run time of game time (so
// it stops while a panel pauses the game) and then reports that the time is up. Pooled: each
// start resets it.
class GoldenPotClock : public BehaviourCore {
  public:
    static constexpr float kGoldenPotSeconds = 7.0f;

    eng::Image* ImgFill = nullptr;

    void StartClock(float seconds, std::function<void()> onComplete);
    void StopClock();
    bool Running() const { return static_cast<bool>(clockRoutine_); }

    void OnDisable() override;

  private:
    eng::Routine IRunClock(float seconds);

    std::function<void()> onComplete_;
    eng::RoutineHandle clockRoutine_;
};

}  // namespace sproutwar
