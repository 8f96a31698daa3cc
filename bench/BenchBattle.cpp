/*
 * Times the game logic of a crowded battle under Google Benchmark. The fixture's constructor
 * builds the session, the scene and its controllers in code, fills the plant slots, then warms the
 * field up by spawning a wave with frames in between. Both benchmarks then drive it through Frame,
 * which steps the engine by a sixtieth of a second and puts far-walked zombies through setup
 * again. One reports the time of a single frame, the other how many times faster than real time
 * 36,000 frames run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/battle/BattlefieldBuilder.h"
#include "game/battle/Bullet.h"
#include "game/battle/EnemyController.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LayoutData.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/session/GameSession.h"
#include "game/session/GameplayWiring.h"
#include "game/tools/GameContext.h"

using namespace sproutwar;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Used directly as an index into PlantDatas, which must hold at least 170 entries.
constexpr int kTopPlantLevel = 169;
constexpr int kLastStage = 159;
constexpr double kSpawnGapSeconds = 2.5;  // a full wave spread along the whole lane
constexpr int kReturnWaypoint = 19;       // zombies this far walk the lane again
constexpr double kTenMinutes = 600.0;

// One "onatk" halfway through each attack, as the art times it.
constexpr const char* kPlantClips = R"({"plant": {
  "idleL": {"duration": 1.0, "loop": true}, "idleR": {"duration": 1.0, "loop": true},
  "atkL": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkR": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]}
}})";

// The heaviest battlefield: all twelve slots hold level-169 plants under the angry booster
// and a full wave of last-stage zombies walks the lane. The zombies cannot die and walk
// the lane again from its start before they reach the tree, so the load stays at its peak
// (every plant shooting, every projectile in flight) however long the run.
class HeavyBattlefield {
  public:
    HeavyBattlefield() {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sproutwar-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        GameContext context;
        context.dataFolder = folder_;
        context.random = &random_;
        session.emplace(context);
        engine_.Clips().LoadJson(kPlantClips);
        engine_.Scenes().Register("Battle", [](eng::Scene&) {});
        eng::Node& root = engine_.Scenes().Load("Battle")->Root();
        root.CreateChild("GamePlayResource")
            ->AddComponent<GamePlayResource>()
            ->SyncRemoteData(true);
        auto* data = root.CreateChild("DataManager")->AddComponent<DataManager>();
        root.CreateChild("GameplayWiring")->AddComponent<GameplayWiring>();
        data->SetEnabled(false);
        data->DataLoaded = true;
        data->GD.Angrying = true;
        root.CreateChild("GameplayController")->AddComponent<GameplayController>();
        BuildBattlefield(root);
        Bullet::RegisterTemplate();
        // AddPlant reads its tables through GamePlayResource::Instance(), so that component has to
        // be in the scene by now.
        for (int slot = 0; slot < LayoutData::kSlotCount; ++slot) AddPlant(root, slot);
        gameplay_ = GameplayController::Instance();
        battle_ = &gameplay_->Battle();
        battle_->CurrentStage = kLastStage;
        // Comes last: it steps frames, and Frame reads battle_.
        WarmUp();
    }
    ~HeavyBattlefield() {
        // The scene goes first, so its components are destroyed while the session still exists.
        engine_.Scenes().Clear();
        session.reset();
        eng::SetLogSink(nullptr);
        // With an error code, remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Frame() {
        engine_.Step(kFrame);
        KeepZombiesWalking();
    }
    size_t Zombies() const { return battle_->CurrentEnemySpawned.size(); }
    size_t BulletsInFlight() const {
        size_t flying = 0;
        for (const auto& child : battle_->HudCanvas->Children())
            if (child->ActiveSelf() && child->GetComponent<Bullet>()) ++flying;
        return flying;
    }

  private:
    void AddPlant(eng::Node& root, int index) {
        eng::Node* slotNode = root.CreateChild("Slot" + std::to_string(index));
        slotNode->localPosition = LayoutData::Get().slotPositions[static_cast<size_t>(index)];
        auto* slot = slotNode->AddComponent<GridPlantController>();
        slot->PlantRange =
            GamePlayResource::Instance()->Tables().PlantRanges[static_cast<size_t>(index)].Avail;
        eng::Node* plantNode = slotNode->CreateChild("Plant");
        auto* plant = plantNode->AddComponent<PlantController>();
        auto* skeleton =
            plantNode->CreateChild("SkePlant")
                ->AddComponent<eng::SkeletonAnimation>("plant", "plant", eng::Vec2{1.6f, 1.6f});
        plant->Level = kTopPlantLevel;
        plant->PlantData = GamePlayResource::Instance()->PlantDatas()[kTopPlantLevel];
        plant->GridPlantParent = slot;
        plant->SkePlant = skeleton;
        plant->Combat().SetupCombat(*skeleton);
        // The clips last one second, so Firerate acts as the seconds one attack takes: 0.5 gives a
        // timeScale of 2. PlantData must be filled in before this.
        skeleton->timeScale = static_cast<float>(1.0 / plant->PlantData.Firerate);
        skeleton->SetAnimation("idleL", true);
        plant->Angry();
        plant->Combat().StartShooting();
    }

    // The largest single count in any stage's WaveData, not a sum: 5, 12 and 8 give 12. Starting
    // from 1 keeps one zombie on the lane when the tables are empty.
    int FullWave() const {
        int largest = 1;
        for (const StageData& stage : GamePlayResource::Instance()->Tables().StageDatas)
            for (int count : stage.WaveData) largest = std::max(largest, count);
        return largest;
    }

    // Each spawn is followed by 150 frames (2.5 s at 60 a second), so a wave of 12 takes 1,800
    // frames, or 30 s of game time.
    void WarmUp() {
        const int wave = FullWave();
        for (int spawned = 0; spawned < wave; ++spawned) {
            battle_->SpawnEnemy(EnemyType::Enemy);
            // Done before the next frame runs, so the new zombie, last in the list, cannot be shot
            // while it has ordinary HP.
            MakeSturdy(*battle_->CurrentEnemySpawned.back());
            for (int i = 0; i < static_cast<int>(kSpawnGapSeconds * 60.0); ++i) Frame();
        }
    }

    static void MakeSturdy(EnemyController& zombie) {
        // At the top of the double range, subtracting ordinary damage rounds back to the same
        // value.
        zombie.Data.HP = std::numeric_limits<double>::max();
        zombie.HP = zombie.Data.HP;
    }

    void KeepZombiesWalking() {
        for (EnemyController* zombie : battle_->CurrentEnemySpawned) {
            if (zombie->CurrentWaypoint < kReturnWaypoint) continue;
            zombie->SetupData(EnemyType::Enemy, kLastStage);
            // Repeated after SetupData so that these HP values are the last ones written.
            MakeSturdy(*zombie);
        }
    }

    std::filesystem::path folder_;
    // The fixed seed gives runs the same number sequence. Declared before the session, whose
    // context points at it, so it is destroyed later.
    std::mt19937 random_{2024};
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    eng::Engine engine_;
    GameplayController* gameplay_ = nullptr;
    BattleController* battle_ = nullptr;
};

// One frame of game logic at the heaviest load.
void BM_BattleFrameHeaviestLoad(benchmark::State& state) {
    HeavyBattlefield field;
    size_t bullets = 0;
    size_t frames = 0;
    for (auto _ : state) {
        field.Frame();
        // Counting walks the canvas's children, so it is kept out of the timed part.
        state.PauseTiming();
        bullets += field.BulletsInFlight();
        ++frames;
        state.ResumeTiming();
    }
    state.counters["zombies"] = static_cast<double>(field.Zombies());
    // An average per frame; the floor of 1 avoids dividing by zero.
    state.counters["bullets_in_flight"] =
        static_cast<double>(bullets) / static_cast<double>(std::max<size_t>(frames, 1));
}
BENCHMARK(BM_BattleFrameHeaviestLoad)->Unit(benchmark::kMicrosecond);

// Ten minutes of game time on that battlefield, headless, against the wall clock.
void BM_TenMinutesHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that building and tearing down both fall inside paused stretches.
        auto field = std::make_unique<HeavyBattlefield>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const int frames = static_cast<int>(kTenMinutes * 60.0);
        for (int i = 0; i < frames; ++i) field->Frame();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        field.reset();
        state.ResumeTiming();
        state.counters["times_real_time"] = kTenMinutes / wall.count();
        std::printf("10 minutes of game time in %.3f s of wall time: %.0fx real time\n",
                    wall.count(), kTenMinutes / wall.count());
    }
}
// The single iteration is fixed, as the library would otherwise choose the count itself.
BENCHMARK(BM_TenMinutesHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
