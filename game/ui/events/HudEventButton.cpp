/*
 * Links the HUD's event button and the event scheduler in both directions. Awake registers the
 * button as the EventHost for as long as its node lives, and Start hands the scheduler the widgets
 * it works with. Later calls come through the host interface, and the UI controller answers them.
 */
#include "game/ui/events/HudEventButton.h"

#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/events/EventController.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/UIController.h"
#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/GoldenKeyEventPanel.h"
#include "game/ui/events/GoldenSeedEventController.h"
#include "game/ui/events/GoldenSeedEventPanel.h"

namespace sproutwar {

void HudEventButton::Awake() {
    ServiceRegistry::Current().Provide<EventHost>(this, node()->Life());
}

// Every scene service is awake by now, so the scheduler found here is the scene's own.
void HudEventButton::Start() {
    EventController* scheduler = ec();
    scheduler->eventButton = node();
    scheduler->eventIcon = icon;
    scheduler->txtTimeLeft = txtTimeLeft;
    scheduler->goldenSeedEventController = seedWidget;
    // With no event running at start, the button stays hidden.
    node()->SetActive(dm()->GD.EventActivatedType != EventActivatedType::None);
}

bool HudEventButton::AnyPopupOpen() {
    return uic()->HavePanelOpen();
}

void HudEventButton::OpenEventPanel(EventActivatedType event) {
    switch (event) {
        case EventActivatedType::BrainHunter:
            // A panel that was not built is null and the request is dropped. The seed panel is
            // this button's own field, the others sit in Prizes.
            if (BrainEventPanel* panel = uic()->Prizes.BrainEvent) panel->OnOpen();
            break;
        case EventActivatedType::GoldenKey:
            if (GoldenKeyEventPanel* panel = uic()->Prizes.GoldenKeyEvent) panel->OnOpen();
            break;
        case EventActivatedType::GoldenSeed:
            if (seedPanel) seedPanel->OnOpen();
            break;
        case EventActivatedType::None:
            break;
    }
}

}  // namespace sproutwar
