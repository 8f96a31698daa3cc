#pragma once

#include "game/ui/boosters/BoosterPanel.h"

namespace sproutwar {

// The fast-generation booster's panel: the automatic drop comes every 1.5 s. It has no
// no-booster label; its free button `BtnFree` activates at once; it leaves the screen before
// the booster starts; and its video reports itself when it is requested (when asked to),
// not when it was watched.
class FastGenPanel final : public BoosterPanel {
  public:
    FastGenPanel() : BoosterPanel(BoosterType::fg) {}

    // The HUD button and the other offers that spend an owned fast generation.
    void OnOpenNotFree() { OnOpenNormal(); }
    // The tutorial's free use.
    void OnOpenFree() { OnOpen(true); }
    void OnWatch(bool eventsend);
    void OnVideoButton() override { OnWatch(true); }

  protected:
    bool ShowNoBoosterLabel(int) const override { return false; }
    bool CloseBeforeActivation() const override { return true; }
    void ReportVideoWatched() override {}
};

}  // namespace sproutwar
