#include "game/ui/rewards/SettlementHooks.h"

#include "game/ui/UIController.h"

namespace sproutwar {

namespace settlement_hooks {

void OpenLiveEventPanel() {
    UIController::OpenPendingPanel("the live event's panel");
}
void OpenRatingPanel() {
    UIController::OpenPendingPanel("the rating panel");
}
void OpenGemShop() {
    UIController::OpenPendingPanel("the gem shop");
}
void OpenStartOfPlayPopup() {
    UIController::OpenPendingPanel("the next popup of the start of play");
}
void CheckTut() {
    UIController::OpenPendingPanel("the tutorial check after a win");
}

}  // namespace settlement_hooks

}  // namespace sproutwar
