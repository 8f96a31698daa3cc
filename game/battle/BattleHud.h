#pragma once

namespace sproutwar {

// The battlefield's view of the HUD: whether a panel covers the lane, the highlight on the
// HUD buttons, their refresh when a stage changes what is unlocked. The
// gameplay scene's wiring implements it; without a HUD the battle runs on as if no panel
// were open and nothing needed showing.
class BattleHud {
  public:
    virtual bool HavePanelOpen() = 0;
    virtual bool IsButtonHighlightShowing() = 0;
    virtual void StartButtonHighlight() = 0;
    virtual void StopButtonHighlight() = 0;
    virtual void RefreshHudButtons() = 0;
    virtual void RefreshChapterIconAndMissions() = 0;

  protected:
    ~BattleHud() = default;
};

}  // namespace sproutwar
