/*
 * Exercises the object pool through a running engine: templates are registered by name, Spawn
 * hands out an instance, and Despawn parks it under the pool's node for the next Spawn. The tests
 * tell a reused instance from a new one by its pointer and by the number in its name. One template
 * returns itself through a timed component, so its test steps frames and changes the time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/tools/AutoDeActiveAfterDelay.h"
#include "game/tools/SmartPool.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

using engine_test::EngineFixture;

// Counts how often its object is handed out.
class SpawnCounter : public eng::Behaviour, public ISpawnable {
  public:
    void OnSpawn() override { ++spawns; }
    int spawns = 0;
};

class SmartPoolTest : public EngineFixture {
  protected:
    SmartPoolTest() {
        SmartPool::RegisterTemplate("Bullet", [] {
            auto node = std::make_unique<eng::Node>("Bullet");
            node->AddComponent<SpawnCounter>();
            return node;
        });
        SmartPool::RegisterTemplate("Spark", [] {
            auto node = std::make_unique<eng::Node>("Spark");
            node->AddComponent<AutoDeActiveAfterDelay>(1.0f);
            return node;
        });
    }
    SmartPool& Pool() { return *SmartPool::Instance(); }
    std::vector<eng::Node*> SpawnBullets(int count) {
        std::vector<eng::Node*> spawned;
        for (int i = 0; i < count; ++i)
            spawned.push_back(Pool().Spawn("Bullet", {1.0f, 2.0f}, 30.0f));
        return spawned;
    }
    // A parked instance is inactive, hangs under the pool's own node and sits at the parking
    // position; all three must hold.
    void ExpectParked(const eng::Node* instance) {
        EXPECT_FALSE(instance->ActiveSelf());
        EXPECT_EQ(instance->Parent(), Pool().node());
        EXPECT_EQ(instance->WorldPosition(), SmartPool::kParkingPosition);
    }
};

TEST_F(SmartPoolTest, ReusesReturnedInstancesBeforeCreatingNumberedNewOnes) {
    std::vector<eng::Node*> first = SpawnBullets(3);
    for (eng::Node* bullet : first) Pool().Despawn(bullet);
    std::vector<eng::Node*> again = SpawnBullets(3);
    EXPECT_EQ(std::set<eng::Node*>(again.begin(), again.end()),
              std::set<eng::Node*>(first.begin(), first.end()));
    EXPECT_EQ(again.front(), first.back());  // a stack: last returned, first reused

    eng::Node* fourth = SpawnBullets(1).front();
    // The number is how many instances the template had made before: three exist, so the next is
    // 03. The seven after it run from 04 to 10, which puts 09 at index 5 and 10 at index 6.
    EXPECT_EQ(fourth->Name(), "Bullet_03");
    EXPECT_EQ(first[0]->Name(), "Bullet_00");
    std::vector<eng::Node*> more = SpawnBullets(7);
    EXPECT_EQ(more[5]->Name(), "Bullet_09");
    EXPECT_EQ(more[6]->Name(), "Bullet_10");
}

TEST_F(SmartPoolTest, SpawnedInstanceIsActiveAtTheSceneRootWhereAsked) {
    eng::Node* holder = Root().CreateChild("Holder");
    eng::Node* bullet = SpawnBullets(1).front();
    // Game code may move an instance under another node; Despawn has to take it back from there,
    // and the next Spawn puts it at the scene root.
    bullet->SetParent(holder);
    Pool().Despawn(bullet);
    ExpectParked(bullet);

    eng::Node* reused = Pool().Spawn("Bullet", {-3.0f, 4.0f}, 90.0f);
    ASSERT_EQ(reused, bullet);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(reused->Parent(), &Root());
    EXPECT_EQ(reused->WorldPosition(), (eng::Vec2{-3.0f, 4.0f}));
    EXPECT_EQ(reused->localRotation, 90.0f);
    // One call for the first spawn and one for the reuse, counted by the same component because
    // the instance was never rebuilt.
    EXPECT_EQ(reused->GetComponent<SpawnCounter>()->spawns, 2);
}

TEST_F(SmartPoolTest, DespawningTwiceKeepsOneStackEntry) {
    eng::Node* bullet = SpawnBullets(1).front();
    Pool().Despawn(bullet);
    Pool().Despawn(bullet);
    EXPECT_EQ(Pool().InactiveCount("Bullet"), 1u);
    // With two entries on the stack both spawns would return the same node. A second spawn named
    // Bullet_01 shows that the stack was already empty.
    EXPECT_EQ(SpawnBullets(2)[1]->Name(), "Bullet_01");
}

TEST_F(SmartPoolTest, ObjectNoPoolMadeIsOnlyParkedAndDeactivated) {
    eng::Node* stray = Root().CreateChild("Stray");
    Pool().Despawn(stray);
    EXPECT_FALSE(stray->ActiveSelf());
    // Unlike a pooled instance, it keeps its own parent and joins no stack.
    EXPECT_EQ(stray->Parent(), &Root());
    EXPECT_EQ(stray->WorldPosition(), SmartPool::kParkingPosition);
    EXPECT_EQ(Pool().InactiveCount("Bullet"), 0u);
}

TEST_F(SmartPoolTest, InstanceDestroyedWhileParkedDropsOutSilently) {
    std::vector<eng::Node*> bullets = SpawnBullets(2);
    Pool().Despawn(bullets[0]);
    Pool().Despawn(bullets[1]);
    // This one was returned last and is on top of the stack, so the next Spawn has to skip it. Its
    // pointer must not be used once the frame below has freed it.
    bullets[1]->Destroy();
    Frames(1);  // the destroyed instance is freed
    EXPECT_EQ(SpawnBullets(1).front(), bullets[0]);
    // A destroyed instance does not give its number back: 00 and 01 are used up, so the new one is
    // 02.
    EXPECT_EQ(SpawnBullets(1).front()->Name(), "Bullet_02");
}

TEST_F(SmartPoolTest, PreloadParksTheInstancesAheadOfNeed) {
    Pool().Preload("Bullet", 4);
    EXPECT_EQ(Pool().InactiveCount("Bullet"), 4u);
    for (const auto& child : Pool().node()->Children()) ExpectParked(child.get());
    SpawnBullets(4);
    EXPECT_EQ(Pool().InactiveCount("Bullet"), 0u);
    EXPECT_EQ(SpawnBullets(1).front()->Name(), "Bullet_04");
}

TEST_F(SmartPoolTest, UnknownTemplateSpawnsNothing) {
    test_support::LogCapture log;
    EXPECT_EQ(Pool().Spawn("Nothing", {}, 0.0f), nullptr);
    Pool().Preload("Nothing", 2);
    EXPECT_EQ(Pool().InactiveCount("Nothing"), 0u);
    // One error comes from Spawn and one from Preload.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(SmartPoolTest, EffectReturnsItselfAfterItsDelayInGameTime) {
    eng::Node* spark = Pool().Spawn("Spark", {}, 0.0f);
    // With the time scale at 0 the effect's delay of 1.0 does not advance, however many frames
    // pass. Once it is back at 1, 61 frames are enough to use it up.
    engine.SetTimeScale(0.0);
    Frames(120);
    EXPECT_TRUE(spark->ActiveSelf());
    engine.SetTimeScale(1.0);
    Frames(61);
    ExpectParked(spark);
    EXPECT_EQ(Pool().Spawn("Spark", {}, 0.0f), spark);  // and starts over when reused
    Frames(61);
    ExpectParked(spark);
}

}  // namespace
