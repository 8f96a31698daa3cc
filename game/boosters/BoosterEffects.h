#pragma once

namespace sproutwar {

// What an activation changes outside the record: the grid, the lane and the HUD. The HUD's
// booster panels implement it with the gameplay controller and the HUD.
class BoosterEffects {
  public:
    // If the angry booster is not running yet, it starts and every plant on the grid turns
    // angry.
    virtual void StartAngry() = 0;
    // Fast generation starts, or its running count-down gains one activation.
    virtual void StartFastGen() = 0;
    virtual void StartMergeLoop() = 0;
    // Every living zombie walks slowed, with the snow look.
    virtual void SlowDownEnemies() = 0;
    virtual void CancelHintHand() = 0;
    virtual void StopButtonHighlight() = 0;
    // Every HUD button's lock state and badge again.
    virtual void RefreshHudButtons() = 0;

  protected:
    ~BoosterEffects() = default;
};

}  // namespace sproutwar
