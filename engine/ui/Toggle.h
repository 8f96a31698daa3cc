#pragma once

#include <functional>
#include <vector>

#include "engine/ui/NodeLink.h"
#include "engine/ui/Selectable.h"

namespace eng {

// An on/off switch: a click flips it and tells onValueChanged; the optional checkmark node is
// shown exactly while it is on.
class Toggle : public Selectable {
  public:
    std::vector<std::function<void(bool)>> onValueChanged;
    NodeLink checkmark;

    bool IsOn() const { return isOn_; }
    // Notifies only when the value changes.
    void SetIsOn(bool on);
    // For restoring a saved state without running the change handlers.
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(const PointerEvent& event) override;

  private:
    void ShowCheckmark() const;

    bool isOn_ = false;
};

}  // namespace eng
