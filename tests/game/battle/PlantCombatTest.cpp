#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/battle/BattleController.h"
#include "game/battle/Bullet.h"
#include "game/battle/EnemyController.h"
#include "game/garden/PlantController.h"
#include "tests/game/battle/PlantCombatFixture.h"

using namespace sproutwar;

namespace {

using combat_test::PlantCombatFixture;

std::vector<int> Waypoints(int from, int to) {
    std::vector<int> range;
    for (int i = from; i <= to; ++i) range.push_back(i);
    return range;
}

class PlantTargetingTest : public PlantCombatFixture {};

// Two zombies, the first spawned ("older") and the second; what happens to the older one
// decides which the plant picks. The plant's slot covers waypoints 0..10.
TEST_F(PlantTargetingTest, PicksTheOldestZombieInRange) {
    struct Case {
        const char* name;
        int olderWaypoint;
        int youngerWaypoint;
        bool olderDead;
        bool olderInactive;
        int expected;  // 0 older, 1 younger, -1 none
    };
    const Case cases[] = {
        {"older even when the younger is nearer the end", 3, 9, false, false, 0},
        {"older out of range", 15, 9, false, false, 1},
        {"older dead", 3, 9, true, false, 1},
        {"older inactive", 3, 9, false, true, 1},
        {"nobody in range", 15, 22, false, false, -1},
    };
    PlantController* plant = AddPlant(5, Waypoints(0, 10), false);
    for (const Case& c : cases) {
        Battle().CurrentEnemySpawned.clear();
        EnemyController* older = StandingZombie(c.olderWaypoint);
        EnemyController* younger = StandingZombie(c.youngerWaypoint);
        older->dead = c.olderDead;
        older->node()->SetActive(!c.olderInactive);
        const EnemyController* expected =
            c.expected == 0 ? older : (c.expected == 1 ? younger : nullptr);
        EXPECT_EQ(plant->Combat().GetAvailEnemy(), expected) << c.name;
        older->dead = false;
        SmartPool::Instance()->Despawn(older->node());
        SmartPool::Instance()->Despawn(younger->node());
    }
}

// A target that walks out of range is dropped at the next attack, while the projectile
// already on its way still hits it.
TEST_F(PlantTargetingTest, LeavingTheRangeSwitchesTargetButTheShotInFlightHits) {
    PlantController* plant = AddPlant(5, Waypoints(0, 10), false);
    EnemyController* older = StandingZombie(4);
    EnemyController* younger = StandingZombie(6);
    LaunchAt(*plant, older);
    older->CurrentWaypoint = 14;
    plant->Combat().ShootEnemy();
    EXPECT_EQ(plant->Combat().CurrentTargetEnemy, younger);
    ASSERT_TRUE(UntilAllLanded());
    EXPECT_LT(older->HP, older->Data.HP);
}

class MultiShotTest : public PlantCombatFixture {
  protected:
    // The origins of `shots` launches, as indexes 1..3 of TfBullet..TfBullet3.
    std::vector<int> OriginsOfShots(int level, int shots) {
        PlantController* plant = AddPlant(level, Waypoints(0, 23), false);
        EnemyController* zombie = StandingZombie(2);
        engine.SetTimeScale(0.0);  // launched projectiles stay where they appeared
        Frames(1);
        const std::vector<eng::Node*> origins{plant->Combat().TfBullet, plant->Combat().TfBullet2,
                                              plant->Combat().TfBullet3};
        std::vector<int> fired;
        for (int shot = 0; shot < shots; ++shot) {
            LaunchAt(*plant, zombie);
            const eng::Vec2 at = FlyingBullets().back()->node()->WorldPosition();
            int index = 0;
            for (size_t i = 0; i < origins.size() && index == 0; ++i)
                if (eng::Vec2::Distance(origins[i]->WorldPosition(), at) < 1e-4f)
                    index = static_cast<int>(i) + 1;
            fired.push_back(index);
        }
        return fired;
    }
};

TEST_F(MultiShotTest, LevelThirtyFourCyclesThroughThreeOrigins) {
    EXPECT_EQ(OriginsOfShots(34, 4), (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(MultiShotTest, LevelNineteenAlternatesTwo) {
    EXPECT_EQ(OriginsOfShots(19, 3), (std::vector<int>{1, 2, 1}));
}

TEST_F(MultiShotTest, LevelTwentyAlwaysFiresFromOne) {
    EXPECT_EQ(OriginsOfShots(20, 3), (std::vector<int>{1, 1, 1}));
}

class BulletImpactTest : public PlantCombatFixture {};

// One hit of each skill, with the skill forced on (chance 100) and off (chance 0).
TEST_F(BulletImpactTest, SkillsOnHitDamageAndEffect) {
    struct Case {
        int level;  // level mod 3: 0 slow, 1 double, 2 freeze
        float chance;
        double damageFactor;
        float walkTimeScale;
        bool critMarker;
    };
    const Case cases[] = {
        {0, 100.0f, 1.0, 0.5f, false}, {1, 100.0f, 2.0, 1.0f, true}, {2, 100.0f, 1.0, 0.0f, false},
        {0, 0.0f, 1.0, 1.0f, false},   {1, 0.0f, 1.0, 1.0f, false},  {2, 0.0f, 1.0, 1.0f, false},
    };
    for (const Case& c : cases) {
        Battle().CurrentStage = combat_test::kSturdyStage;
        Battle().SpawnEnemy(EnemyType::Enemy);
        EnemyController* zombie = Battle().CurrentEnemySpawned.back();
        PlantController* plant = AddPlant(c.level, Waypoints(0, 23), false);
        plant->Combat().SkillChance = c.chance;
        LaunchAt(*plant, zombie);
        ASSERT_TRUE(UntilAllLanded());
        const std::string name = "level " + std::to_string(c.level) + " chance " +
                                 std::to_string(static_cast<int>(c.chance));
        // The hit points lose precision in the subtraction, not the damage.
        EXPECT_NEAR(zombie->Data.HP - zombie->HP, plant->PlantData.Damage * c.damageFactor,
                    zombie->Data.HP * 1e-12)
            << name;
        EXPECT_FLOAT_EQ(zombie->WalkTimeScale(), c.walkTimeScale) << name;
        EXPECT_EQ(zombie->GOCritEffect->ActiveSelf(), c.critMarker) << name;
        SmartPool::Instance()->Despawn(zombie->node());
        Battle().CurrentEnemySpawned.clear();
    }
}

// Projectiles flying at a zombie that dies vanish without effect, even when the pool hands
// the same zombie object to a new zombie at once.
TEST_F(BulletImpactTest, ProjectilesVanishWhenTheirTargetDies) {
    PlantController* plant = AddPlant(5, Waypoints(0, 23), false);
    EnemyController* doomed = StandingZombie(0);
    for (int i = 0; i < 3; ++i) LaunchAt(*plant, doomed);
    Seconds(0.3);
    ASSERT_EQ(FlyingBullets().size(), 3u);
    const size_t parkedBefore = SmartPool::Instance()->InactiveCount(Bullet::kTemplateName);

    doomed->Die();
    EnemyController* next = StandingZombie(0);
    ASSERT_EQ(next, doomed);  // the pooled object is reused for the new zombie
    Seconds(3.0);

    EXPECT_TRUE(FlyingBullets().empty());
    EXPECT_EQ(SmartPool::Instance()->InactiveCount(Bullet::kTemplateName), parkedBefore + 3);
    EXPECT_DOUBLE_EQ(next->HP, next->Data.HP);
}

TEST_F(BulletImpactTest, NoTargetMeansNoFlight) {
    PlantController* plant = AddPlant(5, Waypoints(0, 23), false);
    EnemyController* zombie = StandingZombie(0);
    zombie->TfBullet->SetActive(false);
    LaunchAt(*plant, zombie);
    EXPECT_TRUE(FlyingBullets().empty());
}

class AngryTest : public PlantCombatFixture {
  protected:
    // "onatk" events of a plant shooting a standing zombie for `seconds` of game time,
    // from its activation (angry from the start when `angry`).
    int AttacksIn(double seconds, bool angry) {
        PlantController* plant = AddPlant(0, Waypoints(0, 23), false);
        StandingZombie(2);
        if (angry) plant->Angry();
        plant->Combat().StartShooting();
        int attacks = 0;
        auto forward = plant->SkePlant->onEvent;
        plant->SkePlant->onEvent = [&attacks, forward](const std::string& clip,
                                                       const std::string& name) {
            if (name == "onatk") ++attacks;
            forward(clip, name);
        };
        Seconds(seconds);
        return attacks;
    }
};

// Firerate 1 at level 0: attacks every second, each launching halfway through its clip
// (10 launches by 10.5 s); angry, every half second with the clip played twice as fast
// (20 launches by 10.25 s).
TEST_F(AngryTest, NormalPlantAttacksOncePerInterval) {
    EXPECT_EQ(AttacksIn(10.6, false), 10);
}

TEST_F(AngryTest, AngryPlantAttacksTwiceAsOften) {
    EXPECT_EQ(AttacksIn(10.6, true), 20);
}

// The angry state is read as each wait begins: a plant turning angry mid-wait finishes
// that wait at the normal interval (attacks at 1.0, 1.5, ... launching by 10.25 s).
TEST_F(AngryTest, TurningAngryMidWaitTakesEffectAtTheNextWait) {
    PlantController* plant = AddPlant(0, Waypoints(0, 23));
    StandingZombie(2);
    plant->Angry();
    int attacks = 0;
    auto forward = plant->SkePlant->onEvent;
    plant->SkePlant->onEvent = [&attacks, forward](const std::string& clip,
                                                   const std::string& name) {
        if (name == "onatk") ++attacks;
        forward(clip, name);
    };
    Seconds(10.6);
    EXPECT_EQ(attacks, 19);
}

TEST_F(AngryTest, AngryAndNormalChangeAnimationSpeedOnce) {
    PlantController* plant = AddPlant(0, Waypoints(0, 23), false);
    const float base = plant->SkePlant->timeScale;
    plant->Normal();
    EXPECT_FLOAT_EQ(plant->SkePlant->timeScale, base);
    plant->Angry();
    plant->Angry();
    EXPECT_TRUE(plant->Combat().Angrying);
    EXPECT_FLOAT_EQ(plant->SkePlant->timeScale, base * 2.0f);
    EXPECT_EQ(plant->SkePlant->look, "angry");
    plant->Normal();
    plant->Normal();
    EXPECT_FALSE(plant->Combat().Angrying);
    EXPECT_FLOAT_EQ(plant->SkePlant->timeScale, base);
    EXPECT_EQ(plant->SkePlant->look, "");
}

}  // namespace
