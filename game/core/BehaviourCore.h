#pragma once

#include "engine/Behaviour.h"

class GamePlayResource;
class DataManager;
class GameplayController;
class UIController;
class SoundController;
class NoticeUI;
class TrackingController;
class UserProperties;

// Base of every game behaviour: the service accessors through which game code reaches the
// scene singletons, and the routine helpers that keep at most one copy of a periodic routine.
class BehaviourCore : public eng::Behaviour {
public:
    static GamePlayResource* gpr();
    static DataManager* dm();
    static GameplayController* gpc();
    static UIController* uic();
    static SoundController* sc();
    static NoticeUI* nu();
    static TrackingController* trc();
    // The tracking controller as seen from below the online services.
    static UserProperties* analytics();

    // Stops the routine `handle` refers to, if it still runs.
    void StopOneRoutine(eng::RoutineHandle& handle);
    // Stops the routine `handle` refers to (if any), starts `routine` and keeps its handle.
    void RestartRoutine(eng::RoutineHandle& handle, eng::Routine routine);
};

// A link of the service chain that adds nothing of its own; kept so every service has the
// same ancestry.
class StopAndRestartRoutine : public BehaviourCore {};
