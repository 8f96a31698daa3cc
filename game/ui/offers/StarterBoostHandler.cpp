/*
 * Keeps the starter boost's buy widget in step with the record while it is enabled. OnEnable
 * subscribes and then refreshes at once, since changes announced while it was disabled did not
 * reach it; OnDisable ends the subscription. After that, messages drive it: one kind re-runs
 * CheckButton, the other brings new countdown text.
 */
#include "game/ui/offers/StarterBoostHandler.h"

#include <any>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/Message.h"
#include "game/monetisation/OfferRules.h"
#include "game/online/TrackingController.h"
#include "game/ui/UIController.h"
#include "game/ui/offers/OfferPanelKit.h"

namespace sproutwar {

void StarterBoostHandler::OnEnable() {
    subscriber_.MessageHandle = [this](const Message& message) { Handle(message); };
    // Text messages are of use just with a countdown label, so a widget without one does not ask
    // for them.
    if (TxtTime)
        subscriber_.SubcribeMessages(
            {RookMessageType::OnCheckStarterBoost, RookMessageType::OnChangeText});
    else
        subscriber_.SubcribeMessages({RookMessageType::OnCheckStarterBoost});
    CheckButton();
    if (TxtTime) ChangeTextTime(UIController::StarterBoostText(dm()->TimeStarterBoost()));
}

void StarterBoostHandler::OnDisable() {
    subscriber_.UnsubcribeAllMessages();
}

void StarterBoostHandler::Handle(const Message& message) {
    if (message.type == RookMessageType::OnCheckStarterBoost) {
        CheckButton();
        return;
    }
    if (message.type != RookMessageType::OnChangeText || message.data.size() < 2) return;
    // Expects the kind first and the text second. The pointer form of any_cast gives null on
    // another type instead of throwing, so unfitting messages are ignored.
    const auto* kind = std::any_cast<TypeTextChange>(&message.data[0]);
    const auto* text = std::any_cast<std::string>(&message.data[1]);
    if (kind && text && *kind == TypeTextChange::onTextStarterBoost) ChangeTextTime(*text);
}

void StarterBoostHandler::CheckButton() {
    const bool sale = dm()->GD.SaleStarterBoost;
    if (GOSalePrice) GOSalePrice->SetActive(sale);
    if (TfPrice) TfPrice->localPosition = sale ? PosSale : PosNotSale;
    if (BtnBuy) offer_kit::Sell(*BtnBuy, offer_rules::StarterBoostProduct(sale));
}

void StarterBoostHandler::ChangeTextTime(const std::string& text) {
    if (TxtTime) TxtTime->text = text;
}

void StarterBoostHandler::Track(const std::string& pos) {
    trc()->Track("BuyStarterBoost", "position", pos);
}

}  // namespace sproutwar
