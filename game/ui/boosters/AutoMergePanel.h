#pragma once

#include "game/ui/boosters/BoosterPanel.h"

namespace sproutwar {

// The auto-merge booster's panel: equal plants merge by themselves.
class AutoMergePanel final : public BoosterPanel {
  public:
    AutoMergePanel() : BoosterPanel(BoosterType::am) {}
};

}  // namespace sproutwar
