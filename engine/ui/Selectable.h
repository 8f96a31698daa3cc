#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Tint.h"

namespace eng {

// What buttons and toggles share: an interactable switch that greys the widget's images and
// labels when off, a small shrink while pressed, and drags handed on to an enclosing scroll
// list so a list made of buttons still scrolls. A widget that is off still takes the pointer,
// so a press on it never falls through to what lies below.
class Selectable : public Behaviour, public TintSource {
  public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr Color kDisabledTint{150, 150, 150, 255};

    bool interactable = true;

    // On here and not locked by an enclosing opacity group.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Color Tint() const override;
    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

  private:
    // Undoes the press shrink. The dispatcher sends the release before it checks that the
    // pointer is still over the widget, so the click test sees the full-size rectangle.
    void Release();

    bool pressed_ = false;
    Vec2 restScale_;
};

}  // namespace eng
