/*
 * Runs the starter boost offer from its opening, with an idle animation after a delay, to its
 * closing, which leads on to the endless harvest if that is due and otherwise to pending gifts.
 */
#include "game/ui/offers/StarterBoostPanel.h"

#include "engine/Animation.h"
#include "game/ui/UIController.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/offers/OfferPanelKit.h"
#include "game/ui/offers/StarterBoostHandler.h"
#include "game/ui/rewards/PushGift.h"

namespace sproutwar {

void StarterBoostPanel::OnOpen() {
    FromPanel = false;
    if (offer_kit::TutorialShowing()) return;
    PanelUIController::OnOpen();
    RestartRoutine(idle_, IPlayIdle());
}

eng::Routine StarterBoostPanel::IPlayIdle() {
    co_await eng::WaitReal(kIdleDelaySeconds);
    if (Anim && IsOpen) Anim->Play(kIdleState);
}

void StarterBoostPanel::OpenFromPanel() {
    OnOpen();
    // Set after OnOpen, which clears it. A closed panel refused by a tutorial leaves it false.
    FromPanel = IsOpen;
}

void StarterBoostPanel::OnClose() {
    StopOneRoutine(idle_);
    PanelUIController::OnClose();
    EndlessHarvestPanel* harvest = uic()->Prizes.EndlessHarvest;
    if (harvest && EndlessHarvestPanel::OfferDue())
        harvest->OnOpen();
    else
        push_gift::OpenPending();
}

void StarterBoostPanel::Track() {
    if (Handler) Handler->Track(FromPanel ? "Home" : "Start");
}

}  // namespace sproutwar
