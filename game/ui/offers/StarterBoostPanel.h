#pragma once

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace sproutwar {

class StarterBoostHandler;

// The starter boost offer: the pack's contents, its buy widget with the sale countdown, and
// what follows its closing (the endless-harvest offer once a run for players past the early
// stages). It never opens over a tutorial.
class StarterBoostPanel : public PanelUIController {
  public:
    static constexpr double kIdleDelaySeconds = 1.0;
    static constexpr const char* kIdleState = "StarterBoost Idle";
    // Players past this stage index are offered the endless harvest after it.

    bool FromPanel = false;
    StarterBoostHandler* Handler = nullptr;

    static StarterBoostPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // Opened from the HUD's starter-boost button.
    void OpenFromPanel();
    void OnClose() override;
    void Track();

  private:
    eng::Routine IPlayIdle();

    eng::RoutineHandle idle_;
};

}  // namespace sproutwar
