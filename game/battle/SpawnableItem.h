#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Sprite;
}

namespace sproutwar {

// A collectible icon that bursts out from where it was earned and then swoops along a
// curve into its counter on the HUD, telling the caller when it has arrived.
class SpawnableItem : public BehaviourCore {
  public:
    // Seconds between two steps of the flight, and the step length factor per step.
    static constexpr double kStepSeconds = 0.01;
    static constexpr float kStepFactor = 0.02f;
    static constexpr float kBurstSpread = 0.5f;
    static constexpr float kBurstReach = 0.2f;
    static constexpr float kTargetReach = 0.3f;

    eng::Sprite* SrItem = nullptr;

    // Flies from the item's current position to `target` at `speed`; `useUnscaledTime`
    // keeps it flying while a panel stops game time.
    void Fly(const std::string& recipe, eng::Vec2 target, float speed, int sortOrder,
             bool useUnscaledTime, std::function<void()> onComplete);

    // The Bézier control point for a flight from `burst` to `target` with the sideways
    // offset `offsetX` (drawn from -4 to -2).
    static eng::Vec2 ControlPoint(eng::Vec2 burst, eng::Vec2 target, float offsetX);
    static eng::Vec2 Bezier(eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2, float t);

  private:
    eng::Routine IFly(eng::Vec2 target, float speed, bool useUnscaledTime,
                      std::function<void()> onComplete);
};

}  // namespace sproutwar
