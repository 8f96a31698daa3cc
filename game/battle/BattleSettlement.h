#pragma once

namespace sproutwar {

// The battlefield's view of the settlement panels: the stage-won panel as the boss dies, the
// stage-lost panel as the boss wave is lost. The gameplay scene's wiring implements it; without
// it the battle logs the moment and plays on (the next stage, or the restart).
class BattleSettlement {
  public:
    // `reward` is the stage's win gold; the stage index is still the won stage's.
    virtual void OpenWinPanel(double reward) = 0;
    // `reward` is the stage's lose gold, `totalDamage` what this attempt dealt.
    virtual void OpenLosePanel(double reward, double totalDamage) = 0;

  protected:
    ~BattleSettlement() = default;
};

}  // namespace sproutwar
