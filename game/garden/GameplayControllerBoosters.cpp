// The ends of the timed boosters on the battlefield and the grid, and the fast-generation
// count-down, which runs itself rather than on the record's game clock.
#include <algorithm>

#include "engine/Engine.h"
#include "game/battle/EnemyController.h"
#include "game/battle/GameplayController.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"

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

int GameplayController::TimeFastGen() const {
    return dm()->GD.TimeFastGen;
}

void GameplayController::SetTimeFastGen(int value) {
    dm()->SetTimeFastGen(value);
}

void GameplayController::StartFastGen(bool fromstart) {
    const int sec = gpr()->Tables().BoosterConfig.FastGenTime;
    if (TimeFastGen() > 0 && eng::Engine::Current().Routines().IsRunning(CFastGen)) {
        SetTimeFastGen(TimeFastGen() + sec);
        UpdateTimeFastGenPanel();
        return;
    }
    FastGen = true;
    garden_links::ShowFastGenRunning(true);
    RestartRoutine(CSpawnPlantAuto, ISpawnPlantAuto());
    if (!fromstart) SetTimeFastGen(sec);
    UpdateTimeFastGenPanel();
    RestartRoutine(CFastGen, IFastGen());
}

eng::Routine GameplayController::IFastGen() {
    while (true) {
        co_await eng::WaitGame(1.0);
        SetTimeFastGen(TimeFastGen() - 1);
        if (TimeFastGen() <= 0) {
            DoneFastGen();
            co_return;
        }
        UpdateTimeFastGenPanel();
    }
}

void GameplayController::DoneFastGen() {
    FastGen = false;
    garden_links::ShowFastGenRunning(false);
}

void GameplayController::UpdateTimeFastGenPanel() {
    const int full = gpr()->Tables().BoosterConfig.FastGenTime;
    // A stacked time above one activation shows a full bar.
    const float fill =
        full > 0 ? std::min(1.0f, static_cast<float>(TimeFastGen()) / static_cast<float>(full))
                 : 1.0f;
    garden_links::ShowFastGenTime(TimeFastGen(), fill);
}
