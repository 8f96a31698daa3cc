#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenBuilder.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/TrashCan.h"
#include "game/session/GameSession.h"
#include "game/session/GameplayWiring.h"
#include "game/tools/GameContext.h"
#include "game/ui/UIController.h"
#include "platform/ManualClock.h"
#include "platform/Settings.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace garden_test {

using game_test::kFrameSeconds;

// Clip lengths the garden's timings are checked against.
inline constexpr const char* kGardenClips = R"({
  "pot": {"fall": {"duration": 0.5}, "idle": {"duration": 1.0, "loop": true},
          "explode": {"duration": 1.0}},
  "plant": {"idleL": {"duration": 1.0, "loop": true}, "income": {"duration": 0.3}},
  "trash": {"click": {"duration": 0.3}, "start": {"duration": 0.3}, "none": {"duration": 0.3},
            "end": {"duration": 0.3}},
  "slot_fx": {"buy": {"duration": 0.5}, "cooldown": {"duration": 1.0, "loop": true},
              "open": {"duration": 0.5}, "done": {"duration": 0.5},
              "done_idle": {"duration": 1.0, "loop": true}, "unlock_now": {"duration": 0.5}}
})";

// The "Gameplay" scene's services and the garden, on a real engine stepped at 1/60 s, with
// the built-in tables and a fresh record loaded through the real start-up path. The record is
// past the first-run tutorial's start, but FirstStart is not run, so no stage walks the lane
// unless a test starts what it needs.
class GardenTest : public testing::Test {
  protected:
    GardenTest()
        : settings_(folder_.Path() / plat::kSettingsFileName),
          engine_(std::make_unique<eng::Engine>()) {
        GameContext context;
        context.dataFolder = folder_.Path();
        context.settings = &settings_;
        context.clock = &clock_;
        session.emplace(context);
        engine_->Clips().LoadJson(kGardenClips);
        engine_->Scenes().Register("Gameplay", [](eng::Scene& scene) {
            eng::Node& root = scene.Root();
            root.CreateChild("GamePlayResource")->AddComponent<GamePlayResource>();
            eng::Node* services = root.CreateChild("Services");
            services->CreateChild("GameplayController")->AddComponent<GameplayController>();
            services->CreateChild("UIController")->AddComponent<UIController>();
            services->CreateChild("DataManager")->AddComponent<DataManager>();
            services->CreateChild("GameplayWiring")->AddComponent<GameplayWiring>();
            BuildGarden(root);
        });
        engine_->Scenes().Load("Gameplay");
        GamePlayResource::Instance()->SyncRemoteData(true);
        for (int i = 0; i < 30 && !(Dm().DataLoaded && Dm().UILoaded); ++i) Step();
    }
    ~GardenTest() override {
        engine_.reset();
        session.reset();
    }

    static DataManager& Dm() { return *DataManager::Instance(); }
    static GameplayController& Gpc() { return *GameplayController::Instance(); }
    static GridPlantController& Slot(int id) { return *Gpc().GridPlants[id]; }
    static PlantController* PlantOn(int id) { return Slot(id).CurrentPlant(); }

    void Step() {
        clock_.Advance(kFrameSeconds);
        engine_->Step(kFrameSeconds);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Step();
    }

    // Opens the first `count` slots and sets every slot up again.
    void OpenSlots(int count) {
        Dm().GD.SlotUnlockedCount = count;
        for (int id = 0; id < GameplayController::kGridSlotCount; ++id) Slot(id).SetupData(id);
        Seconds(0.4);  // the slot effects settle
    }
    // Puts a new plant of `level` on a slot, open unless `type` makes it a pot.
    PlantController* Put(int slot, int level, PlantShowUpType type = PlantShowUpType::Straight) {
        return Gpc().AddPlant(type, level, slot, false);
    }
    std::vector<int> Grid() {
        Gpc().UpdateGridPlant();
        return Dm().GD.GridPlant;
    }

    static eng::Vec2 CanvasOf(eng::Vec2 world) { return eng::WorldToCanvas(world); }
    static eng::Vec2 SlotCanvas(int id) { return CanvasOf(Slot(id).node()->WorldPosition()); }

    void Tap(eng::Vec2 canvas) {
        engine_->Input().PushDown(canvas);
        Step();
        engine_->Input().PushUp(canvas);
        Step();
    }
    // Presses at `from` and moves in small steps to `to` over `seconds`, without releasing.
    void DragTo(eng::Vec2 from, eng::Vec2 to, double seconds = 0.5) {
        engine_->Input().PushDown(from);
        Step();
        MoveTo(from, to, seconds);
    }
    void MoveTo(eng::Vec2 from, eng::Vec2 to, double seconds) {
        const int steps = static_cast<int>(seconds * 60.0);
        for (int i = 1; i <= steps; ++i) {
            engine_->Input().PushMove(from + (to - from) * (static_cast<float>(i) / steps));
            Step();
        }
    }
    void Release(eng::Vec2 at) {
        engine_->Input().PushUp(at);
        Step();
    }
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        DragTo(from, to);
        Release(to);
        Seconds(0.5);
    }

    test_support::TempFolder folder_;
    plat::Settings settings_;
    plat::ManualClock clock_{*plat::ParseIsoLocal("2024-05-01T10:00:00")};
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace garden_test
