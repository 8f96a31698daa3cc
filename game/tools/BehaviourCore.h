#pragma once

#include "engine/Behaviour.h"

namespace sproutwar {

class GamePlayResource;
class DataManager;
class BattleController;
class GameplayController;
class UIController;
class SoundController;
class NoticeUI;
class TrackingController;
class TutorialController;
class UserProperties;
class EventController;

// Base of every game behaviour: the service accessors through which game code reaches the
// scene singletons, and the routine helpers that keep at most one copy of a periodic routine.
// Each accessor is defined in its service's own header, so calling one needs that header and
// a subsystem cannot reach a service above it: the compiler reports the accessor as never
// defined.
class BehaviourCore : public eng::Behaviour {
  public:
    static inline GamePlayResource* gpr();
    static inline DataManager* dm();
    static inline GameplayController* gpc();
    static inline BattleController* btc();
    static inline UIController* uic();
    static inline SoundController* sc();
    static inline NoticeUI* nu();
    static inline TrackingController* trc();
    static inline TutorialController* tc();
    // The analytics user properties as seen from below the online services.
    static inline UserProperties* analytics();
    static inline EventController* ec();

    // Stops the routine `handle` refers to, if it still runs.
    void StopOneRoutine(eng::RoutineHandle& handle);
    // Stops the routine `handle` refers to (if any), starts `routine` and keeps its handle.
    void RestartRoutine(eng::RoutineHandle& handle, eng::Routine routine);
};

// A link of the service chain that adds nothing of its own; kept so every service has the
// same ancestry.
class StopAndRestartRoutine : public BehaviourCore {};

}  // namespace sproutwar
