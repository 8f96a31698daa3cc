#pragma once

#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class StateAnimator;
}  // namespace eng

namespace sproutwar {

// An on/off switch of the settings panel (sound, music, vibration): its animator plays the
// switch over, the knob sits right when on and left when off, and the three handlers write
// the player's switch and apply it at once.
class ToggleButton : public BehaviourCore {
  public:
    static constexpr float kKnobTravel = 0.45f;  // world units either side of the centre

    eng::StateAnimator* Anim = nullptr;
    bool Toggle = true;
    eng::Node* Knob = nullptr;
    eng::Image* Track = nullptr;

    void OnToggle();
    void OnToggleIdle(bool toggle);
    void OnToggleSFX();
    void OnToggleBGM();
    void OnToggleVIB();

  private:
    void Trigger(const char* state);
    void ShowState();
};

}  // namespace sproutwar
