#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/tools/SingletonCore.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
class Text;
}  // namespace eng

namespace sproutwar {

class EnemyController;
class TreeWarning;
enum class EnemyType : int;

// The battle half of the gameplay controller: the stage and wave flow, the zombie spawner,
// the living zombies and their drawing order on the lane. The gameplay controller owns it
// (on its own node); code on the lane reaches it without knowing the garden above.
class BattleController : public SingletonCore<BattleController> {
  public:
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
    // Stops the spawning and returns every zombie to the pool: the lane is empty until the
    // next StartStage.
    void ClearLane();
    // Seconds of game time between the lose panel's opening and the stage's restart: with
    // the panel pausing the game, the restart comes that long after it closed.
    static constexpr float kRestartAfterLosePanel = 1.0f;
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

    // Told as a zombie dies, after it left CurrentEnemySpawned, so whatever aimed at it
    // (the plants) can pick a new target. Returns an id for RemoveEnemyDeathListener.
    uint64_t AddEnemyDeathListener(std::function<void(EnemyController*)> listener);
    void RemoveEnemyDeathListener(uint64_t id);
    void NotifyEnemyDeath(EnemyController* enemy);

  private:
    eng::Routine IStartNextWave();
    eng::Routine IRestartAfterDefeat();
    eng::Routine IRestartAfterLosePanel();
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
};

inline BattleController* BehaviourCore::btc() {
    return BattleController::Instance();
}

}  // namespace sproutwar
