/*
 * Offers two neighbouring gem packs chosen by how many purchases were already made from this
 * panel. Create builds the cards with blank products, and OnOpen fills in products, amounts and
 * the saving from the stored count. A purchase raises that count through Bought, so the next
 * opening moves on to larger pack numbers until packs 5 and 6 are reached.
 */
#include "game/ui/store/ValueGemPanel.h"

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

constexpr eng::Vec2 kBoardSize{9.4f, 8.6f};
constexpr eng::Vec2 kCardSize{4.1f, 4.6f};
constexpr eng::Vec2 kButtonSize{3.5f, 0.95f};

}  // namespace

int ValueGemPanel::GetGem(int index) {
    const auto& gems = purchase_grant::kGemPackGems;
    return index >= 0 && index < static_cast<int>(gems.size()) ? gems[index] : 30;
}

// Pack numbers start at 1 and stop at 5 here, one below the second offer's limit, so the two cards
// never show the same pack. With 0 bought they are packs 1 and 2; with 4 or more, packs 5 and 6.
std::string ValueGemPanel::FirstProduct(int bought) {
    return purchase_grant::GemPackId(std::min(5, bought + 1));
}

std::string ValueGemPanel::SecondProduct(int bought) {
    return purchase_grant::GemPackId(std::min(6, bought + 2));
}

// Only the first purchase is advertised with 80%; every later one shows 30%.
std::string ValueGemPanel::SaveText(int bought) {
    return Language::GetFormat(kSaveKey, kSaveText) + "\n" + (bought == 0 ? "80%" : "30%");
}

ValueGemPanel* ValueGemPanel::Create(eng::Node& parent) {
    shop_widgets::PanelFrame frame =
        shop_widgets::AddPanelFrame(parent, kName, {0.0f, 0.4f}, kBoardSize, "TXT_VALUE_GEM");
    auto* panel = frame.root->AddComponent<ValueGemPanel>();
    panel->Anim = frame.animator;
    eng::Node& board = *frame.board;
    shop_widgets::AddCloseButton(board, "BtnClose", [panel] { panel->OnClose(); });
    panel->TxtSave =
        shop_widgets::AddInkLabel(board, "Save", "", {0.0f, 2.75f}, 0.42f, {5.0f, 1.1f});
    panel->TxtSave->bold = true;
    // Half a card plus half the gap: 2.05 + 0.15 = 2.2, which leaves 0.3 between the cards.
    const float x = kCardSize.x * 0.5f + 0.15f;
    store_kit::OfferCard first =
        store_kit::AddOfferCard(board, "Offer1", "gem", {-x, -0.1f}, kCardSize);
    store_kit::OfferCard second =
        store_kit::AddOfferCard(board, "Offer2", "gem", {x, -0.1f}, kCardSize);
    panel->TxtGem1 = first.amount;
    panel->TxtGem2 = second.amount;
    panel->Btn1 = store_kit::AddIAPButton(*first.node, "BtnBuy1", "", {0.0f, -1.6f}, kButtonSize);
    panel->Btn2 = store_kit::AddIAPButton(*second.node, "BtnBuy2", "", {0.0f, -1.6f}, kButtonSize);
    for (IAPBtn* button : {panel->Btn1, panel->Btn2}) {
        button->onPurchaseExtra = [panel] { panel->Bought(); };
        button->onCompleted = [panel] { panel->OnClose(); };
    }
    return panel;
}

void ValueGemPanel::OnOpen() {
    PanelUIController::OnOpen();
    // A negative count would lead to pack number 0 or lower, so it is treated as no purchases.
    const int bought = std::max(0, dm()->GD.ValueGemPackBought);
    Btn1->productId = FirstProduct(bought);
    Btn2->productId = SecondProduct(bought);
    Btn1->UpdateText();
    Btn2->UpdateText();
    // The gem table is indexed from 0, so each index is the pack number less one. With 7 bought,
    // pack 5 reads index 4 and pack 6 reads index 5. These limits must change together with those
    // in FirstProduct and SecondProduct.
    TxtGem1->text = std::to_string(GetGem(std::min(4, bought)));
    TxtGem2->text = std::to_string(GetGem(std::min(5, bought + 1)));
    TxtSave->text = SaveText(bought);
}

void ValueGemPanel::Bought() {
    ++dm()->GD.ValueGemPackBought;
}

}  // namespace sproutwar
