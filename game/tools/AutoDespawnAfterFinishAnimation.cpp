/*
 * Plays a named animation on enable, waits for a set delay or the clip's length, and returns the
 * node to SmartPool.
 */
#include "game/tools/AutoDespawnAfterFinishAnimation.h"

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

void AutoDespawnAfterFinishAnimation::OnEnable() {
    if (!PlayOnAwake) return;
    auto* animator = node()->GetComponent<eng::StateAnimator>();
    if (!animator) {
        eng::LogWarning("AutoDespawnAfterFinishAnimation: no animator on " + node()->Name());
        return;
    }
    animator->Play(animationName);
    // Zero means "use the clip's length". The result is stored, so later activations reuse it.
    // Play must come first, because the lookup goes by the animator's current state.
    if (delay == 0.0f) delay = PlayingClipLength();
    StartRoutine(IDespawnAfterDelay(delay));
}

float AutoDespawnAfterFinishAnimation::PlayingClipLength() const {
    auto* animator = node()->GetComponent<eng::StateAnimator>();
    const eng::AnimationClip* clip =
        eng::Engine::Current().Clips().Find(controller, animator->State());
    // An unknown clip gives a wait of zero seconds.
    return clip ? clip->duration : 0.0f;
}

eng::Routine AutoDespawnAfterFinishAnimation::IDespawnAfterDelay(float seconds) {
    co_await eng::WaitGame(seconds);
    SmartPool::Instance()->Despawn(node());
}

}  // namespace sproutwar
