#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/boosters/FastGeneration.h"
#include "game/tools/SingletonCore.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
class Text;
}  // namespace eng

namespace sproutwar {

class EnemyController;
class GridPlantController;
class PlantController;
enum class PlantShowUpType : int;
class TreeWarning;
enum class EnemyType : int;

// The battlefield and garden owner: runs the stage and wave flow, the zombie spawner and
// drawing order on the lane, and the grid of plant slots with the automatic drop and merge.
class GameplayController : public SingletonCore<GameplayController> {
  public:
    static constexpr int kGridSlotCount = 12;

    // Prepares the garden for the loaded record, then runs `onComplete` at once.
    void StartGameplay(std::function<void()> onComplete);
    // Starts play for a player past the first-run tutorial.
    void FirstStart();
    // Whether FirstStart has run in this scene.
    bool Started() const { return started_; }

    // ---- garden: grid slots, placement, drag and merge ----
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

  private:
    eng::Routine IMergeAuto();
    // What fast generation changes on the grid and on screen.
    FastGeneration::Links FastGenLinks();
    eng::Routine IIncreaseBuyCount(int level);
    eng::Routine IUpdateGridPlantAfter(float seconds);
    eng::Routine ICheckGetDroneAfter(float seconds);
    PlantController* TakePlantFromPool();
    PlantShowUpType DropShowUpType(int& autoPlantBornCount);
    void DropOnePlant(float wait);
    void RestoreGrid();
    // The plant under the drag layer, which logically still stands on its slot.
    PlantController* DraggedPlant() const;

    eng::RoutineHandle CMergeAuto;
    FastGeneration fastGen_{*this, FastGenLinks()};

  public:
    // ---- end garden ----

    // ---- battle: stages, waves, zombies ----
    std::vector<eng::Vec2> Path;
    double TotalDamage = 0.0;
    eng::Node* EnemyPool = nullptr;
    int CurrentStage = 0;
    int CurrentEnemySpawn = 0;
    std::vector<int> CurrentWaveData;
    // Living zombies of the running wave, in spawn order: the order every search over
    // zombies walks (plants pick the oldest zombie in range from it).
    std::vector<EnemyController*> CurrentEnemySpawned;
    bool didShowGameOver = false;
    float TimeShowHand = 0.0f;
    float TimeShowDrone = 0.0f;
    bool ShowDrone = false;
    sproutwar::TreeWarning* TreeWarning = nullptr;
    eng::Sprite* SrLane = nullptr;
    eng::Text* TxtWave = nullptr;
    eng::Text* TxtStageCurrent = nullptr;
    eng::Text* TxtStageBefore = nullptr;
    eng::Text* TxtStageAfter = nullptr;
    eng::Node* AnimSuccess = nullptr;
    eng::Node* AnimDefeat = nullptr;
    eng::SkeletonAnimation* AnimWarningBoss = nullptr;
    // The layer above the lane that floating numbers, effects and projectiles are drawn on.
    eng::Node* HudCanvas = nullptr;

    // Seconds between two spawns when the table has no spawn gap for the stage.
    static constexpr float kDefaultTimeSpawn = 2.0f;
    // Delay of the boss after its wave starts, of the next wave after a won one, and of the
    // restart after a loss on a normal wave.
    static constexpr float kWaveDelay = 1.5f;
    static constexpr float kHintHandSeconds = 15.0f;
    static constexpr float kDroneSeconds = 25.0f;

    void StartStage();
    void StartWave();
    eng::Routine ISpawnEnemy();
    void SpawnEnemy(sproutwar::EnemyType type);
    // The slow-down booster's start: every living zombie walks slowed, with the snow look.
    void SlowDownEnemies();
    // The slow-down booster's end: the flag clears and every living zombie walks at its
    // own pace again. Does nothing when the booster was not running.
    void UnslowDownEnemies();
    void GameOver();
    void RestartStage();
    void RunCheckObject();
    eng::Routine RunCheckIndex();
    void OnNextStage();
    void OnPrevStage();
    void FinishTest();
    void TestStopSpawEnemy();

    int CurrentWave() const { return _currentWave; }
    void SetCurrentWave(int value);
    int countWave() const { return _countWave; }
    void SetcountWave(int value);
    int CurrentEnemyKilled() const { return _CurrentEnemyKilled; }
    void SetCurrentEnemyKilled(int value);

    // "{0}/{1}": the running wave and the number of waves, the boss wave included.
    std::string WaveText() const;
    float TimeSpawn() const;
    // The drone fly-by timer starts over once a drone has flown.
    void ResetShowDrone();

    // Told as a zombie dies, after it left CurrentEnemySpawned, so whatever aimed at it
    // (the plants) can pick a new target. Returns an id for RemoveEnemyDeathListener.
    uint64_t AddEnemyDeathListener(std::function<void(EnemyController*)> listener);
    void RemoveEnemyDeathListener(uint64_t id);
    void NotifyEnemyDeath(EnemyController* enemy);

    void Update() override;
    // ---- end battle ----

  private:
    bool started_ = false;

    // ---- battle private ----
    eng::Routine IStartNextWave();
    eng::Routine IRestartAfterDefeat();
    void HandleGameOver();
    void RecoverFromGameOverError(const std::string& error);
    void ResetWaveState();
    void WinStage();
    void ShowWaveText();
    void ShowStageStrip();
    void ReturnAllEnemies();
    void KillAllEnemies();
    double RemainingRewards() const;
    void AfterDefeatOffers();
    void CountLoseForHighlight();
    void UpdateHintTimer(float deltaTime);
    void UpdateDroneTimer(float deltaTime);
    std::string StageWaveTag() const;

    int _currentWave = 0;
    int _countWave = -1;
    int _CurrentEnemyKilled = 0;
    // The wave count at which the next interstitial may show, drawn anew after each one.
    int randomCompleteWave = 0;
    bool bossSpawned = false;
    eng::RoutineHandle spawnEnemyRoutine_;
    eng::RoutineHandle checkIndexRoutine_;
    eng::RoutineHandle waveRoutine_;
    // Not stopped by wave starts: kills after a loss must not cancel its restart.
    eng::RoutineHandle defeatRoutine_;
    std::map<uint64_t, std::function<void(EnemyController*)>> enemyDeathListeners_;
    uint64_t nextEnemyDeathListener_ = 1;
    // ---- end battle private ----
};

inline GameplayController* BehaviourCore::gpc() {
    return GameplayController::Instance();
}

}  // namespace sproutwar
