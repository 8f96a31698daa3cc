#pragma once

#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// A tap-to-read hint (what a booster does, what a locked button needs): a tap opens it, and
// while it is open the next press anywhere closes it. It starts closed whenever it shows.
class TooltipController : public BehaviourCore {
  public:
    eng::Node* content = nullptr;
    bool isOpen = false;

    void Open();
    void Close();

    void OnEnable() override;
    void Update() override;
    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerClick(const eng::PointerEvent& event) override;

  private:
    bool wasPressed_ = false;
    // The press that closed the tooltip ends in a click on it, which must not reopen it.
    bool swallowClick_ = false;
};

}  // namespace sproutwar
