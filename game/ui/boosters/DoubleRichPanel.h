#pragma once

#include "game/ui/boosters/BoosterPanel.h"

namespace sproutwar {

// The double-gold booster's panel: zombies pay twice their gold.
class DoubleRichPanel final : public BoosterPanel {
  public:
    DoubleRichPanel() : BoosterPanel(BoosterType::dr) {}
};

}  // namespace sproutwar
