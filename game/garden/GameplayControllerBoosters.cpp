// The ends of the timed boosters on the battlefield and the grid, and what fast generation
// changes on the grid and on screen.
#include "game/battle/EnemyController.h"
#include "game/battle/GameplayController.h"
#include "game/core/DataManager.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"

namespace sproutwar {

void GameplayController::StopAngry() {
    for (GridPlantController* slot : GridPlants)
        if (PlantController* plant = slot->CurrentPlant()) plant->Normal();
}

void GameplayController::UnslowDownEnemies() {
    GameData& record = dm()->GD;
    // The walk speed doubles back: a second end must not speed the zombies up again.
    if (!record.SlowDowning) return;
    record.SlowDowning = false;
    for (EnemyController* enemy : CurrentEnemySpawned)
        if (enemy && !enemy->IsDead()) enemy->UnslowBoost();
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
