#pragma once

#include <functional>
#include <vector>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
}

namespace sproutwar {

// Turns a wheel onto a slot chosen before it starts: a few whole turns that slow down and stop
// with the slot under the pointer, on real time (game time stands still behind a panel), and
// reports the end through `completeAnim`.
class BrainSpinEvent : public BehaviourCore {
  public:
    static constexpr double kSpinSeconds = 3.0;
    static constexpr int kWholeTurns = 4;

    std::function<void()> completeAnim;
    // The slots' pictures and amounts, kept upright as the wheel turns so they stay readable.
    std::vector<eng::Node*> upright;

    // Starts turning onto `slot`.
    void Spin(int slot);
    // Stops at once on the slot of the running spin, without reporting it.
    void Stop();
    bool Spinning() const { return spinning_; }
    // The wheel's turn (degrees) that puts `slot` under the pointer.
    static float RestAngle(int slot);

    void Update() override;
    void OnCompleteAnim();

  private:
    void Turn(float degrees);

    bool spinning_ = false;
    double elapsed_ = 0.0;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace sproutwar
