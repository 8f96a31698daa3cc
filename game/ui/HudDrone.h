#pragma once

#include "engine/Routine.h"

namespace eng {
class Node;
}

namespace sproutwar {

class UIController;

// The drone's fly-by over the lane: it comes in from its parking spot at the left, sweeps
// back and forth between two random turning points for ten seconds of game time, and parks
// again, after which the battlefield may send it once more. Owned by the HUD; the HUD
// builder gives it its node.
class HudDrone {
  public:
    // Positions in canvas pixels (the HUD's local units × 100).
    static constexpr float kY = 540.0f;
    static constexpr float kParkX = -670.0f;
    static constexpr float kFlySeconds = 10.0f;
    static constexpr float kSpeed = 200.0f;  // canvas pixels per second of game time

    explicit HudDrone(UIController& hud) : hud_(hud) {}

    void Attach(eng::Node* drone) { drone_ = drone; }

    // Starts a fly-by from the parking spot (again from the start when one is under way).
    void Show();
    // Ends the fly-by at once and hides the drone.
    void Stop();

  private:
    eng::Routine IFly();
    // Moves the drone along its line; true once it has reached `x` (canvas pixels).
    bool MoveTowards(float x, float deltaPixels);

    UIController& hud_;
    eng::Node* drone_ = nullptr;
    eng::RoutineHandle flight_;
    float flownSeconds_ = 0.0f;
};

}  // namespace sproutwar
