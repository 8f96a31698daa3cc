/*
 * Moves a pooled icon in two legs: a straight run to a random point near its start, then a
 * quadratic curve to the target. Fly sets the picture and drawing order and starts IFly, which
 * steps the node, waits on game or real time between steps, and at the end runs the callback and
 * despawns the node.
 */
#include "game/battle/SpawnableItem.h"

#include <algorithm>
#include <random>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/battle/BattleRandom.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

float Uniform(float low, float high) {
    std::uniform_real_distribution<float> draw(low, high);
    return draw(BattleRandom());
}

eng::WaitAwaiter Step(bool useUnscaledTime) {
    return useUnscaledTime ? eng::WaitReal(SpawnableItem::kStepSeconds)
                           : eng::WaitGame(SpawnableItem::kStepSeconds);
}

}  // namespace

void SpawnableItem::Fly(const std::string& recipe, eng::Vec2 target, float speed, int sortOrder,
                        bool useUnscaledTime, std::function<void()> onComplete) {
    node()->overrideSorting = true;
    node()->sortOrder = sortOrder;
    if (SrItem) SrItem->recipe = recipe;
    StartRoutine(IFly(target, speed, useUnscaledTime, std::move(onComplete)));
}

eng::Vec2 SpawnableItem::ControlPoint(eng::Vec2 burst, eng::Vec2 target, float offsetX) {
    // The height is a third of the sum, not the midpoint: burst (0, 3) and target (2, 6) with
    // offset -3 give (-2, 3).
    return {(burst.x + target.x) / 2.0f + offsetX, (burst.y + target.y) / 3.0f};
}

eng::Vec2 SpawnableItem::Bezier(eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

eng::Routine SpawnableItem::IFly(eng::Vec2 target, float speed, bool useUnscaledTime,
                                 std::function<void()> onComplete) {
    const eng::Vec2 start = node()->WorldPosition();
    const eng::Vec2 burst = start + eng::Vec2{Uniform(-kBurstSpread, kBurstSpread),
                                              Uniform(-kBurstSpread, kBurstSpread)};
    while (eng::Vec2::Distance(node()->WorldPosition(), burst) > kBurstReach) {
        // At speed 5 one step covers 5 * 10 * 0.02 = 1 unit.
        node()->SetWorldPosition(
            eng::Vec2::MoveTowards(node()->WorldPosition(), burst, speed * 10.0f * kStepFactor));
        co_await Step(useUnscaledTime);
    }
    const eng::Vec2 control = ControlPoint(burst, target, Uniform(-4.0f, -2.0f));
    // The curve advances by speed, not by distance: at speed 1 it takes at most about 50 steps,
    // however far the target is. Speed must be above zero for the loop to end.
    float t = 0.0f;
    while (eng::Vec2::Distance(node()->WorldPosition(), target) > kTargetReach) {
        // Held at the curve's end: a fast item whose step jumps past it would otherwise
        // leave the curve and never arrive.
        t = std::min(1.0f, t + speed * kStepFactor);
        node()->SetWorldPosition(Bezier(burst, control, target, t));
        co_await Step(useUnscaledTime);
    }
    // The last step lands on the target itself, so the flight is seen to end there.
    node()->SetWorldPosition(target);
    co_await Step(useUnscaledTime);
    // Runs before the despawn, while the item still stands on the target.
    if (onComplete) onComplete();
    SmartPool::Instance()->Despawn(node());
}

}  // namespace sproutwar
