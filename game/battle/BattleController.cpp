/*
 * Drives a battle as a chain of stages, waves and spawns. StartStage loads the stage's wave sizes
 * and calls StartWave, which launches the ISpawnEnemy routine; kill counts come back through
 * SetCurrentEnemyKilled, which moves to the next wave until they run out and WinStage advances the
 * stage. A loss enters through GameOver, which empties the lane and schedules a restart of the
 * same stage. These steps share the wave index, the spawn and kill counters and the list of living
 * zombies, and StartWave resets the counters and stops the old spawn and wave routines before it
 * launches new ones.
 */
#include "game/battle/BattleController.h"

#include <algorithm>
#include <exception>
#include <random>
#include <string>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleCues.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EnemyController.h"
#include "game/battle/TreeWarning.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/online/TrackingController.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

// Stage indexes start at zero, so the last one is one below the count.
constexpr int kLastStage = DataManager::kStageCount - 1;

// The stage's index within its chapter: chapters begin at the previous map entry's Key.
int StageInChapter(int stage) {
    // Needs the Keys in rising order. With Keys 10 and 25, stage 12 passes the first entry, stops
    // at the second and gives 12 - 10 = 2; stage 4 stops at once and gives 4.
    int chapterStart = 0;
    for (const MapData& chapter : BehaviourCore::gpr()->Tables().MapData) {
        if (stage < chapter.Key) break;
        chapterStart = chapter.Key;
    }
    return stage - chapterStart;
}

// Counts the Keys the stage has reached: with Keys 10 and 25, stage 4 gives 0, stage 12 gives 1
// and stage 25 gives 2.
int ChapterOf(int stage) {
    int chapter = 0;
    for (const MapData& entry : BehaviourCore::gpr()->Tables().MapData) {
        if (stage < entry.Key) break;
        ++chapter;
    }
    return chapter;
}

}  // namespace

// CurrentStage is a copy of the saved stage taken here, so code that changes the saved stage has
// to call this before the battle follows. bossSpawned is cleared here and not per wave, because a
// stage has one boss.
void BattleController::StartStage() {
    bossSpawned = false;
    didShowGameOver = false;
    CurrentStage = dm()->CurrentStage();
    TotalDamage = 0.0;

    ShowStageStrip();
    battle_cues::RefreshChapterIconAndMissions();

    const std::vector<StageData>& stages = gpr()->Tables().StageDatas;
    // A stage outside the table gets no normal waves and goes straight to the boss. A negative
    // stage ends up here too, since the cast turns it into a huge index.
    CurrentWaveData = static_cast<size_t>(CurrentStage) < stages.size()
                          ? stages[static_cast<size_t>(CurrentStage)].WaveData
                          : std::vector<int>{};
    // The boss wave is a last wave of one zombie: table sizes 5, 8 become 5, 8, 1. The list is
    // therefore not empty, and its last index marks the boss wave throughout this class.
    CurrentWaveData.push_back(1);

    // The sorting routine outlives the stage, so it is started only when it is not running yet.
    if (!eng::Engine::Current().Routines().IsRunning(checkIndexRoutine_)) RunCheckObject();
    // Goes through the setter, so a stage start also counts toward the next interstitial.
    SetCurrentWave(0);
    StartWave();

    trc()->TrackEvent("stage" + std::to_string(CurrentStage + 1), "start");
}

// For the third stage of a chapter, s is 2 and the strip reads 2, 3, 4: the numbers shown start at
// one, the index at zero.
void BattleController::ShowStageStrip() {
    const int s = StageInChapter(CurrentStage);
    if (TxtStageCurrent) TxtStageCurrent->text = std::to_string(s + 1);
    if (TxtStageBefore) TxtStageBefore->text = std::to_string(s);
    // The last stage has no next one: the strip repeats it.
    if (TxtStageAfter)
        TxtStageAfter->text = std::to_string(CurrentStage == kLastStage ? s + 1 : s + 2);
    if (SrLane) SrLane->params.variant = ChapterOf(CurrentStage);
}

