#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/core/GameDataTypes.h"
#include "game/events/EventHost.h"
#include "game/tools/SingletonCore.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

// The live-event scheduler: at most one of the three events runs, each for two days, back to
// back, once the player has reached the opening stage. It picks the next event, resets the
// progress of the one that ended, keeps the event button's icon and countdown, and opens the
// running event's panel. Events change only while the game runs: the countdown's first pass
// after a start replaces an event that ended while the game was closed.
class EventController : public SingletonCore<EventController> {
  public:
    // The event button's widgets, handed over by the HUD: the countdown label (a child of the
    // button, which shows exactly while an event runs) and the button's icon.
    eng::Text* txtTimeLeft = nullptr;
    eng::Image* eventIcon = nullptr;
    eng::Node* eventButton = nullptr;
    // The button's icon per event, in the order Brain Hunter, Golden Key, Golden Seed.
    std::array<std::string, 3> eventSprite{"icon_event_brain", "icon_event_key", "icon_event_seed"};
    // The golden seed widget of the battlefield, when the scene has one.
    EventWidget* goldenSeedEventController = nullptr;
    eng::RoutineHandle CUpdateTimer;

    // Brings the scheduler in line with the configuration, the stage and the clock, starting a
    // new event when one is due.
    void Check();
    // Opens the running event's panel; nothing while no event runs.
    void OnClickBtn();
    // The enabled events, in rotation order.
    std::vector<EventActivatedType> CurrentActivatedEvents() const;
    EventActivatedType Running() const;
    // Seconds until the running event ends (0 when none runs or it is over).
    double SecondsLeft() const;
    // What the countdown label shows now.
    std::string TimeLeftText() const;

  private:
    void GenerateEventTime();
    eng::Routine IUpdateTimer();
    void ShowButton(EventActivatedType running);
};

inline EventController* BehaviourCore::ec() {
    return EventController::Instance();
}

}  // namespace sproutwar
