/*
 * Flies the drone in one coroutine that steps its x position frame by frame and counts the time in
 * flownSeconds_. Show places the node and clears the clock before it restarts the routine; Stop
 * cancels the routine and hides the node. A flight that runs to its end hides the drone itself and
 * reports to the garden controller, which Stop does not do.
 */
#include "game/ui/HudDrone.h"

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/battle/BattleRandom.h"
#include "game/garden/GameplayController.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

float RandomPixels(int low, int highExclusive) {
    return static_cast<float>(
        std::uniform_int_distribution<int>(low, highExclusive - 1)(BattleRandom()));
}

float GameDelta() {
    return static_cast<float>(eng::Engine::Current().Time().deltaTime);
}

}  // namespace

void HudDrone::Show() {
    if (!drone_) return;
    drone_->SetActive(true);
    drone_->localPosition = {kParkX / eng::kPixelsPerUnit, kY / eng::kPixelsPerUnit};
    flownSeconds_ = 0.0f;
    hud_.RestartRoutine(flight_, IFly());
}

void HudDrone::Stop() {
    hud_.StopOneRoutine(flight_);
    if (drone_) drone_->SetActive(false);
}

// The last step is clamped to the target, so the equality test is exact: at 2.99 units, a step of
// 0.03 towards 3.00 lands on 3.00, not 3.02.
bool HudDrone::MoveTowards(float x, float deltaPixels) {
    const float target = x / eng::kPixelsPerUnit;
    const float step = deltaPixels / eng::kPixelsPerUnit;
    float& at = drone_->localPosition.x;
    at = at < target ? std::min(target, at + step) : std::max(target, at - step);
    return at == target;
}

eng::Routine HudDrone::IFly() {
    const float startX = RandomPixels(-420, -200);
    const float turnX = RandomPixels(200, 420);
    // The time is tested only between round trips, so one begun at 9 seconds is still flown both
    // ways.
    while (flownSeconds_ < kFlySeconds && drone_->ActiveSelf()) {
        drone_->localScale.x = 1.0f;
        while (!MoveTowards(turnX, kSpeed * GameDelta())) {
            flownSeconds_ += GameDelta();
            co_await eng::NextFrame();
        }
        drone_->localScale.x = -1.0f;
        while (!MoveTowards(startX, kSpeed * GameDelta())) {
            flownSeconds_ += GameDelta();
            co_await eng::NextFrame();
        }
    }
    while (!MoveTowards(kParkX, kSpeed * GameDelta())) co_await eng::NextFrame();
    drone_->SetActive(false);
    flight_ = {};
    BehaviourCore::gpc()->ResetShowDrone();
}

}  // namespace sproutwar
