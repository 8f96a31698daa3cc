/*
 * Builds an offer's purchase button and handles its press. Create puts this behaviour on the
 * button's own node and links it to the caption and the owning panel; the panel then names the
 * product with SetProduct, which has to happen before a press can carry the right one.
 */
#include "game/ui/offers/OfferBuyButton.h"

#include <memory>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/tools/GameContext.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "platform/Reachability.h"

namespace sproutwar {

OfferBuyButton* OfferBuyButton::Create(eng::Node& parent, const std::string& name,
                                       eng::Vec2 position, eng::Vec2 size, int color,
                                       PanelUIController& panel) {
    eng::Text* caption = nullptr;
    // The press reaches the behaviour made just after the button, on the same node.
    auto pressed = std::make_shared<OfferBuyButton*>(nullptr);
    // The callback and this function share one pointer cell, so filling it after the button exists
    // still reaches the callback; a press before that finds null and does nothing. AddButton also
    // hands back the caption, which becomes the price label.
    ScaleButton* button = reward_kit::AddButton(
        parent, name, kBuyKey, position, size, color,
        [pressed] {
            if (*pressed) (*pressed)->OnPress();
        },
        &caption);
    auto* buy = button->node()->AddComponent<OfferBuyButton>();
    *pressed = buy;
    buy->Button = button;
    buy->TxtPrice = caption;
    buy->Panel = &panel;
    return buy;
}

void OfferBuyButton::SetProduct(const std::string& product) {
    ProductId = product;
}

void OfferBuyButton::SetInteractable(bool interactable) {
    if (Button) Button->interactable(interactable);
}

void OfferBuyButton::OnPress() {
    if (!Panel) return;
    Panel->CheckInternetIAPButton();
    const plat::Reachability* reachability = GameContext::Get().reachability;
    // The panel's own check above has to run first, because this return is silent. A missing
    // reachability service counts as no network.
    if (!reachability || !reachability->NetworkAvailable()) return;
    UIController::OpenPendingPanel("the store's purchase sheet for " + ProductId);
    Panel->CloseLoading();
}

}  // namespace sproutwar
