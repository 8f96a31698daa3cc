// The gem shop page's layout: its offer cards, stacked so a hidden one leaves no gap, and the
// way back to the plant list.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/shop/GemShopHandler.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/shop/ShopWidgets.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

using shop_widgets::AddInkLabel;
using shop_widgets::AddPriceButton;

constexpr eng::Vec2 kBoardSize{9.8f, 16.6f};
constexpr float kBoardY = 0.3f;
constexpr eng::Vec2 kCardSize{9.0f, 2.7f};
constexpr float kTextLeft = -2.35f;
constexpr float kTextWidth = 6.6f;
constexpr eng::Vec2 kCardButton{6.0f, 0.9f};

// What AddCard hands back for wiring: the card to hide, and the button with its caption. The
// pointers refer to nodes in the page's tree and own nothing.
struct Card {
    eng::Node* node = nullptr;
    eng::Text* buttonLabel = nullptr;
    ScaleButton* button = nullptr;
};

// Lays out one offer: icon at the left, title over description beside it, and a wide button below.
// The button's caption is left for the caller to fill, by a language key or by code.
Card AddCard(eng::Node& offers, const std::string& name, const std::string& icon,
             const std::string& titleKey, const std::string& descriptionKey,
             const std::string& buttonName, int buttonBack, const std::string& buttonIcon,
             std::function<void()> onClick) {
    Card card;
    card.node = hud_widgets::AddImage(offers, name, "panel_card", {0.0f, 0.0f}, kCardSize)->node();
    hud_widgets::AddImage(*card.node, "Icon", icon, {-3.45f, 0.25f}, {1.6f, 1.6f});
    // Labels are placed by their centre, so the left edge is turned into one: -2.35 + 3.3 = 0.95,
    // and the text runs to 4.25 on a card that ends at 4.5.
    const float textX = kTextLeft + kTextWidth * 0.5f;
    AddInkLabel(*card.node, "Title", titleKey, {textX, 0.8f}, 0.46f, {kTextWidth, 0.6f},
                eng::TextAlign::Left)
        ->bold = true;
    eng::Text* description = AddInkLabel(*card.node, "Description", descriptionKey, {textX, 0.22f},
                                         0.3f, {kTextWidth, 0.5f}, eng::TextAlign::Left);
    description->bold = false;
    card.button = AddPriceButton(*card.node, buttonName, buttonBack, buttonIcon, {0.6f, -0.72f},
                                 kCardButton, card.buttonLabel, std::move(onClick));
    return card;
}

// The six gem packs, three to a row, each sold through the store.
void AddGemPacks(eng::Node& offers) {
    // Three tiles and two gaps take 3 * 2.85 + 2 * 0.2 = 8.95, just inside the card width of 9.0.
    constexpr eng::Vec2 kTile{2.85f, 2.35f};
    constexpr float kGap = 0.2f;
    eng::Node* packs = hud_widgets::AddNode(offers, "GemPacks", {});
    // The tiles are placed by hand, so the block's size is stated for the stack around it: two
    // rows and a gap, 4.9 high.
    packs->size = {kCardSize.x, kTile.y * 2.0f + kGap};
    const int count = static_cast<int>(purchase_grant::kGemPackGems.size());
    for (int i = 0; i < count; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        // The middle column and the line between the two rows are the origin. Index 4 gives column
        // 1, row 1 and so (0, -1.275); a third row would fall outside the size set above.
        const eng::Vec2 at{(column - 1) * (kTile.x + kGap),
                           (0.5f - static_cast<float>(row)) * (kTile.y + kGap)};
        const std::string number = std::to_string(i + 1);
        eng::Node* tile =
            hud_widgets::AddImage(*packs, "GemPack" + number, "panel_card", at, kTile)->node();
        hud_widgets::AddImage(*tile, "Icon", "gem", {0.0f, 0.5f}, {1.05f, 1.05f});
        AddInkLabel(*tile, "Amount", "", {0.0f, -0.22f}, 0.42f, {2.6f, 0.5f})->text =
            std::to_string(purchase_grant::kGemPackGems[i]);
        // Pack names and store ids count from 1, while the gem table counts from 0.
        store_kit::AddIAPButton(*tile, "BtnGemPack" + number, purchase_grant::GemPackId(i + 1),
                                {0.0f, -0.78f}, {2.5f, 0.62f});
    }
}

