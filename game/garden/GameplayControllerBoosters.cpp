// The boosters' work on the grid: the start and end of the angry booster, and what fast generation
// changes on the grid and on screen.
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"

namespace sproutwar {

void GameplayController::StartAngry() {
    GameData& record = dm()->GD;
    if (record.Angrying) return;
    record.Angrying = true;
    for (GridPlantController* slot : GridPlants)
        if (PlantController* plant = slot->CurrentPlant()) plant->Angry();
}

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
