#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

// A pressable control: a click runs every onClick callback, in order, while it is interactable.
class Button : public Selectable {
  public:
    std::vector<std::function<void()>> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace eng
