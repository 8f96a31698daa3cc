#include <algorithm>

#include "engine/Node.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/TreeWarning.h"
#include "game/config/LayoutData.h"
#include "game/tools/SmartPool.h"
#include "tests/game/battle/BattleFixture.h"

using namespace sproutwar;

namespace battle_test {
namespace {

class EnemyTest : public BattleFixture {
  protected:
    EnemyController* SendOne(EnemyType type, int stage = 1) {
        StartAt(stage);
        ClearLane();
        battle->SpawnEnemy(type);
        return Living().back();
    }
    int FloatingNumbersShown() const { return Shown("PfTextGold"); }
    // Active instances of a template on the HUD canvas.
    int Shown(const std::string& templateName) const {
        int shown = 0;
        for (const auto& child : battle->HudCanvas->Children())
            if (child->ActiveSelf() && child->Name().rfind(templateName, 0) == 0) ++shown;
        return shown;
    }
};

struct WalkCase {
    const char* name;
    EnemyType type;
    bool slowBooster;
    double seconds;
};

class WalkTest : public EnemyTest, public ::testing::WithParamInterface<WalkCase> {};

// Stage 1's table speed is 2: the lane takes 2 x 15 s, the boss 1.25 times longer, and the
// slow-down booster doubles either.
TEST_P(WalkTest, LaneTakesSpeedTimesFifteenSeconds) {
    const WalkCase& c = GetParam();
    ASSERT_FLOAT_EQ(Tables().EnemyDatas[1].Speed, 2.0f);
    ASSERT_FLOAT_EQ(Tables().EnemyBDatas[1].Speed, 2.0f);
    data->GD.SlowDowning = c.slowBooster;
    EnemyController* enemy = SendOne(c.type);
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), c.slowBooster ? 0.5f : 1.0f);
    const double walked = SecondsUntil([&] { return battle->didShowGameOver; }, 90.0);
    EXPECT_NEAR(walked, c.seconds, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkTest,
                         ::testing::Values(WalkCase{"Zombie", EnemyType::Enemy, false, 30.0},
                                           WalkCase{"Boss", EnemyType::Boss, false, 37.5},
                                           WalkCase{"SlowedZombie", EnemyType::Enemy, true, 60.0},
                                           WalkCase{"SlowedBoss", EnemyType::Boss, true, 75.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, BoosterStartAndEndChangeTheWalkOfAZombieOnTheLane) {
    EnemyController* enemy = SendOne(EnemyType::Enemy);
    data->GD.SlowDowning = true;
    enemy->SlowBoost();
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.5f);
    enemy->SlowDown();
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.25f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.5f);
    data->GD.SlowDowning = false;
    enemy->UnslowBoost();
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 1.0f);
    EXPECT_EQ(enemy->SkeEnemy->look, "");
}

TEST_F(EnemyTest, LastSkillEffectWinsAndLastsOneSecond) {
    EnemyController* enemy = SendOne(EnemyType::Enemy);
    enemy->Stun();
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.0f);
    EXPECT_TRUE(enemy->GOStunEffect->ActiveSelf());
    Seconds(0.5);
    enemy->SlowDown();
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.5f);
    Seconds(0.9);  // the stun's own second is over, the slow's is not
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 0.5f);
    EXPECT_EQ(enemy->SkeEnemy->look, "freeze");
    Seconds(0.2);
    EXPECT_FLOAT_EQ(enemy->WalkTimeScale(), 1.0f);
    EXPECT_FALSE(enemy->GOStunEffect->ActiveSelf());
    EXPECT_EQ(enemy->SkeEnemy->tint, eng::Color::White());
    EXPECT_EQ(enemy->SkeEnemy->look, "");
}

// The scene can go (a reload of the game) while a skill look still shows; its end must not
// reach the zombie that went with it.
TEST_F(EnemyTest, ASkillEffectEndingAfterTheZombieIsGoneTouchesNothing) {
    EnemyController* enemy = SendOne(EnemyType::Enemy);
    enemy->SlowDown();
    enemy->node()->Destroy();
    // The zombie's memory is freed at the end of this frame; under the sanitizers a late call
    // into it fails the test.
    Seconds(EnemyController::kSkillEffectSeconds + 0.5);
}

TEST_F(EnemyTest, TenHitsInOneSecondShowAtMostFourNumbers) {
    EnemyController* boss = SendOne(EnemyType::Boss);
    Seconds(2.0);  // the numbers of the lane's clearing are gone
    ASSERT_EQ(FloatingNumbersShown(), 0);
    const double hp = boss->HP;
    const double damageBefore = battle->TotalDamage;
    for (int hit = 0; hit < 10; ++hit) {
        boss->DealDamage(1.0, hit == 0);
        Seconds(0.1);
    }
    EXPECT_EQ(FloatingNumbersShown(), 4);
    EXPECT_DOUBLE_EQ(boss->HP, hp - 10.0);
    EXPECT_DOUBLE_EQ(battle->TotalDamage - damageBefore, 10.0);
    EXPECT_NEAR(boss->HPBarWidth(), (hp - 10.0) / hp * EnemyController::kHPBarWidth, 1e-3);
    Seconds(2.0);
    EXPECT_EQ(FloatingNumbersShown(), 0);  // each number lives two seconds
}

