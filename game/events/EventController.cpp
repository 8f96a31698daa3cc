/*
 * Keeps the live event stored in the player record in step with the configuration, the reached
 * stage and the clock. Check is the way in: it either hands over to GenerateEventTime or refreshes
 * the button and restarts the countdown. GenerateEventTime ends by calling Check again, and the
 * countdown calls GenerateEventTime once the end time has passed, so the two keep the rotation
 * going.
 */
#include "game/events/EventController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"
#include "game/events/EventSchedule.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

namespace {

EventHost* Host() {
    return ServiceRegistry::Current().Find<EventHost>();
}

const EventConfig& Events() {
    return GamePlayResource::Instance()->Tables().EventConfig;
}

}  // namespace

std::vector<EventActivatedType> EventController::CurrentActivatedEvents() const {
    return event_schedule::EnabledEvents(Events());
}

EventActivatedType EventController::Running() const {
    return dm()->GD.EventActivatedType;
}

double EventController::SecondsLeft() const {
    if (Running() == EventActivatedType::None) return 0.0;
    return std::max(0.0, dm()->GD.EventActivaedTimestamp - DataManager::NowTimestamp());
}

std::string EventController::TimeLeftText() const {
    return event_schedule::CountdownText(SecondsLeft());
}

void EventController::Check() {
    GameData& record = dm()->GD;
    const std::vector<EventActivatedType> enabled = CurrentActivatedEvents();
    // CurrentStage counts from zero: with stageOpenEvent at 10, a CurrentStage of 9 is enough.
    const bool opened = record.CurrentStage + 1 >= Events().stageOpenEvent;
    // True when no event is stored or the stored one has been disabled. An enabled event that has
    // merely run out is left to the countdown's first pass.
    if (!enabled.empty() && opened &&
        !event_schedule::Contains(enabled, record.EventActivatedType)) {
        GenerateEventTime();
        return;
    }
    if (enabled.empty() || !opened) record.EventActivatedType = EventActivatedType::None;
    event_schedule::CapEventClocks(record, DataManager::NowTimestamp());

    // Stopped before the event is tested, so that no old countdown outlives an event that was just
    // set to None.
    StopOneRoutine(CUpdateTimer);
    ShowButton(record.EventActivatedType);
    if (record.EventActivatedType != EventActivatedType::None) {
        RestartRoutine(CUpdateTimer, IUpdateTimer());
    } else {
        eng::Log("No event");
    }
    if (goldenSeedEventController) goldenSeedEventController->Init();
}

void EventController::ShowButton(EventActivatedType running) {
    const bool shown = running != EventActivatedType::None;
    if (eventButton) eventButton->SetActive(shown);
    if (!eventIcon) return;
    // Event values start at 1 after None, so value 2 takes entry 1, the key icon.
    eventIcon->recipe = shown ? eventSprite[static_cast<std::size_t>(running) - 1] : std::string();
    eventIcon->node()->SetActive(shown);
}

// Clears the old progress and draws new cycle data before picking, even if no event turns out to
// be enabled; the closing Check then settles the record on None.
void EventController::GenerateEventTime() {
    DataManager* data = dm();
    GameData& record = data->GD;
    event_schedule::ResetEventProgress(record);
    data->GenerateBrainCycleData();
    data->GenerateBrainCycleReward();
    data->GenerateSeedCycleData();
    data->GenerateSeedCycleReward();

    const std::vector<EventActivatedType> enabled = CurrentActivatedEvents();
    if (!enabled.empty()) {
        const EventActivatedType next =
            event_schedule::PickNextEvent(enabled, record.EventActivatedType, EventRandom());
        record.EventActivatedType = next;
        record.EventActivaedTimestamp = DataManager::NowTimestamp() + event_schedule::kEventSeconds;
        // Marks the event as still to be shown. The mark is cleared below only if the panel could
        // be opened at once; with a popup open or no HUD it stays in the record.
        record.EventShowSessionType = next;
        eng::Log("Event starts: " + std::to_string(static_cast<int>(next)));
        EventHost* host = Host();
        if (host && !host->AnyPopupOpen()) {
            OnClickBtn();
            record.EventShowSessionType = EventActivatedType::None;
        }
    }
    Check();
}

void EventController::OnClickBtn() {
    const EventActivatedType running = Running();
    if (running == EventActivatedType::None) return;
    if (EventHost* host = Host())
        host->OpenEventPanel(running);
    else
        eng::Log("Event panel: no HUD in this scene");
}

// The first pass comes a frame after the start, so a fresh event reads "1d 23h" as it will for
// the rest of its first hour.
eng::Routine EventController::IUpdateTimer() {
    co_await eng::NextFrame();
    for (;;) {
        GameData& record = dm()->GD;
        event_schedule::CapEventClocks(record, DataManager::NowTimestamp());
        if (record.EventActivaedTimestamp - DataManager::NowTimestamp() <= 0.0) {
            // Check, at the end of the new event's set-up, starts a fresh countdown.
            GenerateEventTime();
            // Check has already stopped this routine through CUpdateTimer, so it must end here and
            // not loop beside its successor.
            co_return;
        }
        if (txtTimeLeft) txtTimeLeft->text = TimeLeftText();
        co_await eng::WaitReal(1.0);
    }
}

}  // namespace sproutwar
