/*
 * Keeps the HUD's offer button in step with the saved offer data. Check picks the picture and name
 * from BPGSShowBP, then starts a countdown that rewrites the time each second and hides the button
 * at BPGSTimestamp. OnClick reads the same flag again, so it opens the panel of the offer in force
 * at the press.
 */
#include "game/ui/offers/BPGSController.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/monetisation/OfferRules.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/offers/BoosterPartyPanel.h"
#include "game/ui/offers/GemStormPanel.h"

namespace sproutwar {

namespace {

constexpr double kSecondsPerHour = 3600.0;

}  // namespace

void BPGSController::Start() {
    Check();
}

void BPGSController::Check() {
    const bool shown = dm()->CanShowBPGS();
    const bool party = dm()->GD.BPGSShowBP;
    if (btn) btn->node()->SetActive(shown);
    if (spnBP) spnBP->SetActive(party);
    if (spnGS) spnGS->SetActive(!party);
    if (txtName)
        txtName->text = party ? Language::GetKey(kBoosterPartyKey, kBoosterParty)
                              : Language::GetKey(kGemStormKey, kGemStorm);
    // The earlier countdown is stopped first, so repeated calls leave at most one running, and
    // none while the button is hidden.
    StopOneRoutine(countDown_);
    if (shown) countDown_ = StartRoutine(ICountDown());
}

eng::Routine BPGSController::ICountDown() {
    while (ShowTimeLeft()) co_await eng::WaitReal(1.0);
    if (btn) btn->node()->SetActive(false);
}

bool BPGSController::ShowTimeLeft() {
    const double left = dm()->GD.BPGSTimestamp - DataManager::NowTimestamp();
    if (left <= 0.0) return false;
    // The flag turns true at exactly one hour: 3600 seconds left sets it, 3599 does not.
    if (txtTime) txtTime->text = offer_rules::ClockText(left, left >= kSecondsPerHour);
    return true;
}

void BPGSController::OnClick() {
    OfferPanels& offers = uic()->Offers;
    if (dm()->GD.BPGSShowBP) {
        if (offers.BoosterParty) offers.BoosterParty->OnOpen();
    } else if (offers.GemStorm) {
        offers.GemStorm->OnOpen();
    }
}

}  // namespace sproutwar
