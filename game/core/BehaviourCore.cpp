/*
 * Connects behaviours to the scene singletons and manages restartable routines. Each accessor asks
 * for the current instance on every call, so no pointer is cached here.
 */
#include "game/core/BehaviourCore.h"

#include "game/battle/GameplayController.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/online/TrackingController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/SoundController.h"
#include "game/ui/UIController.h"

GamePlayResource* BehaviourCore::gpr() { return GamePlayResource::Instance(); }
DataManager* BehaviourCore::dm() { return DataManager::Instance(); }
GameplayController* BehaviourCore::gpc() { return GameplayController::Instance(); }
UIController* BehaviourCore::uic() { return UIController::Instance(); }
SoundController* BehaviourCore::sc() { return SoundController::Instance(); }
NoticeUI* BehaviourCore::nu() { return NoticeUI::Instance(); }
TrackingController* BehaviourCore::trc() { return TrackingController::Instance(); }
// Same object as trc(), returned through its UserProperties type.
UserProperties* BehaviourCore::analytics() { return TrackingController::Instance(); }

void BehaviourCore::StopOneRoutine(eng::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
    // Cleared in either case, so a later call cannot stop through a stale handle.
    handle = {};
}

void BehaviourCore::RestartRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    // Must come before the assignment, which overwrites the handle needed to stop the old routine.
    StopOneRoutine(handle);
    handle = StartRoutine(std::move(routine));
}
