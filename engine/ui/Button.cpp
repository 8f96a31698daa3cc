#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // A copy, so a callback that adds or removes callbacks leaves this walk intact.
    std::vector<std::function<void()>> callbacks = onClick;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace eng
