/*
 * Forwards the settlement panels' requests to the features that answer them, so those panels need
 * not include the features' headers. The rating prompt and the gem shop are skipped when their
 * panel pointer is null.
 */
#include "game/ui/rewards/SettlementHooks.h"

#include "game/events/EventController.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/StartOfPlay.h"
#include "game/ui/prompts/RatePanel.h"
#include "game/ui/shop/ShopPanel.h"

namespace sproutwar {

namespace settlement_hooks {

void OpenLiveEventPanel() {
    BehaviourCore::ec()->OnClickBtn();
}
void OpenRatingPanel() {
    if (RatePanel* panel = BehaviourCore::uic()->Prompts.Rate) panel->OnOpen();
}
void OpenGemShop() {
    if (ShopPanel* shop = BehaviourCore::uic()->ShopPanel) shop->OnOpen();
}
void OpenStartOfPlayPopup() {
    start_of_play::OpenNextPopup();
}
void CheckTut() {
    BehaviourCore::uic()->CheckTut();
}

}  // namespace settlement_hooks

}  // namespace sproutwar
