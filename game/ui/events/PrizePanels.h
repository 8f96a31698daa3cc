#pragma once

#include "game/battle/BattleEventPopups.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
}

namespace sproutwar {

class BrainEventPanel;
class BrainSpinPanel;
class EndlessHarvestPanel;
class EndlessSeedPanel;
class GoldenKeyEventPanel;
class GoldenKeyPrizePanel;
class UIController;

// The brain wheel, the golden-key popups and the two ladders, built once and re-used.
struct PrizePanels {
    BrainSpinPanel* BrainSpin = nullptr;
    BrainEventPanel* BrainEvent = nullptr;
    GoldenKeyPrizePanel* GoldenKeyPrize = nullptr;
    GoldenKeyEventPanel* GoldenKeyEvent = nullptr;
    EndlessHarvestPanel* EndlessHarvest = nullptr;
    EndlessSeedPanel* EndlessSeed = nullptr;
};

// Opens the wheel and the key cards when a wave starts during their event; it lives on the HUD
// root and provides the battlefield's BattleEventPopups while it does.
class PrizePopups : public BehaviourCore, public BattleEventPopups {
  public:
    void Awake() override;
    void OpenBrainSpinPanel() override;
    void OpenGoldenKeyPrizePanel() override;
};

// Builds them, closed, under the HUD root `hud`, and hands them to `ui`.
void BuildPrizePanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
