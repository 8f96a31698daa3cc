#pragma once

#include <functional>
#include <vector>

#include "game/battle/BattleController.h"
#include "game/boosters/FastGeneration.h"
#include "game/tools/SingletonCore.h"

namespace eng {
class Node;
}  // namespace eng

namespace sproutwar {

class GridPlantController;
class PlantController;
enum class PlantShowUpType : int;

// The gameplay owner: the grid of plant slots with the automatic drop and merge, the idle
// hints and the drone timer, over its battle half (the stage and wave flow on the lane),
// which it owns and starts.
class GameplayController : public SingletonCore<GameplayController> {
  public:
    static constexpr int kGridSlotCount = 12;

    // Prepares the garden for the loaded record, then runs `onComplete` at once.
    void StartGameplay(std::function<void()> onComplete);
    // Starts play for a player past the first-run tutorial.
    void FirstStart();
    // Whether FirstStart has run in this scene.
    bool Started() const { return started_; }

    static constexpr float kAutoDropSeconds = 15.0f;
    static constexpr float kAutoDropSecondsFastGen = 1.5f;
    static constexpr float kGoldenPotDueSeconds = 120.0f;
    static constexpr int kGoldenPotRecordLevel = 6;
    static constexpr int kDropsBeforeGoldenPot = 4;
    static constexpr float kMergeAutoScanSeconds = 0.5f;

    std::vector<GridPlantController*> GridPlants;
    GridPlantController* CurrentGridPlant = nullptr;
    eng::Node* currentPlantTemp = nullptr;
    GridPlantController* currentGridPlantDrag = nullptr;
    bool TrashColling = false;
    bool mergingAuto = false;
    bool MergingAuto = false;
    eng::RoutineHandle CSpawnPlantAuto;

    GridPlantController* GetFreeGridPlant();
    bool AddPlant(PlantShowUpType showtype, int level, bool increase);
    PlantController* AddPlant(PlantShowUpType showtype, int level, int gridIndex, bool check);
    eng::Routine ISpawnPlantAuto();
    void MergeAuto();
    bool MergeAutoNew();
    // The angry booster's start, when it is not running yet: every plant on the grid turns
    // angry. Its end: every plant on the grid shoots at its normal rate again.
    void StartAngry();
    void StopAngry();
    // Fast generation: `fromstart` resumes the saved remaining time at start-up; otherwise
    // one activation's seconds are added (stacked onto a running count-down).
    void StartFastGen(bool fromstart) { fastGen_.Start(fromstart); }
    // Fast generation is running (not saved).
    bool FastGen() const { return fastGen_.Running(); }
    int TimeFastGen() const { return fastGen_.TimeFastGen(); }
    // Writes the grid into the record (memory only; it reaches the disk at the next save).
    void UpdateGridPlant();
    // Later garden work after a merge or a discard, on this long-lived owner because the
    // plant that asked may be back in the pool by then.
    void UpdateGridPlantAfter(float seconds);
    void CheckGetDroneAfter(float seconds);

    // Drone plants: a purchase owes four plants of the drone level in the record; delivery
    // puts owed plants as drone pots on free slots, one by one until the grid is full, so
    // what does not fit waits in the record (across restarts) for the next merge or discard.
    static constexpr int kDronePlantsPerPurchase = 4;
    void BuyDronePlants();
    void CheckGetDrone();

    // Runs the tap handler of slot `slot` after `seconds` of real time, when it is still the
    // next slot to open: a slot paid to open at once opens itself this way.
    void TapSlotAfter(int slot, float seconds);

    // Idle hints and the drone fly-by, timed on game time.
    static constexpr float kHintHandSeconds = 15.0f;
    static constexpr float kDroneSeconds = 25.0f;
    float TimeShowHand = 0.0f;
    float TimeShowDrone = 0.0f;
    bool ShowDrone = false;
    // The drone fly-by timer starts over once a drone has flown.
    void ResetShowDrone();

    // The chapter change on the battlefield: clears the lane, sends golden plants to the
    // trash and hides the others, runs `behindClouds` (the new chapter's look) and
    // `completeCallBack`, shows the plants again one by one and starts the stage.
    void UnlockChapter(std::function<void()> behindClouds, std::function<void()> completeCallBack);
    bool UnlockingChapter() const;

    // The battle half: the scene's battle controller, which lives on this node.
    BattleController& Battle() const;

    void Update() override;

  protected:
    void AwakeService() override;

  private:
    void UpdateHintTimer(float deltaTime);
    void UpdateDroneTimer(float deltaTime);
    eng::Routine IMergeAuto();
    // What fast generation changes on the grid and on screen.
    FastGeneration::Links FastGenLinks();
    eng::Routine IIncreaseBuyCount(int level);
    eng::Routine IUpdateGridPlantAfter(float seconds);
    eng::Routine ICheckGetDroneAfter(float seconds);
    eng::Routine ITapSlotAfter(int slot, float seconds);
    PlantController* TakePlantFromPool();
    PlantShowUpType DropShowUpType(int& autoPlantBornCount);
    void DropOnePlant(float wait);
    void RestoreGrid();
    // The plant under the drag layer, which logically still stands on its slot.
    PlantController* DraggedPlant() const;

    eng::Routine IUnlockChapter(std::function<void()> behindClouds,
                                std::function<void()> completeCallBack);

    eng::RoutineHandle CMergeAuto;
    eng::RoutineHandle unlockChapter_;
    FastGeneration fastGen_{*this, FastGenLinks()};

    BattleController* battle_ = nullptr;
    bool started_ = false;
};

inline GameplayController* BehaviourCore::gpc() {
    return GameplayController::Instance();
}

}  // namespace sproutwar
