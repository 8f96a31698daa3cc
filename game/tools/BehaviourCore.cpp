/*
 * Stops and restarts routines through a handle the caller keeps; clearing it makes a second stop
 * do nothing.
 */
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

void BehaviourCore::StopOneRoutine(eng::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    handle = {};
}

void BehaviourCore::RestartRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    StopOneRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

}  // namespace sproutwar
