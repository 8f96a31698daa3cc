#include "engine/Node.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/TreeWarning.h"
#include "game/config/LayoutData.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

class EnemyTest : public BattleFixture {
  protected:
    EnemyController* SendOne(EnemyType type, int stage = 1) {
        StartAt(stage);
        ClearLane();
        gameplay->SpawnEnemy(type);
        return Living().back();
    }
    int FloatingNumbersShown() const {
        int shown = 0;
        for (const auto& child : gameplay->HudCanvas->Children())
            if (child->ActiveSelf() && child->Name().rfind("PfTextGold", 0) == 0) ++shown;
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
    const double walked = SecondsUntil([&] { return gameplay->didShowGameOver; }, 90.0);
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

TEST_F(EnemyTest, TenHitsInOneSecondShowAtMostFourNumbers) {
    EnemyController* boss = SendOne(EnemyType::Boss);
    Seconds(2.0);  // the numbers of the lane's clearing are gone
    ASSERT_EQ(FloatingNumbersShown(), 0);
    const double hp = boss->HP;
    const double damageBefore = gameplay->TotalDamage;
    for (int hit = 0; hit < 10; ++hit) {
        boss->DealDamage(1.0, hit == 0);
        Seconds(0.1);
    }
    EXPECT_EQ(FloatingNumbersShown(), 4);
    EXPECT_DOUBLE_EQ(boss->HP, hp - 10.0);
    EXPECT_DOUBLE_EQ(gameplay->TotalDamage - damageBefore, 10.0);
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
        for (const auto& child : gameplay->HudCanvas->Children()) {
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
    for (const auto& child : gameplay->HudCanvas->Children()) {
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
    EXPECT_NEAR(gameplay->TreeWarning->WarnOpacity(), 1.0f - 7.0f / 9.0f, 0.01f);
    EXPECT_EQ(gameplay->TreeWarning->SkeMamCay->CurrentClip(), "warning");
    EXPECT_TRUE(enemy->SkeEnemy->flipX);
    ASSERT_GT(SecondsUntil([&] { return enemy->CurrentWaypoint == 21; }, 40.0), 0.0);
    EXPECT_EQ(gameplay->TreeWarning->SkeMamCay->CurrentClip(), "die");
    EXPECT_TRUE(enemy->node()->overrideSorting);
    EXPECT_EQ(enemy->node()->sortOrder, 3);
}

TEST_F(EnemyTest, DeadZombieLeavesTheListAndHandsTheWarningToTheNextOne) {
    StartAt(1);
    ClearLane();
    gameplay->SpawnEnemy(EnemyType::Enemy);
    gameplay->SpawnEnemy(EnemyType::Enemy);
    EnemyController* first = Living()[0];
    EnemyController* second = Living()[1];
    EnemyController* told = nullptr;
    gameplay->AddEnemyDeathListener([&told](EnemyController* dead) { told = dead; });
    ASSERT_FALSE(second->IsEnemyFirst);
    first->DealDamage(first->HP, false);
    EXPECT_EQ(told, first);
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(first->CurrentWaypoint, -1);
    EXPECT_FALSE(first->node()->ActiveSelf());
    EXPECT_EQ(Living(), std::vector<EnemyController*>{second});
    EXPECT_TRUE(second->IsEnemyFirst);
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
