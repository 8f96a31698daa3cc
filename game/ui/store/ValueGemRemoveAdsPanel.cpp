/*
 * Sells one fixed gem pack together with the removal of ads. Because the pack is a constant,
 * Create fills in the product and labels once and nothing is refreshed on opening. The button's
 * extra callback removes the ads, while its completion callback closes the panel.
 */
#include "game/ui/store/ValueGemRemoveAdsPanel.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/shop/ShopWidgets.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoardSize{8.4f, 8.6f};
constexpr eng::Vec2 kCardSize{3.5f, 3.9f};

}  // namespace

ValueGemRemoveAdsPanel* ValueGemRemoveAdsPanel::Create(eng::Node& parent) {
    shop_widgets::PanelFrame frame =
        shop_widgets::AddPanelFrame(parent, kName, {0.0f, 0.4f}, kBoardSize, "TXT_VALUE_GEM");
    auto* panel = frame.root->AddComponent<ValueGemRemoveAdsPanel>();
    panel->Anim = frame.animator;
    eng::Node& board = *frame.board;
    shop_widgets::AddCloseButton(board, "BtnClose", [panel] { panel->OnClose(); });
    // The cards are centred 1.9 to either side, which leaves a gap of 0.3 around the board's
    // middle, where the plus sign sits.
    const float x = kCardSize.x * 0.5f + 0.15f;
    store_kit::OfferCard gems =
        store_kit::AddOfferCard(board, "Gems", "gem", {-x, 0.5f}, kCardSize);
    // Packs are numbered from 1 but the table from 0, so pack 2 reads index 1. The button below
    // uses kGemPack itself, which keeps label and product on the same pack.
    gems.amount->text = std::to_string(purchase_grant::kGemPackGems[kGemPack - 1]);
    panel->TxtGem = gems.amount;
    store_kit::OfferCard noAds =
        store_kit::AddOfferCard(board, "NoAds", "icon_removeads", {x, 0.5f}, kCardSize);
    noAds.amount->height = 0.38f;
    // The amount line carries a translated phrase on this card instead of a number, hence the key
    // and the smaller height.
    noAds.amount->node()->AddComponent<LabelLanguages>()->KEY = "TXT_REMOVE_ADS";
    shop_widgets::AddInkLabel(board, "Plus", "", {0.0f, 0.5f}, 0.8f, {0.6f, 0.9f})->text = "+";
    // The button hangs on the board rather than on a card, since one purchase covers both halves
    // of the offer.
    panel->Btn = store_kit::AddIAPButton(board, "BtnBuy", purchase_grant::GemPackId(kGemPack),
                                         {0.0f, -2.6f}, {4.6f, 1.0f});
    panel->Btn->onPurchaseExtra = [panel] { panel->OnCompletePurchase(); };
    panel->Btn->onCompleted = [panel] { panel->OnClose(); };
    return panel;
}

void ValueGemRemoveAdsPanel::OnCompletePurchase() {
    purchase_grant::RemoveAdsForGood();
}

}  // namespace sproutwar
