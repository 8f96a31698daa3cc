/*
 * Starts a game-time wait whenever it is enabled, then hands its own node back to SmartPool.
 */
#include "game/tools/AutoDeActiveAfterDelay.h"

#include "game/tools/SmartPool.h"

namespace sproutwar {

void AutoDeActiveAfterDelay::OnEnable() {
    StartRoutine(IDespawnAfterDelay(delay));
}

eng::Routine AutoDeActiveAfterDelay::IDespawnAfterDelay(float seconds) {
    co_await eng::WaitGame(seconds);
    SmartPool::Instance()->Despawn(node());
}

}  // namespace sproutwar
