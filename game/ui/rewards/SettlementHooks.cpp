#include "game/ui/rewards/SettlementHooks.h"

#include "game/ui/UIController.h"
#include "game/ui/prompts/RatePanel.h"

namespace sproutwar {

namespace settlement_hooks {

void OpenLiveEventPanel() {
    UIController::OpenPendingPanel("the live event's panel");
}
void OpenRatingPanel() {
    if (RatePanel* panel = BehaviourCore::uic()->Prompts.Rate) panel->OnOpen();
}
void OpenGemShop() {
    UIController::OpenPendingPanel("the gem shop");
}
void OpenStartOfPlayPopup() {
    UIController::OpenPendingPanel("the next popup of the start of play");
}
void CheckTut() {
    BehaviourCore::uic()->CheckTut();
}

}  // namespace settlement_hooks

}  // namespace sproutwar
