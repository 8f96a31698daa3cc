#pragma once

#include "game/boosters/BoosterEffects.h"

namespace sproutwar {

// A booster activation's effects as the HUD's panels carry them out: on the grid and the
// lane through the gameplay controller, on screen through the HUD.
class HudBoosterEffects final : public BoosterEffects {
  public:
    void StartAngry() override;
    void StartFastGen() override;
    void StartMergeLoop() override;
    void SlowDownEnemies() override;
    void CancelHintHand() override;
    void StopButtonHighlight() override;
    void RefreshHudButtons() override;
};

}  // namespace sproutwar
