#include "game/core/BehaviourCore.h"

#include "game/config/GamePlayResource.h"

GamePlayResource* BehaviourCore::gpr() { return GamePlayResource::Instance(); }

void BehaviourCore::StopOneRoutine(eng::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    handle = {};
}

void BehaviourCore::RestartRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    StopOneRoutine(handle);
    handle = StartRoutine(std::move(routine));
}
