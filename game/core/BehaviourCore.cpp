#include "game/core/BehaviourCore.h"

#include "game/battle/GameplayController.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/ui/UIController.h"

GamePlayResource* BehaviourCore::gpr() { return GamePlayResource::Instance(); }
DataManager* BehaviourCore::dm() { return DataManager::Instance(); }
GameplayController* BehaviourCore::gpc() { return GameplayController::Instance(); }
UIController* BehaviourCore::uic() { return UIController::Instance(); }

void BehaviourCore::StopOneRoutine(eng::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    handle = {};
}

void BehaviourCore::RestartRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    StopOneRoutine(handle);
    handle = StartRoutine(std::move(routine));
}