// A zombie hit on every frame shows its numbers in a column: each one's line keeps clear of
// every other one still on screen, a crit's bigger line included.
TEST_F(EnemyTest, OneZombiesNumbersNeverOverlap) {
    EnemyController* boss = SendOne(EnemyType::Boss);
    Seconds(2.0);
    int checkedFrames = 0;
    for (int frame = 0; frame < 180; ++frame) {
        boss->DealDamage(1.0, frame % 3 == 0);
        Frames(1);
        std::vector<std::pair<float, float>> lines;  // centre, half height
        for (const auto& child : battle->HudCanvas->Children()) {
            if (!child->ActiveSelf() || child->Name().rfind("PfTextGold", 0) != 0) continue;
            auto* number = child->GetComponent<DamageNumber>();
            ASSERT_NE(number, nullptr);
            lines.emplace_back(child->WorldPosition().y, number->LineHeight() * 0.5f);
        }
        for (size_t a = 0; a < lines.size(); ++a)
            for (size_t b = a + 1; b < lines.size(); ++b)
                ASSERT_GE(std::abs(lines[a].first - lines[b].first),
                          lines[a].second + lines[b].second - 1e-3f)
                    << "frame " << frame << ", " << lines.size() << " numbers";
        if (lines.size() >= 6) ++checkedFrames;
    }
    EXPECT_GT(checkedFrames, 60);  // the column was full for a good part of the run
}

// At the lane's start a boss's head is under the HUD's top bar; its hit-point bar and its
// damage numbers are not.
TEST_F(EnemyTest, HitPointBarStaysBelowTheTopBar) {
    EnemyController* boss = SendOne(EnemyType::Boss);
    const float halfBar = EnemyController::kHPBarHeight * 0.5f / eng::kPixelsPerUnit;
    EXPECT_LT(LayoutData::Get().laneWaypoints.front().y, LayoutData::kTopBarBottom);
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        ASSERT_LE(boss->TfHP->WorldPosition().y + halfBar, LayoutData::kTopBarBottom + 1e-4f)
            << frame;
    }
    // A number shown now starts below the bar too, where it can be read.
    boss->DealDamage(1.0, false);
    bool seen = false;
    for (const auto& child : battle->HudCanvas->Children()) {
        if (!child->ActiveSelf() || child->Name().rfind("PfTextGold", 0) != 0) continue;
        seen = true;
        EXPECT_LT(child->WorldPosition().y, LayoutData::kTopBarBottom);
    }
    EXPECT_TRUE(seen);
    Seconds(20.0);  // far down the lane the bar is back over the boss's head
    EXPECT_NEAR(boss->TfHP->localPosition.y, 1.9f, 1e-4f);
}

// The wave's first zombie died before this one came: the lone one takes over the warning.
TEST_F(EnemyTest, FirstZombieDrivesTheTreeWarningAsItNearsTheEnd) {
    EnemyController* enemy = SendOne(EnemyType::Enemy);
    ASSERT_TRUE(enemy->IsEnemyFirst);
    ASSERT_GT(SecondsUntil([&] { return enemy->CurrentWaypoint == 13; }, 40.0), 0.0);
    EXPECT_NEAR(battle->TreeWarning->WarnOpacity(), 1.0f - 7.0f / 9.0f, 0.01f);
    EXPECT_EQ(battle->TreeWarning->SkeMamCay->CurrentClip(), "warning");
    EXPECT_TRUE(enemy->SkeEnemy->flipX);
    ASSERT_GT(SecondsUntil([&] { return enemy->CurrentWaypoint == 21; }, 40.0), 0.0);
    EXPECT_EQ(battle->TreeWarning->SkeMamCay->CurrentClip(), "die");
    EXPECT_TRUE(enemy->node()->overrideSorting);
    EXPECT_EQ(enemy->node()->sortOrder, 3);
}

TEST_F(EnemyTest, DeadZombieLeavesTheListAndHandsTheWarningToTheNextOne) {
    StartAt(1);
    ClearLane();
    battle->SpawnEnemy(EnemyType::Enemy);
    battle->SpawnEnemy(EnemyType::Enemy);
    EnemyController* first = Living()[0];
    EnemyController* second = Living()[1];
    EnemyController* told = nullptr;
    battle->AddEnemyDeathListener([&told](EnemyController* dead) { told = dead; });
    ASSERT_FALSE(second->IsEnemyFirst);
    first->DealDamage(first->HP, false);
    EXPECT_EQ(told, first);
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(first->CurrentWaypoint, -1);
    EXPECT_FALSE(first->node()->ActiveSelf());
    EXPECT_EQ(Living(), std::vector<EnemyController*>{second});
    EXPECT_TRUE(second->IsEnemyFirst);
}

