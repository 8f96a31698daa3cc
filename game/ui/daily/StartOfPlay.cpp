#include "game/ui/daily/StartOfPlay.h"

#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/rewards/PushGift.h"

namespace sproutwar {

namespace start_of_play {

namespace {

bool TutorialShowing() {
    const HudTutorial* tutorial = ServiceRegistry::Current().Find<HudTutorial>();
    return tutorial && tutorial->ContentShowing();
}

}  // namespace

bool OpenLoginRewardIfDue() {
    LoginRewardPanel* panel = BehaviourCore::uic()->LoginRewardPanel;
    if (!panel || TutorialShowing() || !LoginRewardPanel::CanOffer()) return false;
    panel->OnOpen();
    return true;
}

void OpenNextPopup() {
    if (OpenLoginRewardIfDue()) return;
    UIController::OpenPendingPanel("the start-of-play offer after the offline reward");
}

// A gift a push message brought comes first; the offers otherwise.
void OfferAfterLogin() {
    if (push_gift::OpenPending()) return;
    UIController::OpenPendingPanel("the start-of-play offer after the login reward");
}

}  // namespace start_of_play

}  // namespace sproutwar
