/*
 * Carries a behaviour through its life by turning changes of its enabled flag and its node's
 * active state into paired OnEnable and OnDisable calls. Routines and registry entries are kept in
 * the engine and dropped here when the behaviour ends.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

Behaviour::~Behaviour() {
    // Behaviours may be destroyed when no engine is current; there is then nothing to unregister
    // from.
    if (!Engine::HasCurrent()) return;
    Engine::Current().Routines().StopAll(this);
    Engine::Current().Registry().Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || !node_->ActiveInHierarchy()) return;
    if (enabled)
        NotifyActivated();
    else
        NotifyDeactivated();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return {};  // an inactive behaviour cannot run routines
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

void Behaviour::NotifyActivated() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Checked again after Awake, which may itself have disabled the behaviour or its node.
    // `enabledNotified_` keeps a repeated activation from delivering OnEnable twice.
    if (enabled_ && !enabledNotified_ && node_->ActiveInHierarchy()) {
        enabledNotified_ = true;
        if (Engine::HasCurrent()) Engine::Current().Registry().WentLive(*this);
        OnEnable();
    }
}

void Behaviour::NotifyDeactivated() {
    if (!enabledNotified_) return;
    enabledNotified_ = false;
    StopAllRoutines();
    OnDisable();
}

void Behaviour::NotifyDestroyed() {
    StopAllRoutines();
    if (awoken_) OnDestroy();
}

}  // namespace eng
