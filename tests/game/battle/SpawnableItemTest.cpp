/*
 * Checks an item's curved flight in two stages: the curve arithmetic alone, then a pooled item
 * flown to its target at three speeds. The flight test hands Fly a callback, steps the engine
 * until it has run, and then steps on to see that it ran once and that the node was switched off.
 */
#include "game/battle/SpawnableItem.h"
#include "game/tools/SmartPool.h"
#include "tests/game/battle/BattleFixture.h"

using namespace sproutwar;

namespace battle_test {
namespace {

class SpawnableItemTest : public BattleFixture, public ::testing::WithParamInterface<float> {};

TEST(SpawnableItemCurve, ControlPointAndBezierFollowTheFormula) {
    const eng::Vec2 p0{1.0f, 2.0f}, p2{5.0f, 7.0f};
    const eng::Vec2 p1 = SpawnableItem::ControlPoint(p0, p2, -3.0f);
    EXPECT_FLOAT_EQ(p1.x, 0.0f);
    EXPECT_FLOAT_EQ(p1.y, 3.0f);
    EXPECT_EQ(SpawnableItem::Bezier(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(SpawnableItem::Bezier(p0, p1, p2, 1.0f), p2);
    const eng::Vec2 half = SpawnableItem::Bezier(p0, p1, p2, 0.5f);
    // At 0.5 the weights are 0.25, 0.5 and 0.25, which puts the middle of the curve at (1.5,
    // 3.75).
    EXPECT_FLOAT_EQ(half.x, 0.25f * 1.0f + 0.5f * 0.0f + 0.25f * 5.0f);
    EXPECT_FLOAT_EQ(half.y, 0.25f * 2.0f + 0.5f * 3.0f + 0.25f * 7.0f);
}

// Slow, usual and so fast that one step of the curve parameter jumps past its end.
TEST_P(SpawnableItemTest, FliesToItsTargetOnceAndGoesBackToThePool) {
    const float speed = GetParam();
    const eng::Vec2 start{-2.0f, -4.0f}, target{3.0f, 8.5f};
    eng::Node* node = SmartPool::Instance()->Spawn("PfSpawnableItem", start, 0.0f);
    ASSERT_NE(node, nullptr);
    int arrived = 0;
    eng::Vec2 at;
    node->GetComponent<SpawnableItem>()->Fly("coin", target, speed, 190, true, [&] {
        ++arrived;
        // The position is taken inside the callback, because the node goes back to the pool once
        // the flight is over.
        at = node->WorldPosition();
    });
    engine.SetTimeScale(0.0);  // a panel is open: the unscaled flight goes on
    ASSERT_GT(SecondsUntil([&] { return arrived > 0; }, 30.0), 0.0);
    EXPECT_LE(eng::Vec2::Distance(at, target), SpawnableItem::kTargetReach);
    EXPECT_EQ(node->sortOrder, 190);
    Seconds(1.0);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(node->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpawnableItemTest, ::testing::Values(0.5f, 1.5f, 80.0f));

}  // namespace
}  // namespace battle_test
