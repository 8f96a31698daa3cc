#pragma once

#include "game/ui/boosters/BoosterPanel.h"

namespace sproutwar {

// The slow-down booster's panel: zombies walk at half speed. Its video offer is reported
// as shown on every opening.
class SlowDownPanel final : public BoosterPanel {
  public:
    SlowDownPanel() : BoosterPanel(BoosterType::sl) {}

  protected:
    void ReportAdsShow(bool videoUsable) override;
};

}  // namespace sproutwar