// Clearing the list does not hand zombies back to the pool, so a path that abandons living ones
// calls ReturnAllEnemies first, as ClearLane does.
void BattleController::ResetWaveState() {
    didShowGameOver = false;
    CurrentEnemySpawn = 0;
    _CurrentEnemyKilled = 0;
    CurrentEnemySpawned.clear();
    StopOneRoutine(spawnEnemyRoutine_);
    StopOneRoutine(waveRoutine_);
    if (TreeWarning) {
        TreeWarning->SetWarnOpacity(0.0f);
        TreeWarning->MamCayAlive();
    }
}

// An index equal to the number of waves means the boss wave is won. WinStage then comes back here
// through StartStage with wave 0, and as the list holds at least the boss wave, that nested call
// starts a wave instead of winning again.
void BattleController::StartWave() {
    ResetWaveState();
    if (CurrentWave() == static_cast<int>(CurrentWaveData.size())) {
        WinStage();
        return;
    }
    if (CurrentWave() > 0) {
        if (AnimSuccess) AnimSuccess->SetActive(true);
        // From stage index 7 on, a won wave clears the loss count that IRestartAfterDefeat raises.
        if (CurrentStage > 6) dm()->SetCountLoseStarterBoost(0);
        sc()->PlaySound("win_wave");
        trc()->SetUserProperty("stage_user", StageWaveTag());
        if (battle_cues::IsButtonHighlightShowing()) battle_cues::StopButtonHighlight();
        // Later waves wait behind the success banner, and IStartNextWave launches the spawner;
        // wave 0 has nothing to celebrate and spawns at once.
        RestartRoutine(waveRoutine_, IStartNextWave());
    } else {
        ShowWaveText();
        RestartRoutine(spawnEnemyRoutine_, ISpawnEnemy());
    }
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::VictoryWave, 1);
    dm()->Save(false);
    trc()->Track("StartPlay", "stage", StageWaveTag());
}

// The saved stage moves first, because StartStage at the end reads it to decide what to load.
void BattleController::WinStage() {
    GameData& record = dm()->GD;
    record.BestTotalDamage = 0.0;
    dm()->SetCurrentStage(dm()->CurrentStage() + 1);
    // The saved index plus one is the number of the stage just reached, counted from one.
    if (dm()->CurrentStage() + 1 == gpr()->Tables().EventConfig.stageOpenEvent)
        battle_cues::CheckEventSchedule();
    battle_cues::RefreshHudButtons();
    // The index already points at the next stage, which equals the won stage's number counted from
    // one: winning index 4 saves 5 and reports "st5".
    trc()->Track("PlayPerStage", {{"stage", "st" + std::to_string(dm()->CurrentStage())},
                                  {"number", static_cast<int64_t>(record.TrackingLoseCount)}});
    StartStage();
}

// Runs under waveRoutine_, so a stage restart during the pause cancels it before it can spawn
// anything.
eng::Routine BattleController::IStartNextWave() {
    co_await eng::WaitGame(kWaveDelay);
    const GameData& record = dm()->GD;
    const int wave = CurrentWave();
    // The brain panel belongs to waves 1 and 3 and the key panel to 2 and 4, so at most one opens
    // here. A recorded popup value at or above the wave holds the panel back: 1 blocks wave 1 but
    // lets wave 3 through.
    if ((wave == 1 || wave == 3) && record.EventActivatedType == EventActivatedType::BrainHunter &&
        record.BrainShowPopup < wave && record.CurrentStage > 3)
        battle_cues::OpenBrainSpinPanel();
    if ((wave == 2 || wave == 4) && record.EventActivatedType == EventActivatedType::GoldenKey &&
        record.GoldenKeyShowPopup < wave)
        battle_cues::OpenGoldenKeyPrizePanel();
    if (AnimSuccess) AnimSuccess->SetActive(false);
    ShowWaveText();
    RestartRoutine(spawnEnemyRoutine_, ISpawnEnemy());
}

// Counts from one: wave index 0 with five waves reads "1/5".
std::string BattleController::WaveText() const {
    return std::to_string(CurrentWave() + 1) + "/" + std::to_string(CurrentWaveData.size());
}

// Both numbers count from one: stage index 4, wave index 0 gives "sg5_1".
std::string BattleController::StageWaveTag() const {
    return "sg" + std::to_string(CurrentStage + 1) + "_" + std::to_string(CurrentWave() + 1);
}

