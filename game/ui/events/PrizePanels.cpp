/*
 * Builds the prize panels once under the HUD root and stores them in the UI controller's Prizes.
 * The PrizePopups component, added to the same root, registers itself as the BattleEventPopups
 * service in Awake. Its open calls look the panels up in Prizes at the moment of the call.
 */
#include "game/ui/events/PrizePanels.h"

#include "engine/Node.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/UIController.h"
#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/GoldenKeyEventPanel.h"
#include "game/ui/events/GoldenKeyPrizePanel.h"

namespace sproutwar {

void BuildPrizePanels(eng::Node& hud, UIController& ui) {
    PrizePanels& panels = ui.Prizes;
    panels.BrainSpin = BrainSpinPanel::Create(hud);
    // The brain event panel takes the wheel by reference, so the wheel has to be built first.
    panels.BrainEvent = BrainEventPanel::Create(hud, *panels.BrainSpin);
    panels.GoldenKeyPrize = GoldenKeyPrizePanel::Create(hud);
    panels.GoldenKeyEvent = GoldenKeyEventPanel::Create(hud);
    panels.EndlessHarvest = EndlessHarvestPanel::Create(hud);
    panels.EndlessSeed = EndlessSeedPanel::Create(hud);
    hud.AddComponent<PrizePopups>();
}

void PrizePopups::Awake() {
    ServiceRegistry::Current().Provide<BattleEventPopups>(this, node()->Life());
}

void PrizePopups::OpenBrainSpinPanel() {
    if (BrainSpinPanel* wheel = uic()->Prizes.BrainSpin) wheel->OnOpen(false);
}

void PrizePopups::OpenGoldenKeyPrizePanel() {
    if (GoldenKeyPrizePanel* cards = uic()->Prizes.GoldenKeyPrize) cards->OnOpen();
}

}  // namespace sproutwar
