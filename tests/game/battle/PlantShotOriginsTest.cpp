/*
 * Checks the static lookup and arithmetic functions behind a plant's shots: the bone a launch
 * starts from, the attack clip that goes with it, whether a roll triggers a skill and how a
 * direction becomes an angle. Each function is called with plain values, so no scene, pool or
 * battle is set up. The attack counter links the origin checks: it selects the bone, and
 * WrapAttackCount brings it back to 0 after a full cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/battle/Bullet.h"
#include "game/battle/PlantShotOrigins.h"

using namespace sproutwar;

namespace {

struct OriginCase {
    int level;
    std::vector<std::string> bones;  // in firing order, one full cycle
};

class PlantShotOriginsTest : public ::testing::TestWithParam<OriginCase> {};

// Fires a level through two full cycles, as the attack counter advances after each shot.
TEST_P(PlantShotOriginsTest, FiresItsOriginsInTurnAndWraps) {
    const OriginCase& c = GetParam();
    ASSERT_EQ(PlantShotOrigins::OriginCount(c.level), static_cast<int>(c.bones.size()));
    int counter = 0;
    for (int shot = 0; shot < 2 * static_cast<int>(c.bones.size()); ++shot) {
        const size_t expected = static_cast<size_t>(shot) % c.bones.size();
        EXPECT_EQ(PlantShotOrigins::BoneName(c.level, counter), c.bones[expected])
            << "level " << c.level << " shot " << shot;
        // Levels with a single origin keep the counter at 0, so only multi-shot levels go through
        // the wrap. Level 34 runs 0, 1, 2, 0, 1, 2 and is back at 0 after its six shots.
        if (c.bones.size() > 1) counter = PlantShotOrigins::WrapAttackCount(c.level, counter + 1);
    }
    EXPECT_EQ(counter, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlantShotOriginsTest,
                         ::testing::Values(OriginCase{0, {"bullet"}}, OriginCase{20, {"bullet"}},
                                           OriginCase{169, {"bullet"}},
                                           OriginCase{150, {"bullet1"}},
                                           OriginCase{152, {"bullet2"}},
                                           OriginCase{19, {"bullet1", "bullet2"}},
                                           OriginCase{157, {"bullet1", "bullet2"}},
                                           OriginCase{34, {"bullet1", "bullet2", "bullet3"}},
                                           OriginCase{64, {"bullet1", "bullet2", "bullet3"}},
                                           OriginCase{124, {"bullet1", "bullet2", "bullet3"}}));

// Sweeping levels 0 to 169 catches a level that wrongly gains extra origins as well as one that
// loses them.
TEST(PlantShotOrigins, EveryMultiShotLevelAndNoOther) {
    const std::vector<int> two{19, 59, 89, 109, 149, 157};
    const std::vector<int> three{34, 64, 124};
    for (int level = 0; level < 170; ++level) {
        int expected = 1;
        if (std::find(two.begin(), two.end(), level) != two.end()) expected = 2;
        if (std::find(three.begin(), three.end(), level) != three.end()) expected = 3;
        EXPECT_EQ(PlantShotOrigins::OriginCount(level), expected) << "level " << level;
    }
}

// The clip number is the counter plus one, so counter 1 gives atkR2; a single-origin level gets no
// number at all.
TEST(PlantShotOrigins, AttackClipFollowsSideAndCounter) {
    EXPECT_EQ(PlantShotOrigins::AttackClip(20, true, 0), "atkR");
    EXPECT_EQ(PlantShotOrigins::AttackClip(20, false, 0), "atkL");
    EXPECT_EQ(PlantShotOrigins::AttackClip(19, true, 1), "atkR2");
    EXPECT_EQ(PlantShotOrigins::AttackClip(34, false, 2), "atkL3");
    EXPECT_EQ(PlantShotOrigins::AttackClip(34, true, 0), "atkR1");
}

// Only the relative order of the bones is fixed here, so the offsets may be tuned as long as it
// holds.
TEST(PlantShotOrigins, BonesSitAtDistinctSpots) {
    const eng::Vec2 single = PlantShotOrigins::BoneOffset("bullet");
    const eng::Vec2 left = PlantShotOrigins::BoneOffset("bullet1");
    const eng::Vec2 right = PlantShotOrigins::BoneOffset("bullet2");
    const eng::Vec2 top = PlantShotOrigins::BoneOffset("bullet3");
    EXPECT_LT(left.x, single.x);
    EXPECT_GT(right.x, single.x);
    EXPECT_GT(top.y, single.y);
}

// The skill triggers when its percent chance is above the draw r in 0..99.
TEST(SkillDraw, ChanceAgainstDrawBoundaries) {
    struct Case {
        float chance;
        int r;
        bool triggers;
    };
    // The comparison is strict and keeps the fraction: 10 triggers on the ten rolls 0 to 9, while
    // 5.5 still triggers on 5 but not on 6.
    const Case cases[] = {
        {10.0f, 0, true},   {10.0f, 9, true},   {10.0f, 10, false}, {5.5f, 5, true},
        {5.5f, 6, false},   {0.0f, 0, false},   {23.5f, 23, true},  {23.5f, 24, false},
        {100.0f, 99, true}, {99.0f, 99, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bullet::SkillTriggers(c.chance, c.r), c.triggers)
            << "chance " << c.chance << " r " << c.r;
}

TEST(SkillDraw, DrawsCoverZeroToNinetyNine) {
    std::mt19937 random(7);
    // Both start outside the valid range, so the first draw replaces them. The fixed seed makes
    // the run repeatable.
    int low = 100, high = -1;
    for (int i = 0; i < 5000; ++i) {
        const int r = Bullet::DrawSkillRoll(&random);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 99);
    EXPECT_EQ(Bullet::DrawSkillRoll(nullptr), 99);  // no generator: never a skill
}

// Angles grow counter-clockwise: left is 90 and right is -90. RotationFor gives -90 for straight
// up, where the heading is 0.
TEST(BulletTurning, HeadingIsCountedFromStraightUp) {
    EXPECT_FLOAT_EQ(Bullet::HeadingDegrees({0.0f, 1.0f}), 0.0f);
    EXPECT_FLOAT_EQ(Bullet::HeadingDegrees({-1.0f, 0.0f}), 90.0f);
    EXPECT_FLOAT_EQ(Bullet::HeadingDegrees({0.0f, -1.0f}), 180.0f);
    EXPECT_FLOAT_EQ(Bullet::HeadingDegrees({1.0f, 0.0f}), -90.0f);
    EXPECT_FLOAT_EQ(Bullet::RotationFor({0.0f, 1.0f}), -90.0f);
}

}  // namespace
