/*
 * Creates the slot, drone and golden pot panels under one HUD root and leaves their pointers in
 * the UI controller.
 */
#include "game/ui/garden/GardenPanels.h"

#include "game/ui/UIController.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/garden/GoldenPlantPanel.h"
#include "game/ui/garden/UnlockSlotPanel.h"

namespace sproutwar {

void BuildGardenPanels(eng::Node& hud, UIController& ui) {
    ui.UnlockSlotPanel = UnlockSlotPanel::Create(hud);
    ui.DronePanel = DronePanel::Create(hud);
    ui.GoldenPlantPanel = GoldenPlantPanel::Create(hud);
}

}  // namespace sproutwar