void BattleController::ShowWaveText() {
    if (TxtWave) TxtWave->text = WaveText();
}

float BattleController::TimeSpawn() const {
    const std::vector<float>& gaps = gpr()->Tables().EnemyDatabase.TimeSpawn;
    if (CurrentStage < 0 || static_cast<size_t>(CurrentStage) >= gaps.size())
        return kDefaultTimeSpawn;
    return gaps[static_cast<size_t>(CurrentStage)];
}

// Loops until the wave's count has been spawned, reading wave and counter afresh on each turn. The
// wave index must be valid while this runs, which is why StartWave stops the routine before it
// deals with an index past the end.
eng::Routine BattleController::ISpawnEnemy() {
    while (true) {
        const int count = CurrentWaveData[static_cast<size_t>(CurrentWave())];
        if (CurrentEnemySpawn == count) co_return;
        if (CurrentWave() == static_cast<int>(CurrentWaveData.size()) - 1) {
            if (bossSpawned) co_return;
            // Set before the wait, so a spawner started again during the warning ends at the check
            // above and brings no second boss.
            bossSpawned = true;
            if (AnimWarningBoss) {
                AnimWarningBoss->node()->SetActive(true);
                AnimWarningBoss->SetAnimation("start", false);
            }
            sc()->PlayWarning();
            co_await eng::WaitGame(kWaveDelay);
            SpawnEnemy(EnemyType::Boss);
            sc()->PlayBGM("bgBoss", true);
        } else {
            // The last zombie of a normal wave is the mini-boss: with a count of 5, spawns 0 to 3
            // are plain and spawn 4 is the mini-boss. A wave of one is just a mini-boss.
            SpawnEnemy(count == CurrentEnemySpawn + 1 ? EnemyType::MiniBoss : EnemyType::Enemy);
        }
        co_await eng::WaitGame(TimeSpawn());
    }
}

void BattleController::SpawnEnemy(sproutwar::EnemyType type) {
    eng::Node* spawned = SmartPool::Instance()->Spawn("PfEnemy", SmartPool::kParkingPosition, 0.0f);
    auto* enemy = spawned ? spawned->GetComponent<EnemyController>() : nullptr;
    // Returning before the counter moves means a normal wave tries the same spawn again after the
    // gap.
    if (!enemy) {
        eng::LogError("SpawnEnemy: the zombie template made no zombie");
        return;
    }
    enemy->SetupData(type, CurrentStage);
    // The only living zombie drives the tree warning, also when the ones before it all died
    // before it came: otherwise a dying zombie hands the warning on.
    const bool alone = CurrentEnemySpawned.empty();
    CurrentEnemySpawned.push_back(enemy);
    if (CurrentEnemySpawn == 0 || alone) CurrentEnemySpawned.front()->IsEnemyFirst = true;
    ++CurrentEnemySpawn;
}

// More than a setter: the count that completes the wave starts the next one, or the next stage
// after the boss, before this returns. Callers must not rely on the old wave state afterwards.
// With sizes 5, 8, 1, setting 5 in wave 0 starts wave 1. The match is exact, so a step that jumps
// past the size does not end the wave.
void BattleController::SetCurrentEnemyKilled(int value) {
    _CurrentEnemyKilled = value;
    const int wave = CurrentWave();
    if (wave < 0 || wave >= static_cast<int>(CurrentWaveData.size())) return;
    if (value != CurrentWaveData[static_cast<size_t>(wave)]) return;
    SetCurrentWave(wave + 1);
    StartWave();
}

// Waves count toward interstitials only from a certain stage: a StageStartShowFull of 5 lets
// indexes above 3 count, so the fifth stage is the first.
void BattleController::SetCurrentWave(int value) {
    _currentWave = value;
    if (dm()->CurrentStage() > gpr()->Tables().AdsConfig.StageStartShowFull - 2)
        SetcountWave(countWave() + 1);
}