TEST_F(EnemyTest, DeathSoundFollowsTheStageAndEveryOneIsAShippedClip) {
    struct Case {
        int stage;
        EnemyType type;
        std::vector<std::string> sounds;  // one of these
    };
    const std::vector<std::string> zombie = {"zb1", "zb2"};
    const Case cases[] = {
        {11, EnemyType::MiniBoss, {"pig"}}, {11, EnemyType::Boss, {"pig"}},
        {11, EnemyType::Enemy, zombie},     {12, EnemyType::Enemy, {"pig"}},
        {23, EnemyType::MiniBoss, {"dog"}}, {23, EnemyType::Boss, {"dog"}},
        {23, EnemyType::Enemy, zombie},     {24, EnemyType::Enemy, {"dog"}},
        {24, EnemyType::MiniBoss, {"dog"}}, {5, EnemyType::MiniBoss, zombie},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << " kind " << static_cast<int>(c.type));
        for (int death = 0; death < 4; ++death) {
            EnemyController* enemy = SendOne(c.type, c.stage);
            audio.effects.clear();
            enemy->DealDamage(enemy->HP, false);
            // The death sound comes last (after the coin of a paying zombie); a name without
            // a clip plays nothing.
            ASSERT_FALSE(audio.effects.empty());
            const std::string& played = audio.effects.back();
            EXPECT_NE(std::find(c.sounds.begin(), c.sounds.end(), played), c.sounds.end())
                << played;
            Seconds(1.0);
        }
    }
}

// A popup stops game time; the effects of a death must still leave on their own clock.
TEST_F(EnemyTest, DeathEffectsLeaveAfterTwoSecondsOfRealTimeAlsoWhilePlayStands) {
    for (double timeScale : {1.0, 0.0}) {
        SCOPED_TRACE(timeScale);
        EnemyController* enemy = SendOne(EnemyType::Enemy);
        Seconds(2.5);  // effects of earlier deaths are gone
        engine.SetTimeScale(timeScale);
        enemy->DealDamage(enemy->HP, false);
        EXPECT_EQ(Shown("GOEffectDie"), 1);
        EXPECT_EQ(Shown("PfTextGold"), 1);
        Seconds(1.9);
        EXPECT_EQ(Shown("GOEffectDie"), 1);
        Seconds(0.2);
        EXPECT_EQ(Shown("GOEffectDie"), 0);
        EXPECT_EQ(Shown("PfTextGold"), 0);
        engine.SetTimeScale(1.0);
    }
}

TEST_F(EnemyTest, EffectSpawnerKeepsAGoldenClockAndALaterUseOfTheSameInstance) {
    GamePlayResource& resource = *GamePlayResource::Instance();
    eng::Node* parent = battle->HudCanvas;
    eng::Node* clock =
        resource.SpawnSomething("GOEffectDie", {1.0f, 1.0f}, 0.0f, 1.0f, parent, true, true);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Parent(), parent);
    EXPECT_EQ(clock->localPosition.x, 0.0f);
    Seconds(3.0);
    EXPECT_TRUE(clock->ActiveSelf()) << "a golden plant's clock is returned by its pot";
    SmartPool::Instance()->Despawn(clock);

    eng::Node* first = resource.SpawnSomething("GOEffectDie", {}, 0.0f, 1.0f, parent, false, false);
    Seconds(0.5);
    SmartPool::Instance()->Despawn(first);
    eng::Node* again = resource.SpawnSomething("GOEffectDie", {}, 0.0f, 1.0f, parent, false, false);
    ASSERT_EQ(again, first) << "the pool hands the same instance out again";
    Seconds(0.7);
    EXPECT_TRUE(again->ActiveSelf()) << "the first use's lifetime does not end the second";
    Seconds(0.4);
    EXPECT_FALSE(again->ActiveSelf());
}

TEST_F(EnemyTest, MiniBossesAndBossesWearTheNextStagesLookExceptOnTheLastStage) {
    EXPECT_EQ(EnemyLookStage(EnemyType::Enemy, 5), 5);
    EXPECT_EQ(EnemyLookStage(EnemyType::MiniBoss, 5), 6);
    EXPECT_EQ(EnemyLookStage(EnemyType::Boss, 5), 6);
    EXPECT_EQ(EnemyLookStage(EnemyType::Boss, 159), 159);
    EnemyController* boss = SendOne(EnemyType::Boss, 159);
    EXPECT_EQ(boss->SkeEnemy->variant, 159);
    EXPECT_EQ(boss->node()->localScale.x, 1.0f);
    EnemyController* zombie = SendOne(EnemyType::Enemy, 3);
    EXPECT_FLOAT_EQ(zombie->node()->localScale.x, 0.7f);
}

}  // namespace
}  // namespace battle_test
