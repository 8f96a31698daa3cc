/*
 * Assembles two reusable pieces for store panels from the HUD and shop widgets. Each function
 * returns pointers into the nodes it adds under the parent, so the caller can go on to adjust
 * them.
 */
#include "game/ui/store/StorePanelKit.h"

#include <memory>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/shop/ShopWidgets.h"
#include "game/ui/store/IAPBtn.h"

namespace sproutwar {

namespace store_kit {

IAPBtn* AddIAPButton(eng::Node& parent, const std::string& name, const std::string& productId,
                     eng::Vec2 position, eng::Vec2 size) {
    // The click needs the purchase part, which needs the button's node first.
    auto purchase = std::make_shared<IAPBtn*>(nullptr);
    // The click holds a shared slot that stays null until the IAPBtn exists; a press before then
    // does nothing.
    ScaleButton* button = hud_widgets::AddButton(parent, name, "hud_wide_button", kPurchaseBack, "",
                                                 position, size, [purchase] {
                                                     if (*purchase) (*purchase)->OnPress();
                                                 });
    // Text scales with the button: a 3.6 by 1.0 button gets size 0.42 in a 3.2 by 0.75 box.
    eng::Text* label = hud_widgets::AddLabel(*button->node(), "Price", {0.0f, 0.03f},
                                             size.y * 0.42f, {size.x - 0.4f, size.y * 0.75f});
    label->bold = true;
    IAPBtn* iap = button->node()->AddComponent<IAPBtn>();
    iap->productId = productId;
    iap->priceText = label;
    // Must follow the two assignments above, as it looks up the price by productId and writes it
    // to priceText.
    iap->UpdateText();
    *purchase = iap;
    return iap;
}

OfferCard AddOfferCard(eng::Node& parent, const std::string& name, const std::string& icon,
                       eng::Vec2 position, eng::Vec2 size) {
    OfferCard card;
    card.node = hud_widgets::AddImage(parent, name, "panel_card", position, size)->node();
    // The icon is a square half as wide as the card, set as far above the middle as the amount is
    // below it.
    const float side = size.x * 0.5f;
    hud_widgets::AddImage(*card.node, "Icon", icon, {0.0f, size.y * 0.18f}, {side, side});
    // The amount starts empty; the caller writes it through card.amount.
    card.amount = shop_widgets::AddInkLabel(*card.node, "Amount", "", {0.0f, -size.y * 0.18f},
                                            0.62f, {size.x - 0.3f, 0.8f});
    card.amount->bold = true;
    return card;
}

}  // namespace store_kit

}  // namespace sproutwar
