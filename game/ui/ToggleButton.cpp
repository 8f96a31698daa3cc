/*
 * Keeps one on/off state and shows it in three ways: animation, knob position and track colour. A
 * tap calls OnToggle and then one of the setting handlers, which copy the new state into the
 * record; opening the panel calls OnToggleIdle alone.
 */
#include "game/ui/ToggleButton.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"

namespace sproutwar {

namespace {

constexpr eng::Color kTrackOn{96, 190, 70, 255};
constexpr eng::Color kTrackOff{150, 150, 150, 255};

}  // namespace

void ToggleButton::Trigger(const char* state) {
    if (Anim) Anim->Play(state);
}

void ToggleButton::ShowState() {
    // Sets the resting place directly, so the switch is right even with no animator.
    if (Knob) Knob->localPosition.x = Toggle ? kKnobTravel : -kKnobTravel;
    if (Track) Track->color = Toggle ? kTrackOn : kTrackOff;
}

void ToggleButton::OnToggle() {
    // Chosen before the flip, so it names the state being entered: a switch that is on plays
    // "ToggleOff".
    Trigger(Toggle ? "ToggleOff" : "ToggleOn");
    Toggle = !Toggle;
    ShowState();
}

void ToggleButton::OnToggleIdle(bool toggle) {
    Trigger(toggle ? "ToggleOnIdle" : "ToggleOffIdle");
    Toggle = toggle;
    ShowState();
}

void ToggleButton::OnToggleSFX() {
    dm()->GD.SFXOn = Toggle;
    // Switching back on must be heard at once, not only after the next start.
    sc()->MuteSound(!Toggle);
}

void ToggleButton::OnToggleBGM() {
    dm()->GD.BGMOn = Toggle;
    sc()->MuteBGM(!Toggle);
}

void ToggleButton::OnToggleVIB() {
    // Nothing to apply here, unlike the two sound switches: the flag is all that changes.
    dm()->GD.VIBOn = Toggle;
}

}  // namespace sproutwar
