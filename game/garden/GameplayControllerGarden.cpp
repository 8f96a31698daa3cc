// The garden half of GameplayController: the slots, putting plants on them, restoring the
// saved grid, the automatic drop with its golden-pot cadence and the automatic merge loop.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/core/CounterMath.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

// Must match the name under which RegisterGardenTemplates registers the plant, or the pool has no
// such template to spawn from.
constexpr const char* kPlantTemplate = "PfPlant";

}  // namespace

void GameplayController::StartGameplay(std::function<void()> onComplete) {
    // The slots are set up before RestoreGrid puts plants on them. A slot's place in GridPlants is
    // its id and also its index in the saved grid.
    for (int id = 0; id < static_cast<int>(GridPlants.size()); ++id) GridPlants[id]->SetupData(id);
    if (dm()->GD.DoneHardTut) RestoreGrid();
    if (onComplete) onComplete();
}

void GameplayController::RestoreGrid() {
    std::vector<int>& saved = dm()->GD.GridPlant;
    const int count = std::min(static_cast<int>(saved.size()), static_cast<int>(GridPlants.size()));
    const int levelCount = static_cast<int>(gpr()->PlantDatas().size());
    for (int id = 0; id < count; ++id) {
        const int level = saved[id];
        // UpdateGridPlant writes -1 for a slot without a plant.
        if (level < 0) continue;
        if (level >= levelCount) {
            eng::LogWarning("Saved grid slot " + std::to_string(id) + " holds plant level " +
                            std::to_string(level) + ", outside 0.." +
                            std::to_string(levelCount - 1) + "; the slot starts empty");
            // Clears the entry in the record as well, so the bad level is not met again once the
            // record is saved.
            saved[id] = -1;
            continue;
        }
        // The overload with a slot index is needed here: the other one calls UpdateGridPlant,
        // which would rewrite `saved` from the plants placed so far and wipe the entries not read
        // yet. With `check` false, a restored plant is not reported as a new achievement.
        AddPlant(PlantShowUpType::Straight, level, id, false);
    }
}

void GameplayController::FirstStart() {
    started_ = true;
    Battle().StartStage();
    Battle().RunCheckObject();
    RestartRoutine(CSpawnPlantAuto, ISpawnPlantAuto());
}

GridPlantController* GameplayController::GetFreeGridPlant() {
    // Slots are tried in id order, so the lowest free one is filled first.
    for (GridPlantController* slot : GridPlants) {
        // The slot a plant is dragged from still belongs to that plant.
        if (slot == currentGridPlantDrag) continue;
        // Both the node tree and the slot's own plant are checked: a node still under PlantHolder
        // keeps the slot taken even when CurrentPlant is null.
        if (slot->PlantHolder->Children().empty() && !slot->CurrentPlant() && !slot->Locked)
            return slot;
    }
    return nullptr;
}

PlantController* GameplayController::TakePlantFromPool() {
    eng::Node* made = SmartPool::Instance()->Spawn(kPlantTemplate, {}, 0.0f);
    PlantController* plant = made ? made->GetComponent<PlantController>() : nullptr;
    // A node without the component goes back to the pool instead of staying in the scene, and the
    // caller gets null just as when the spawn fails.
    if (made && !plant) {
        eng::LogError("The plant template made a node without a plant");
        SmartPool::Instance()->Despawn(made);
    }
    return plant;
}

bool GameplayController::AddPlant(PlantShowUpType showtype, int level, bool increase) {
    // The slot is looked up before the pool is asked, so a full grid takes out no plant that would
    // have to be returned.
    GridPlantController* slot = GetFreeGridPlant();
    if (!slot) return false;
    PlantController* plant = TakePlantFromPool();
    if (!plant) return false;
    plant->SetupData(level, slot, showtype);
    if (increase) StartRoutine(IIncreaseBuyCount(level));
    // Runs after SetupData has been given the slot, because the record is rebuilt from the plants
    // found on the slots.
    UpdateGridPlant();
    garden_links::ReportGetPlantAchievement(level);
    return true;
}

// Puts a plant on a given slot without testing whether it is free or unlocked and without updating
// the record. The caller must pass an index inside GridPlants. Null means the pool gave no plant.
PlantController* GameplayController::AddPlant(PlantShowUpType showtype, int level, int gridIndex,
                                              bool check) {
    PlantController* plant = TakePlantFromPool();
    if (!plant) return nullptr;
    plant->SetupData(level, GridPlants[gridIndex], showtype);
    if (check) garden_links::ReportGetPlantAchievement(level);
    return plant;
}

eng::Routine GameplayController::IIncreaseBuyCount(int level) {
    // Real time: a purchase in the shop, which stops game time, raises the next price too.
    co_await eng::WaitReal(0.1);
    std::vector<int>& counts = dm()->GD.PlantBuyCount;
    if (level >= 0 && level < static_cast<int>(counts.size())) ++counts[level];
    garden_links::RefreshQuickBuyButton();
}

PlantController* GameplayController::DraggedPlant() const {
    return currentPlantTemp ? currentPlantTemp->GetComponentInChildren<PlantController>() : nullptr;
}

void GameplayController::UpdateGridPlant() {
    std::vector<int>& grid = dm()->GD.GridPlant;
    // Sets the length to twelve and marks every slot empty first, so a slot with no plant needs no
    // write below.
    grid.assign(kGridSlotCount, -1);
    const int count = std::min(static_cast<int>(GridPlants.size()), kGridSlotCount);
    for (int id = 0; id < count; ++id) {
        PlantController* plant = GridPlants[id]->CurrentPlant();
        // A plant in the player's hand hangs under the drag layer, so its slot may report none.
        // Taking its level from there keeps it in a record written during the drag.
        if (!plant && GridPlants[id] == currentGridPlantDrag) plant = DraggedPlant();
        if (plant) grid[id] = plant->Level;
    }
}

