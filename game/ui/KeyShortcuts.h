#pragma once

#include "game/core/BehaviourCore.h"

// The desktop keys of the main screen. Escape closes the panel on top, as its close button
// would, or opens the settings when no panel is open (only while the settings button could
// be pressed); M switches sound and music off together, or both back on when both are off.
// Keys are the same in every language of the game.
class KeyShortcuts : public BehaviourCore {
  public:
    bool AcceptsKeys() const override { return true; }
    void OnKeyDown(eng::Key key) override;

  private:
    void OnEscape();
    void OnToggleSound();
};