void BattleController::SetcountWave(int value) {
    const AdsConfig& ads = gpr()->Tables().AdsConfig;
    // The upper bound is raised to the lower one when the table has them reversed, because the
    // distribution requires min <= max.
    auto drawEndWave = [&ads] {
        std::uniform_int_distribution<int> draw(ads.MinEndWave,
                                                std::max(ads.MinEndWave, ads.MaxEndWave));
        return draw(BattleRandom());
    };
    // Zero stands for no target drawn yet.
    if (randomCompleteWave == 0) randomCompleteWave = drawEndWave();
    _countWave = value;
    // The count is stored before this check, so it keeps growing during the cool-down. With a
    // target of 3, a third wave inside the cool-down shows nothing and the first wave change after
    // it does.
    if (battle_cues::AdCooldownSeconds() > 0.0f || _countWave < randomCompleteWave) return;
    if (dm()->CurrentStage() <= ads.StageStartShowFull - 2) return;
    randomCompleteWave = drawEndWave();
    _countWave = 0;
    battle_cues::ShowInterstitialAds();
}

// The flag lets one loss through per attempt, however many zombies report it; ResetWaveState
// clears it for the next wave. An exception leads to an immediate restart, so the battle does not
// stay stuck on an empty lane.
void BattleController::GameOver() {
    if (didShowGameOver) return;
    didShowGameOver = true;
    try {
        HandleGameOver();
    } catch (const std::exception& error) {
        RecoverFromGameOverError(error.what());
    }
}

void BattleController::HandleGameOver() {
    GameData& record = dm()->GD;
    // Taken now: a lose panel may restart the stage before the loss is reported.
    const std::string tag = StageWaveTag();
    const int stage = CurrentStage;
    if (!record.DoneAngryTut) {
        record.AngryTutWave = CurrentWave();
        record.AngryTutStage = CurrentStage;
    }
    if (!record.CanShowStarterBoost && !record.BoughtStarterBoost) {
        record.CanShowStarterBoost = true;
        battle_cues::OpenStarterBoostPanel();
    }
    ReturnAllEnemies();
    // Losing the boss wave opens the lose panel with its reward; losing a normal wave shows the
    // defeat banner. Both restart through defeatRoutine_, so a later loss replaces a pending
    // restart instead of adding one.
    if (CurrentWave() == static_cast<int>(CurrentWaveData.size()) - 1) {
        // at() throws when the stage has no reward row, and GameOver turns that into a restart.
        const double loseReward =
            gpr()->Tables().LevelRewardDatas.at(static_cast<size_t>(stage)).LoseReward;
        battle_cues::OpenLosePanel(loseReward, TotalDamage);
        RestartRoutine(defeatRoutine_, IRestartAfterLosePanel());
    } else {
        if (AnimDefeat) AnimDefeat->SetActive(true);
        RestartRoutine(defeatRoutine_, IRestartAfterDefeat());
    }
    CountLoseForHighlight();
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::Defeat, 1);
    trc()->Track("Lose", "stage", tag);
    trc()->TrackEvent("stage" + std::to_string(stage + 1), "lose");
    ++record.TrackingLoseCount;
}

// The boss wave started its own track and the warning sound, so this path puts the normal music
// back, which the normal-wave restart has no need to do.
eng::Routine BattleController::IRestartAfterLosePanel() {
    co_await eng::WaitGame(kRestartAfterLosePanel);
    RestartStage();
    sc()->PlayBGM("BGM1", true);
    sc()->StopWarning();
}

// Losses 1 and 2 only count; the third resets the count and starts the highlight. Losses while it
// shows are not counted.
void BattleController::CountLoseForHighlight() {
    if (battle_cues::IsButtonHighlightShowing()) return;
    GameData& record = dm()->GD;
    if (++record.CountLoseShowBtn > 2) {
        record.CountLoseShowBtn = 0;
        battle_cues::StartButtonHighlight();
    }
}

// Needs its own try block: this part runs after the wait, when the one in GameOver has long been
// left.
eng::Routine BattleController::IRestartAfterDefeat() {
    co_await eng::WaitGame(kWaveDelay);
    try {
        if (CurrentStage > 3) dm()->SetCountLoseStarterBoost(dm()->CountLoseStarterBoost() + 1);
        if (AnimDefeat) AnimDefeat->SetActive(false);
        RestartStage();
        AfterDefeatOffers();
    } catch (const std::exception& error) {
        RecoverFromGameOverError(error.what());
    }
}

