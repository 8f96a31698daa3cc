#pragma once

#include <vector>

namespace sproutwar {

class PanelUIController;

// The popup panels that have been opened, in the order they first were, for the
// one-panel-at-a-time rule: opening a panel closes the others, and closing one brings back
// the panel that was opened while no other was open. Owned by the HUD; panels tell it when
// they open and when they go.
class HudPanelStack {
  public:
    // Remembers `panel` and returns the other panels open now; when there are none, `panel`
    // becomes the one to bring back.
    std::vector<PanelUIController*> Open(PanelUIController* panel);
    void Forget(const PanelUIController* panel);

    bool AnyOpen() const;
    // The open panel opened last (drawn on top), or none.
    PanelUIController* Topmost() const;
    // The panel to bring back when another closes, or none.
    PanelUIController* Last() const { return last_; }
    // The open panels, in the order they were first opened.
    std::vector<const PanelUIController*> OpenPanels() const;

  private:
    std::vector<PanelUIController*> panels_;
    PanelUIController* last_ = nullptr;
};

}  // namespace sproutwar
