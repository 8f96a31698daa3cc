/*
 * Stands in front of the engine button on the same node: presses change the scale and play the
 * click sound, while clicks and drags are passed on. Whether a press counts is asked of the engine
 * button each time, and the grey look is painted on the image apart from that. Both components may
 * be missing, and each path copes with null.
 */
#include "game/ui/ScaleButton.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SoundController.h"

namespace sproutwar {

// The button and image are looked up when first needed: a layout adds this component first
// (so it takes the pointer) and the button after it.
eng::Button* ScaleButton::Button() {
    if (!Btn) Btn = node()->GetComponent<eng::Button>();
    return Btn;
}

eng::Image* ScaleButton::Image() {
    if (!Img) Img = node()->GetComponent<eng::Image>();
    // The colour is kept once, before ShowGrey first paints over it; read later, it could be the
    // grey itself, and the control would never regain its look.
    if (Img && !lookKept_) {
        normalLook_ = Img->color;
        lookKept_ = true;
    }
    return Img;
}

bool ScaleButton::interactable() {
    eng::Button* button = Button();
    return button && button->IsInteractable();
}

void ScaleButton::interactable(bool value) {
    if (eng::Button* button = Button()) button->interactable = value;
    ShowGrey(!value);
}

// Sets the flag and the look but leaves the engine button's `interactable` alone, so clicks are
// still handed on.
void ScaleButton::SetDisable() {
    Disable = true;
    ShowGrey(true);
}

void ScaleButton::SetEnable() {
    Disable = false;
    ShowGrey(false);
}

void ScaleButton::ShowNoti(bool show) {
    if (Noti) Noti->SetActive(show);
}

void ScaleButton::ShowGrey(bool grey) {
    if (eng::Image* image = Image()) image->color = grey ? kGreyLook : normalLook_;
}

void ScaleButton::OnPointerDown(const eng::PointerEvent&) {
    if (!interactable()) return;
    sc()->PlayButtonSound();
    if (!isNotScale) node()->localScale = {kPressedScale, kPressedScale};
}

// No interactable() test here: a button switched off while held down must still return to full
// size.
void ScaleButton::OnPointerUp(const eng::PointerEvent&) {
    if (!isNotScale) node()->localScale = {1.0f, 1.0f};
}

void ScaleButton::OnPointerClick(const eng::PointerEvent& event) {
    if (interactable()) {
        Button()->OnPointerClick(event);
        return;
    }
    if (DisableAction) DisableAction();
}

void ScaleButton::OnBeginDrag(const eng::PointerEvent& event) {
    // A drag ends the pressed look at once, as if the finger had lifted.
    OnPointerUp(event);
    if (eng::Button* button = Button()) button->OnBeginDrag(event);
}

void ScaleButton::OnDrag(const eng::PointerEvent& event) {
    if (eng::Button* button = Button()) button->OnDrag(event);
}

void ScaleButton::OnEndDrag(const eng::PointerEvent& event) {
    if (eng::Button* button = Button()) button->OnEndDrag(event);
}

}  // namespace sproutwar