void GameplayController::UpdateGridPlantAfter(float seconds) {
    StartRoutine(IUpdateGridPlantAfter(seconds));
}

eng::Routine GameplayController::IUpdateGridPlantAfter(float seconds) {
    co_await eng::WaitGame(seconds);
    UpdateGridPlant();
}

void GameplayController::CheckGetDroneAfter(float seconds) {
    StartRoutine(ICheckGetDroneAfter(seconds));
}

eng::Routine GameplayController::ICheckGetDroneAfter(float seconds) {
    co_await eng::WaitGame(seconds);
    CheckGetDrone();
}

void GameplayController::BuyDronePlants() {
    int& owed = dm()->GD.DronePlantBought;
    owed = counter_math::Subtract(owed, -kDronePlantsPerPurchase);  // saturating add
    CheckGetDrone();
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::UseFairyBonus, 1);
}

void GameplayController::CheckGetDrone() {
    int& owed = dm()->GD.DronePlantBought;
    const int level = dm()->DroneLevelPlant();
    // Counts on a copy because `owed` shrinks with each delivery. With 6 owed and 4 free slots,
    // four plants are placed, the fifth try ends the loop and 2 stay owed.
    for (int count = owed; count > 0; --count) {
        if (!AddPlant(PlantShowUpType::Drone, level, false)) break;
        --owed;
    }
}

void GameplayController::TapSlotAfter(int slot, float seconds) {
    StartRoutine(ITapSlotAfter(slot, seconds));
}

eng::Routine GameplayController::ITapSlotAfter(int slot, float seconds) {
    co_await eng::WaitReal(seconds);
    if (slot != dm()->GD.SlotUnlockedCount || slot >= static_cast<int>(GridPlants.size()))
        co_return;
    GridPlants[slot]->OnBuy();
}

eng::Routine GameplayController::ISpawnPlantAuto() {
    while (true) {
        float elapsed = 0.0f;
        // Chosen once per drop. A change of fast generation during a countdown takes effect at the
        // next drop, unless the routine is restarted, as the `started` link of FastGenLinks does.
        const float wait = FastGen() ? kAutoDropSecondsFastGen : kAutoDropSeconds;
        while (true) {
            // Shown before the exit test, so the bar gets to full before the plant drops.
            garden_links::ShowDropProgress(elapsed / wait);
            if (elapsed >= wait) break;
            elapsed += static_cast<float>(eng::Engine::Current().Time().deltaTime);
            co_await eng::NextFrame();
        }
        DropOnePlant(wait);
        garden_links::PlayDropMachine(FastGen());
    }
}

void GameplayController::DropOnePlant(float wait) {
    GameData& gd = dm()->GD;
    const int level = dm()->AutoLevelPlant();
    bool added = false;
    if (dm()->HighestPlantLevel() >= kGoldenPotRecordLevel) {
        // Counts attempts, so a drop that finds the grid full counts too.
        ++gd.AutoPlantBornCount;
        // Starting from zero with GoldenPlantBorn false and 15-second drops, the drops from the
        // fifth on add 15 seconds each. The twelfth reaches 120, sets the flag and clears the
        // time, and the thirteenth is golden.
        const bool goldenDue = gd.AutoPlantBornCount > kDropsBeforeGoldenPot &&
                               gd.GoldenPlantTime == 0.0f && gd.GoldenPlantBorn;
        if (goldenDue) {
            added = AddPlant(PlantShowUpType::Gold, level, false);
            // If no plant could be added the flag stays set, but the time below moves off zero, so
            // the golden pot is tried again after the time has next run to 120 and been cleared.
            if (added) gd.GoldenPlantBorn = false;
        } else {
            added = AddPlant(PlantShowUpType::Auto, level, false);
        }
        if (gd.AutoPlantBornCount > kDropsBeforeGoldenPot) {
            // Adds the wait of this drop, so with fast generation's 1.5 seconds it takes 80 drops
            // instead of 8 to reach 120.
            gd.GoldenPlantTime += wait;
            if (gd.GoldenPlantTime >= kGoldenPotDueSeconds) {
                gd.GoldenPlantBorn = true;
                gd.GoldenPlantTime = 0.0f;
            }
        }
    } else {
        added = AddPlant(PlantShowUpType::Auto, level, false);
    }
    if (!added) garden_links::CheckTrashTutorial();
}

void GameplayController::MergeAuto() {
    // The flag is raised before the routine starts and falls when it ends, so calls made during a
    // running merge loop do nothing.
    if (MergingAuto) return;
    MergingAuto = true;
    RestartRoutine(CMergeAuto, IMergeAuto());
}

bool GameplayController::MergeAutoNew() {
    for (GridPlantController* slot : GridPlants) {
        PlantController* plant = slot->CurrentPlant();
        // Returns at the first success, so one scan makes at most one merge and the next scan
        // starts afresh from the changed grid.
        if (plant && plant->MergeAuto(false)) return true;
    }
    return false;
}

// Repeats the scan every half second of game time until a whole pass merges nothing, then lowers
// the flag so that MergeAuto can start the loop again.
eng::Routine GameplayController::IMergeAuto() {
    while (MergeAutoNew()) co_await eng::WaitGame(kMergeAutoScanSeconds);
    MergingAuto = false;
    CMergeAuto = {};
}

}  // namespace sproutwar