// Fills the stack and wires its cards to the page. `page.GemShopHandler` must already be set,
// because its value is copied into the button's callback.
void AddOffers(eng::Node& board, ShopPanel& page) {
    eng::Node* offers = hud_widgets::AddNode(board, "Offers", {0.0f, 0.5f});
    // With all offers shown, the packs, three cards and three gaps need 4.9 + 8.1 + 0.75 = 13.75,
    // so 13.8 barely holds them; another card needs more room.
    offers->size = {kCardSize.x, 13.8f};
    auto* layout = offers->AddComponent<eng::LayoutGroup>();
    layout->spacing = 0.25f;
    layout->childAlignment = eng::LayoutAlign::UpperCenter;

    AddGemPacks(*offers);
    GemShopHandler* handler = page.GemShopHandler;
    Card free = AddCard(*offers, "GOFreeGem", "icon_freegem", "TXT_FREE_GEMS", "TXT_FREE_GEM_DES",
                        "BtnGemWatch", shop_widgets::kVideoBack, "icon_ads",
                        [handler] { handler->OnWatchFreeGem(); });
    // Supplies the gem count for the translated description. The lookup relies on the name given
    // in AddCard and on the language component that comes with the label's key.
    free.node->FindInChildren("Description")->GetComponent<LabelLanguages>()->Args = {
        std::to_string(GemShopHandler::kFreeGems)};
    page.BtnGemWatch = free.button;
    // The button's caption doubles as the availability and countdown line. ShopPanel writes it, so
    // unlike the other two cards it gets no language key.
    page.TxtFreeGemCooldown = free.buttonLabel;

    Card starter = AddCard(
        *offers, "GOStarterBoost", "icon_starter", "TXT_STARTER_PACK", "TXT_STARTER_PACK_DES",
        "BtnStarterPack", shop_widgets::kGoldBack, "icon_starter", [] {
            // Looked up at each press, so the offer panel may be built after this page; with none,
            // the press does nothing.
            if (StarterBoostPanel* panel = UIController::Instance()->Offers.StarterBoost)
                panel->OnOpen();
        });
    starter.buttonLabel->node()->AddComponent<LabelLanguages>()->KEY = "TXT_VIEW_OFFER";
    page.GOStarterBoost = starter.node;

    Card removeAds =
        AddCard(*offers, "GORemoveAds", "icon_removeads", "TXT_REMOVE_ADS", "TXT_REMOVE_ADS_DES",
                "BtnRemoveAdsOffer", shop_widgets::kGoldBack, "icon_removeads", [] {
                    UIController& ui = *BehaviourCore::uic();
                    if (ui.Store.RemoveAds) ui.Store.RemoveAds->OnOpen();
                });
    removeAds.buttonLabel->node()->AddComponent<LabelLanguages>()->KEY = "TXT_VIEW_OFFER";
    // OnOpen hides this card once ads are removed for good, and the starter card once that pack is
    // bought.
    page.GORemoveAds = removeAds.node;
}

}  // namespace

ShopPanel* ShopPanel::Create(eng::Node& parent) {
    shop_widgets::PanelFrame frame = shop_widgets::AddPanelFrame(
        parent, "ShopPanel", {0.0f, kBoardY}, kBoardSize, "TXT_GEM_SHOP");
    auto* page = frame.root->AddComponent<ShopPanel>();
    page->Anim = frame.animator;
    // Added before AddOffers, which needs it. The type is qualified because the member of the same
    // name hides the class inside ShopPanel.
    page->GemShopHandler = frame.root->AddComponent<sproutwar::GemShopHandler>();
    eng::Node& board = *frame.board;
    shop_widgets::AddCloseButton(board, "BtnCloseGemShop", [page] { page->OnClose(); });
    AddOffers(board, *page);

    eng::Text* plantsLabel = nullptr;
    // Sits at -8.3 + 0.95 = -7.35, its top at -6.85, which clears the offers' lower edge at 0.5 -
    // 6.9 = -6.4.
    AddPriceButton(board, "BtnPlantShop", 1, "icon_shop", {0.0f, -kBoardSize.y * 0.5f + 0.95f},
                   {5.0f, 1.0f}, plantsLabel, [] {
                       if (ShopUIController* plants = BehaviourCore::uic()->ShopUIController)
                           plants->OnOpen();
                   });
    plantsLabel->node()->AddComponent<LabelLanguages>()->KEY = "TXT_PLANT_SHOP";
    return page;
}

}  // namespace sproutwar
