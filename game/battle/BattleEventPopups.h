#pragma once

namespace sproutwar {

// The battlefield's view of the live events' popups that open as a wave starts: the brain
// wheel and the golden-key cards. The HUD's prize panels implement it; without them the
// battle logs the moment and plays on.
class BattleEventPopups {
  public:
    virtual void OpenBrainSpinPanel() = 0;
    virtual void OpenGoldenKeyPrizePanel() = 0;

  protected:
    ~BattleEventPopups() = default;
};

}  // namespace sproutwar
