#pragma once

#include "game/ui/boosters/BoosterPanel.h"

namespace sproutwar {

// The angry booster's panel: plants attack twice as fast. Its paid offer is never locked.
class AngryPanel final : public BoosterPanel {
  public:
    AngryPanel() : BoosterPanel(BoosterType::ab) {}
};

}  // namespace sproutwar
