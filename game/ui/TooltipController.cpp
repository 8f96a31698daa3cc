/*
 * Opens a hint on a click and closes it on the next press, wherever that falls. Presses are found
 * by comparing the input state with the last frame's, and pointer events on the hint's own node
 * decide whether the click that follows may open it.
 */
#include "game/ui/TooltipController.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace sproutwar {

void TooltipController::Open() {
    isOpen = true;
    if (content) content->SetActive(true);
}

void TooltipController::Close() {
    isOpen = false;
    if (content) content->SetActive(false);
}

void TooltipController::OnEnable() {
    Close();
    swallowClick_ = false;
    // Taken from the input as it stands, so a finger already down when the hint appears does not
    // count as a new press.
    wasPressed_ = eng::Engine::Current().Input().IsPressed();
}

void TooltipController::Update() {
    bool pressed = eng::Engine::Current().Input().IsPressed();
    if (pressed && !wasPressed_ && isOpen) Close();
    wasPressed_ = pressed;
}

void TooltipController::OnPointerDown(const eng::PointerEvent&) {
    // Must read `isOpen` before Close clears it. Written on every press, so a flag left by a press
    // that never became a click does not swallow a later one.
    swallowClick_ = isOpen;
    if (isOpen) Close();
}

void TooltipController::OnPointerClick(const eng::PointerEvent&) {
    if (swallowClick_) {
        swallowClick_ = false;
        return;
    }
    Open();
}

}  // namespace sproutwar
