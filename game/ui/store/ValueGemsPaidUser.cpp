/*
 * Offers a single gem pack chosen from the stored LastIAPType, plus a bonus of a tenth of its
 * gems. OnOpen has to run before a purchase, because it sets both the button's product and the
 * GemBonus that OnPurchase later pays out. Product and Gems share one clamped value, so the pack
 * sold and the amount shown stay in step.
 */
#include "game/ui/store/ValueGemsPaidUser.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/ui/shop/ShopWidgets.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoardSize{8.0f, 8.4f};
constexpr eng::Vec2 kCardSize{5.0f, 4.8f};
constexpr int kBonusDivisor = 10;  // a tenth, truncated

// The result is an index from 0 to 5. A stored 2 gives index 2, which is pack 3; 5 and anything
// above give pack 6, and negative values give pack 1.
int Offered(int lastIAPType) {
    return std::clamp(lastIAPType, 0, 5);
}

}  // namespace

std::string ValueGemsPaidUser::Product(int lastIAPType) {
    return purchase_grant::GemPackId(Offered(lastIAPType) + 1);
}

// The label shows what the pack on offer gives.
int ValueGemsPaidUser::Gems(int lastIAPType) {
    return purchase_grant::kGemPackGems[Offered(lastIAPType)];
}

ValueGemsPaidUser* ValueGemsPaidUser::Create(eng::Node& parent) {
    shop_widgets::PanelFrame frame =
        shop_widgets::AddPanelFrame(parent, kName, {0.0f, 0.4f}, kBoardSize, "TXT_VALUE_GEM");
    auto* panel = frame.root->AddComponent<ValueGemsPaidUser>();
    panel->Anim = frame.animator;
    eng::Node& board = *frame.board;
    shop_widgets::AddCloseButton(board, "BtnClose", [panel] { panel->OnClose(); });
    store_kit::OfferCard card =
        store_kit::AddOfferCard(board, "Offer", "gem", {0.0f, 0.2f}, kCardSize);
    panel->TxtGem = card.amount;
    panel->TxtBonus =
        shop_widgets::AddInkLabel(board, "Bonus", "", {0.0f, -2.75f}, 0.42f, {6.5f, 0.6f});
    // The product id stays blank until OnOpen sets it.
    panel->Btn = store_kit::AddIAPButton(*card.node, "BtnBuy", "", {0.0f, -1.7f}, {3.8f, 0.95f});
    panel->Btn->onPurchaseExtra = [panel] { panel->OnPurchase(); };
    panel->Btn->onCompleted = [panel] { panel->OnClose(); };
    return panel;
}

void ValueGemsPaidUser::OnOpen() {
    PanelUIController::OnOpen();
    const int last = dm()->GD.LastIAPType;
    const int gems = Gems(last);
    // Integer division drops the remainder, so 95 gems would give a bonus of 9. The result is kept
    // in the member so that the amount paid is the one shown, even if LastIAPType changes before
    // OnPurchase runs.
    GemBonus = gems / kBonusDivisor;
    Btn->productId = Product(last);
    Btn->UpdateText();
    TxtGem->text = std::to_string(gems);
    TxtBonus->text = Language::GetFormat(kBonusKey, kBonusText, {std::to_string(GemBonus)});
}

void ValueGemsPaidUser::OnPurchase() {
    // The label's position is read at the time of purchase and passed along with the bonus.
    purchase_grant::AddGems(GemBonus, TxtGem->node()->WorldPosition());
}

}  // namespace sproutwar
