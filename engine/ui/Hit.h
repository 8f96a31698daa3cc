#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace eng {

// A pointer target for game objects (a plant on the grid, the trash can) that want press,
// click or drag callbacks without a widget subclass. Drags with no handler of their own go to
// an enclosing scroll list, as a button's do.
class Hit : public Behaviour {
  public:
    using Handler = std::function<void(const PointerEvent&)>;

    Handler onDown;
    Handler onUp;
    Handler onClick;
    Handler onBeginDrag;
    Handler onDrag;
    Handler onEndDrag;

    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  private:
    // True when this object handles its own drags rather than scrolling a list.
    bool DragsItself() const { return onBeginDrag || onDrag || onEndDrag; }
};

}  // namespace eng
