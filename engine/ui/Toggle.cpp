/*
 * Keeps the on/off state and mirrors it to the checkmark before any change handler runs.
 */
#include "engine/ui/Toggle.h"

#include "engine/Node.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Iterates over a copy, so a handler may add or remove handlers without invalidating the loop.
    std::vector<std::function<void(bool)>> handlers = onValueChanged;
    for (const auto& handler : handlers)
        if (handler) handler(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::Start() {
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() const {
    if (Node* mark = checkmark.Get()) mark->SetActive(isOn_);
}

}  // namespace eng
