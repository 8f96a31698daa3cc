#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/battle/BattlefieldBuilder.h"
#include "game/battle/Bullet.h"
#include "game/battle/EnemyController.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/session/GameSession.h"
#include "game/session/GameplayWiring.h"
#include "game/tools/GameContext.h"
#include "game/tools/SmartPool.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace combat_test {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A stage whose zombies (3,704 hit points) survive a few dozen hits of low-level plants
// and are still small enough for one hit to show in their hit points.
constexpr int kSturdyStage = 5;

// Plant clips as the art times them: one "onatk" halfway through every attack.
constexpr const char* kPlantClips = R"({"plant": {
  "idleL": {"duration": 1.0, "loop": true}, "idleR": {"duration": 1.0, "loop": true},
  "atkL": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkR": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkL1": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkL2": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkL3": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkR1": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkR2": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
  "atkR3": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]}
}})";

// A battlefield with the real zombies, projectiles and plant combat, stepped at 1/60 s:
// the built-in tables, the battle's scene parts and templates, a seeded generator and a
// data folder of its own. Plants are placed with their combat set-up only (no pot), on
// slots whose range the test chooses.
class PlantCombatFixture : public ::testing::Test {
  protected:
    PlantCombatFixture() {
        GameContext context;
        context.dataFolder = folder_.Path();
        context.random = &random;
        session.emplace(context);
        engine.Clips().LoadJson(kPlantClips);
        engine.Scenes().Register("Battle", [](eng::Scene&) {});
        scene = engine.Scenes().Load("Battle");
        eng::Node& root = scene->Root();
        root.CreateChild("GamePlayResource")
            ->AddComponent<GamePlayResource>()
            ->SyncRemoteData(true);
        // A fresh record, kept from loading the save file and starting the game by itself.
        auto* data = root.CreateChild("DataManager")->AddComponent<DataManager>();
        root.CreateChild("GameplayWiring")->AddComponent<GameplayWiring>();
        data->SetEnabled(false);
        data->DataLoaded = true;
        root.CreateChild("GameplayController")->AddComponent<GameplayController>();
        BuildBattlefield(root);
        Bullet::RegisterTemplate();
    }
    ~PlantCombatFixture() override {
        engine.Scenes().Clear();
        session.reset();
    }

    GameplayController& Gameplay() { return *GameplayController::Instance(); }
    BattleController& Battle() { return Gameplay().Battle(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrameSeconds);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A zombie of the stage, standing still on `waypoint` (its walk stopped).
    EnemyController* StandingZombie(int waypoint, int stage = kSturdyStage) {
        Battle().CurrentStage = stage;
        Battle().SpawnEnemy(EnemyType::Enemy);
        EnemyController* zombie = Battle().CurrentEnemySpawned.back();
        zombie->TMove.Kill();
        zombie->CurrentWaypoint = waypoint;
        zombie->node()->SetWorldPosition(Battle().Path[static_cast<size_t>(waypoint)]);
        return zombie;
    }

    // A plant of `level` on a slot at `position` covering `range`; it runs its shooting
    // loop when `shoot` is set, else it fires only when the test launches by hand.
    PlantController* AddPlant(int level, std::vector<int> range, bool shoot = true,
                              eng::Vec2 position = {0.0f, -2.0f}) {
        eng::Node* slotNode = scene->Root().CreateChild("Slot");
        slotNode->localPosition = position;
        auto* slot = slotNode->AddComponent<GridPlantController>();
        slot->PlantRange = std::move(range);
        eng::Node* plantNode = slotNode->CreateChild("Plant");
        auto* plant = plantNode->AddComponent<PlantController>();
        auto* skeleton =
            plantNode->CreateChild("SkePlant")
                ->AddComponent<eng::SkeletonAnimation>("plant", "plant", eng::Vec2{1.6f, 1.6f});
        plant->Level = level;
        plant->PlantData = GamePlayResource::Instance()->PlantDatas()[static_cast<size_t>(level)];
        plant->GridPlantParent = slot;
        plant->SkePlant = skeleton;
        plant->Combat().SetupCombat(*skeleton);
        skeleton->timeScale = static_cast<float>(1.0 / plant->PlantData.Firerate);
        skeleton->SetAnimation("idleL", true);
        if (shoot) plant->Combat().StartShooting();
        return plant;
    }

    // One launch at `zombie`, as the attack animation's event makes it.
    static void LaunchAt(PlantController& plant, EnemyController* zombie) {
        plant.Combat().CurrentTargetEnemy = zombie;
        plant.Combat().OnAnimationEvent("atkR", "onatk");
    }

    // Steps until no projectile flies, at most `maxSeconds`; false when some still do.
    bool UntilAllLanded(double maxSeconds = 5.0) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0); ++i) {
            if (FlyingBullets().empty()) return true;
            Frames(1);
        }
        return FlyingBullets().empty();
    }

    // The projectiles in flight, in the drawing layer they are launched into.
    std::vector<Bullet*> FlyingBullets() {
        std::vector<Bullet*> flying;
        for (const auto& child : Battle().HudCanvas->Children())
            if (auto* bullet = child->GetComponent<Bullet>(); bullet && child->ActiveSelf())
                flying.push_back(bullet);
        return flying;
    }

    std::mt19937 random{1234};
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    eng::Engine engine;
    eng::Scene* scene = nullptr;

  private:
    test_support::TempFolder folder_;
};

}  // namespace combat_test