void BattleController::AfterDefeatOffers() {
    GameData& record = dm()->GD;
    if (!record.DoneFastGenTut && record.DoneAngryTut &&
        record.DoneAngryTutStage < record.CurrentStage &&
        CurrentStage >= gpr()->Tables().UnlockBoostConfig.FastGenUnlockStage &&
        !battle_cues::IsTutorialShowing())
        battle_cues::OfferFastGenTutorial();
    // Counts losses only once the starter boost was bought on an earlier stage. Every third one
    // resets the count, and the panel opens if either boost is used up; with both in stock the
    // count simply begins again.
    if (!record.BoughtStarterBoost || record.BoughtStaterBoostStage >= CurrentStage) return;
    if (++record.ValueBoostLoseCount < 3) return;
    record.ValueBoostLoseCount = 0;
    if (record.BoostAngry == 0 || record.BoostFastGen == 0) battle_cues::OpenValueBoostPanel();
}

void BattleController::RecoverFromGameOverError(const std::string& error) {
    eng::LogError("Loss handling failed: " + error);
    RestartStage();
    sc()->PlayBGM("BGM1", true);
    sc()->StopWarning();
    trc()->TrackLog("_logWaveCompleteError", error);
}

void BattleController::ReturnAllEnemies() {
    // A copy: the list is the wave's and the pool does not touch it, but returned zombies
    // are no longer living ones, so the list ends empty.
    std::vector<EnemyController*> living = std::move(CurrentEnemySpawned);
    // A moved-from vector may hold anything, so the clear is what guarantees an empty list.
    CurrentEnemySpawned.clear();
    for (EnemyController* enemy : living) SmartPool::Instance()->Despawn(enemy->node());
}

void BattleController::UnslowDownEnemies() {
    GameData& record = dm()->GD;
    // The walk speed doubles back: a second end must not speed the zombies up again.
    if (!record.SlowDowning) return;
    record.SlowDowning = false;
    for (EnemyController* enemy : CurrentEnemySpawned)
        if (enemy && !enemy->IsDead()) enemy->UnslowBoost();
}

// Does not touch SlowDowning, which must be set elsewhere for UnslowDownEnemies to have an effect.
void BattleController::SlowDownEnemies() {
    for (EnemyController* enemy : CurrentEnemySpawned)
        if (enemy && !enemy->IsDead()) enemy->SlowBoost();
}

// The lane is cleared first because StartStage drops the list of living zombies without returning
// them to the pool.
void BattleController::RestartStage() {
    ClearLane();
    StartStage();
}

void BattleController::ClearLane() {
    StopOneRoutine(spawnEnemyRoutine_);
    StopOneRoutine(waveRoutine_);
    ReturnAllEnemies();
}

void BattleController::RunCheckObject() {
    RestartRoutine(checkIndexRoutine_, RunCheckIndex());
}

namespace {
// Whether the zombies, lowest first, already lead their common parent's children highest
// first: moving each to the front in turn would then leave every child where it is.
bool StackedByHeight(const std::vector<EnemyController*>& byHeight) {
    // Needs at least one zombie. Zombies under different parents fail the comparison below and
    // count as not stacked.
    const eng::Node* parent = byHeight.front()->node()->Parent();
    if (!parent || parent->Children().size() < byHeight.size()) return false;
    for (size_t i = 0; i < byHeight.size(); ++i)
        if (parent->Children()[i].get() != byHeight[byHeight.size() - 1 - i]->node()) return false;
    return true;
}
}  // namespace

// Once per frame, moves zombies to the front from lowest to highest, so the highest ends up first
// among its siblings: heights 1, 2, 3 become the order 3, 2, 1. It sorts a copy, because
// CurrentEnemySpawned must keep spawn order for target searches, and the stable sort keeps zombies
// of equal height from swapping places between frames.
eng::Routine BattleController::RunCheckIndex() {
    while (true) {
        if (CurrentEnemySpawned.size() > 1) {
            std::vector<EnemyController*> byHeight = CurrentEnemySpawned;
            std::stable_sort(byHeight.begin(), byHeight.end(),
                             [](EnemyController* a, EnemyController* b) {
                                 return a->node()->WorldPosition().y < b->node()->WorldPosition().y;
                             });
            if (!StackedByHeight(byHeight))
                for (EnemyController* enemy : byHeight) enemy->node()->SetAsFirstSibling();
        }
        co_await eng::NextFrame();
    }
}

