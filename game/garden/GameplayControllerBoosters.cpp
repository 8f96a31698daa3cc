// The boosters' work on the grid: the end of the angry booster, and what fast generation
// changes on the grid and on screen.
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"

namespace sproutwar {

void GameplayController::StopAngry() {
    for (GridPlantController* slot : GridPlants)
        if (PlantController* plant = slot->CurrentPlant()) plant->Normal();
}

FastGeneration::Links GameplayController::FastGenLinks() {
    return {
        .started = [this] { RestartRoutine(CSpawnPlantAuto, ISpawnPlantAuto()); },
        .showRunning = [](bool running) { garden_links::ShowFastGenRunning(running); },
        .showTime = [](int remaining,
                       float fill) { garden_links::ShowFastGenTime(remaining, fill); },
    };
}

}  // namespace sproutwar