// Skips the stage without the win bookkeeping that WinStage does.
void BattleController::OnNextStage() {
    StopOneRoutine(spawnEnemyRoutine_);
    ReturnAllEnemies();
    dm()->SetCurrentStage(dm()->CurrentStage() + 1);
    StartStage();
}

void BattleController::OnPrevStage() {
    StopOneRoutine(spawnEnemyRoutine_);
    ReturnAllEnemies();
    dm()->SetCurrentStage(std::max(0, dm()->CurrentStage() - 1));
    StartStage();
}

// Walks a copy, because a death takes the zombie out of CurrentEnemySpawned and may even start the
// next wave.
void BattleController::KillAllEnemies() {
    std::vector<EnemyController*> living = CurrentEnemySpawned;
    for (EnemyController* enemy : living)
        if (!enemy->dead) enemy->DealDamage(enemy->HP, false);
}

// Adds up the gold of zombies still to spawn in the normal waves, plus the boss. With sizes 5, 8,
// 1 and two spawned in wave 0, that is 2 plain and a mini-boss, then 7 plain and a mini-boss, then
// the boss.
double BattleController::RemainingRewards() const {
    const GameTables& tables = gpr()->Tables();
    const auto stage = static_cast<size_t>(CurrentStage);
    double total = tables.EnemyBDatas.at(stage).Reward;
    const int normalWaves = static_cast<int>(CurrentWaveData.size()) - 1;
    for (int wave = CurrentWave(); wave < normalWaves; ++wave) {
        const int count = CurrentWaveData[static_cast<size_t>(wave)];
        for (int i = wave == CurrentWave() ? CurrentEnemySpawn : 0; i < count; ++i)
            total += i == count - 1 ? tables.EnemyMBDatas.at(stage).Reward
                                    : tables.EnemyDatas.at(stage).Reward;
    }
    return total;
}

void BattleController::FinishTest() {
    StopOneRoutine(spawnEnemyRoutine_);
    // Worked out before the kills, which can change the wave and the spawn counter it depends on.
    const double remaining = RemainingRewards();
    const int stageBefore = dm()->CurrentStage();
    KillAllEnemies();
    dm()->GetWallet().Credit({Currency::Gold, remaining, MoneyReason::StageFinishedEarly, {}});
    // Killing a boss already won the stage; it must not be skipped twice.
    if (dm()->CurrentStage() == stageBefore) dm()->SetCurrentStage(stageBefore + 1);
    StartStage();
}

void BattleController::TestStopSpawEnemy() {
    StopOneRoutine(spawnEnemyRoutine_);
    didShowGameOver = false;
    KillAllEnemies();
    // Read after the kills, which may have finished the wave themselves. With 5 of 8 spawned, the
    // count stops at 5 and is raised to 8 to move on; with all 8 spawned, the next wave has
    // already begun with a count of 0, and the test below leaves it alone.
    const int wave = CurrentWave();
    if (wave >= static_cast<int>(CurrentWaveData.size())) return;
    const int total = CurrentWaveData[static_cast<size_t>(wave)];
    if (CurrentEnemyKilled() > 0 && CurrentEnemyKilled() < total) SetCurrentEnemyKilled(total);
}

// Ids start at 1 and are not reused, so a stale id cannot remove someone else's listener. The
// map's key order makes listeners run in the order they were added.
uint64_t BattleController::AddEnemyDeathListener(std::function<void(EnemyController*)> listener) {
    enemyDeathListeners_.emplace(nextEnemyDeathListener_, std::move(listener));
    return nextEnemyDeathListener_++;
}

void BattleController::RemoveEnemyDeathListener(uint64_t id) {
    enemyDeathListeners_.erase(id);
}

void BattleController::NotifyEnemyDeath(EnemyController* enemy) {
    // A snapshot: a listener may remove itself (a plant leaving the grid) while it is told.
    auto listeners = enemyDeathListeners_;
    // The lookup skips a listener that an earlier one removed during this round; one added during
    // the round first hears of the next death.
    for (auto& [id, listener] : listeners)
        if (enemyDeathListeners_.contains(id)) listener(enemy);
}

}  // namespace sproutwar
