// The layouts of the offer panels: the starter boost, the value-boost combos, the booster
// party, the gem storm and the seasonal sale, on the reward panels' board and buttons.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/monetisation/OfferRules.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/offers/BPGSController.h"
#include "game/ui/offers/BoosterPartyPanel.h"
#include "game/ui/offers/GemStormPanel.h"
#include "game/ui/offers/OfferPanelKit.h"
#include "game/ui/offers/StarterBoostHandler.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/offers/ValueBoostPanel.h"
#include "game/ui/offers/XmasSalePanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/shop/GemShopHandler.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

// Positions on a board count from its centre with y upwards, so half the size bounds them. The
// starter board, 11.4 high, runs from -5.7 to 5.7. Changing a height here moves the title through
// TitleY, but the other rows have fixed positions and must be checked by hand.
constexpr eng::Vec2 kStarterBoard{9.6f, 11.4f};
constexpr eng::Vec2 kValueBoostBoard{9.8f, 10.6f};
constexpr eng::Vec2 kBoosterPartyBoard{9.2f, 10.6f};
constexpr eng::Vec2 kGemStormBoard{9.6f, 9.4f};
constexpr eng::Vec2 kXmasBoard{9.8f, 14.2f};
constexpr eng::Vec2 kPackCard{9.0f, 3.5f};
constexpr eng::Vec2 kCardBuy{3.6f, 1.0f};
constexpr eng::Vec2 kWideBuy{4.6f, 1.3f};
constexpr eng::Vec2 kTimePill{5.2f, 0.8f};

// The title's centre lies 0.2 below the board's top edge: a board 11.4 high gives 5.5.
float TitleY(eng::Vec2 board) {
    return board.y * 0.5f - 0.2f;
}

// The label gets no text here; the language component added to its node carries the key instead.
// The label is returned so that a caller can style it further, as AddPackCard does with bold.
eng::Text* AddKeyInk(eng::Node& parent, const std::string& name, const std::string& key,
                     eng::Vec2 position, float height, eng::Vec2 box) {
    eng::Text* label = reward_kit::AddInk(parent, name, position, height, box);
    label->node()->AddComponent<LabelLanguages>()->KEY = key;
    return label;
}

// A dark pill with a white label on it: the offers' countdowns.
eng::Text* AddTimePill(eng::Node& parent, const std::string& name, eng::Vec2 position) {
    // The image takes the name with "Pill" added, while the label inside keeps the plain name. The
    // label is what comes back, since the panels write the countdown into it. It is 0.6 narrower
    // than the pill, 4.6 against 5.2, which leaves 0.3 free at each end.
    eng::Image* pill =
        hud_widgets::AddImage(parent, name + "Pill", "hud_pill", position, kTimePill);
    return hud_widgets::AddLabel(*pill->node(), name, {0.0f, 0.0f}, 0.4f,
                                 {kTimePill.x - 0.6f, 0.6f});
}

// A red badge with a language caption, hidden or shown by its panel.
eng::Node* AddBadge(eng::Node& parent, const std::string& name, const std::string& key,
                    eng::Vec2 position, eng::Vec2 size) {
    eng::Image* badge = hud_widgets::AddImage(parent, name, "", position, size);
    badge->color = art::palette::kRed;
    // Half the height as radius makes the ends fully round: a badge 0.7 high gets 0.35. The
    // caption scales with the badge too, 0.385 high here, so badges of other sizes need no numbers
    // of their own.
    badge->cornerRadius = size.y * 0.5f;
    hud_widgets::AddKeyLabel(*badge->node(), "Text", key, {0.0f, 0.02f}, size.y * 0.55f,
                             {size.x - 0.3f, size.y * 0.8f});
    return badge->node();
}

// The free-gem video button the booster party and gem storm offer beside their packs.
ScaleButton* AddFreeGemWatch(eng::Node& board, eng::Vec2 position) {
    // Filled by AddButton through its last argument, so that the caption can be moved once the
    // button exists.
    eng::Text* caption = nullptr;
    ScaleButton* watch = reward_kit::AddButton(
        board, "BtnWatch", "TXT_FREE_GEMS", position, {3.6f, 1.0f}, reward_kit::kOrange,
        [] {
            // The shop page is looked up at each click, not while building, so these panels do not
            // depend on the shop having been built before them. Without a page the click does
            // nothing.
            if (ShopPanel* page = UIController::Instance()->ShopPanel)
                page->GemShopHandler->OnWatch2();
        },
        &caption);
    // Makes room for the video icon. The caption, 2.5 wide around 0.35, starts at -0.9, and the
    // icon, 0.6 wide around -1.25, ends at -0.95, so the two stay just apart. Both fit the button,
    // which reaches 1.8 to each side.
    caption->node()->localPosition.x = 0.35f;
    caption->node()->size.x = 2.5f;
    hud_widgets::AddImage(*watch->node(), "IconAds", "icon_ads", {-1.25f, 0.05f}, {0.6f, 0.5f});
    return watch;
}

// A card of one pack: its name, its contents and its buy button.
struct PackCard {
    eng::Node* node = nullptr;
    IAPBtn* buy = nullptr;
};

// Children are placed from the card's centre, and the card reaches 1.75 up and down. The buy
// button, 1.0 high around -1.1, ends at -1.6, just inside. The caller gets the node, to hide the
// card or hang a badge on it, and the button, to attach its purchase callbacks.
PackCard AddPackCard(eng::Node& parent, const std::string& name, const std::string& titleKey,
                     const purchase_grant::PackContents& contents, const std::string& product,
                     float y) {
    PackCard card;
    card.node = hud_widgets::AddImage(parent, name, "panel_card", {0.0f, y}, kPackCard)->node();
    AddKeyInk(*card.node, "Title", titleKey, {0.0f, 1.2f}, 0.46f, {5.0f, 0.6f})->bold = true;
    offer_kit::AddContentsRow(*card.node, "Contents", contents, {0.0f, 0.05f}, 8.2f);
    card.buy = store_kit::AddIAPButton(*card.node, "BtnBuy", product, {0.0f, -1.1f}, kCardBuy);
    return card;
}

}  // namespace

StarterBoostPanel* StarterBoostPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, kStarterBoostName);
    auto* panel = root->AddComponent<StarterBoostPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kStarterBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_STARTER_PACK", TitleY(kStarterBoard), kStarterBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    hud_widgets::AddImage(board, "Icon", "icon_starter", {0.0f, 2.9f}, {2.4f, 2.4f});
    AddKeyInk(board, "TxtDescription", "TXT_STARTER_BOOST_DES", {0.0f, 1.2f}, 0.42f, {8.4f, 0.9f});

    // The handler has its own node under the board, and the contents, the countdown and the buy
    // button hang below it. The panel keeps a pointer to it for Track.
    eng::Node* handlerNode = hud_widgets::AddNode(board, "StarterBoostHandler", {0.0f, 0.0f});
    auto* handler = handlerNode->AddComponent<StarterBoostHandler>();
    panel->Handler = handler;
    offer_kit::AddContentsRow(*handlerNode, "Contents", purchase_grant::StarterBoostContents(),
                              {0.0f, -0.1f}, 8.6f);

    eng::Node* noAds = hud_widgets::AddNode(*handlerNode, "NoAds", {0.0f, -1.45f});
    hud_widgets::AddImage(*noAds, "Icon", "icon_removeads", {-2.4f, 0.0f}, {0.7f, 0.7f});
    AddKeyInk(*noAds, "Text", "TXT_STARTER_NO_ADS", {0.45f, 0.0f}, 0.4f, {4.8f, 0.6f});

    handler->TxtTime = AddTimePill(*handlerNode, "TxtTime", {0.0f, -2.5f});
    // Starts with the regular product; the handler's CheckButton puts in the sale product when the
    // record's flag is set.
    handler->BtnBuy = store_kit::AddIAPButton(
        *handlerNode, "BtnBuy", offer_rules::kStarterBoostProduct, {0.0f, -3.9f}, kWideBuy);
    handler->TfPrice = handler->BtnBuy->priceText->node();
    // Read before anything moves the label, so this is the place the store kit gave it.
    // CheckButton switches between this position and the one 0.8 further right, and both must be
    // set from the untouched label or the shift would add up.
    handler->PosNotSale = handler->TfPrice->localPosition;
    handler->PosSale = {handler->PosNotSale.x + 0.8f, handler->PosNotSale.y};
    // Narrows the price to 2.76 of the button's 4.6 so that it can stand beside the badge. The
    // badge, 1.5 wide around -1.45, ends at -0.7. A price centred at 0 would start at -0.58 after
    // the sale shift and so stay clear of it.
    handler->TfPrice->size.x = kWideBuy.x * 0.6f;
    handler->GOSalePrice =
        AddBadge(*handler->BtnBuy->node(), "GOSalePrice", "TXT_SALE", {-1.45f, 0.0f}, {1.5f, 0.7f});
    // Where the player came from is reported as the purchase starts.
    handler->BtnBuy->node()->GetComponent<eng::Button>()->onClick.push_back(
        [panel] { panel->Track(); });
    return panel;
}

ValueBoostPanel* ValueBoostPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "ValueBoostPanel");
    auto* panel = root->AddComponent<ValueBoostPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kValueBoostBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_VALUE_BOOST", TitleY(kValueBoostBoard), kValueBoostBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    AddKeyInk(board, "TxtDescription", "TXT_VALUE_BOOST_DES", {0.0f, 3.8f}, 0.4f, {8.6f, 0.8f});
    // The first and the third pack share the upper place: one of them shows at a time.
    const float places[offer_rules::kComboPackCount] = {1.6f, -2.2f, 1.6f};
    static constexpr const char* kTitles[offer_rules::kComboPackCount] = {
        "TXT_COMBO_SMALL", "TXT_COMBO_MEDIUM", "TXT_COMBO_LARGE"};
    // Packs are numbered from 1 in the product and contents calls, while the arrays count from 0,
    // hence i + 1. The places 1.6 and -2.2 lie 3.8 apart, so cards 3.5 high keep a gap of 0.3.
    for (int i = 0; i < offer_rules::kComboPackCount; ++i) {
        const std::string product = offer_rules::ComboProduct(i + 1);
        const PackCard card = AddPackCard(board, "Item" + std::to_string(i + 1), kTitles[i],
                                          purchase_grant::ComboContents(i + 1), product, places[i]);
        // The product is captured by value: the string ends with this pass of the loop, while the
        // callbacks stay with the button.
        card.buy->onPurchaseExtra = [panel, product] { panel->OnPurchaseExtra(product); };
        card.buy->onCompleted = [panel, product] { panel->OnCompletePurchase(product); };
        panel->Items[static_cast<size_t>(i)] = {card.node, card.buy};
    }
    // Each badge is a child of its card, so it disappears with it. Index 1 is the medium pack and
    // index 2 the large one, and ValueBoostPanel::OnOpen shows one badge at a time.
    panel->GOMostPopular1 = AddBadge(*panel->Items[1].node, "GOMostPopular1", "TXT_MOST_POPULAR",
                                     {3.1f, 1.2f}, {2.4f, 0.6f});
    panel->GOMostPopular2 = AddBadge(*panel->Items[2].node, "GOMostPopular2", "TXT_MOST_POPULAR",
                                     {3.1f, 1.2f}, {2.4f, 0.6f});
    return panel;
}

BoosterPartyPanel* BoosterPartyPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "BoosterPartyPanel");
    auto* panel = root->AddComponent<BoosterPartyPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoosterPartyBoard, 0.3f);
    reward_kit::AddTitle(board, BPGSController::kBoosterPartyKey, TitleY(kBoosterPartyBoard),
                         kBoosterPartyBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    // Set before the booster image is built, because that image starts with the first entry.
    panel->boosterSprites = {"icon_angry", "icon_fastgen", "icon_doublerich", "icon_automerge",
                             "icon_slowdown"};
    panel->txtBoosterName =
        reward_kit::AddInk(board, "txtBoosterName", {0.0f, 3.4f}, 0.55f, {8.0f, 0.8f});
    panel->txtBoosterName->bold = true;
    panel->imgBooster = hud_widgets::AddImage(board, "imgBooster", panel->boosterSprites[0],
                                              {-1.9f, 1.6f}, {2.0f, 2.0f});
    panel->txtBoosterQty =
        reward_kit::AddInk(board, "txtBoosterQty", {-1.9f, 0.1f}, 0.6f, {2.8f, 0.8f});
    hud_widgets::AddLabel(board, "Plus", {0.0f, 1.6f}, 0.9f, {0.8f, 0.9f})->text = "+";
    hud_widgets::AddImage(board, "imgGem", "gem", {1.9f, 1.6f}, {1.7f, 1.7f});
    panel->txtGemQty = reward_kit::AddInk(board, "txtGemQty", {1.9f, 0.1f}, 0.6f, {2.8f, 0.8f});
    panel->txtTimeLeft = AddTimePill(board, "txtTimeLeft", {0.0f, -1.1f});
    // Product 0 is what the button is built with. The completion callback therefore captures the
    // button and reads its productId when the purchase completes, so it reports whatever the
    // button sells by then.
    panel->btnIap = store_kit::AddIAPButton(board, "BtnBuy", offer_rules::BoosterPartyProduct(0),
                                            {0.0f, -2.55f}, kWideBuy);
    IAPBtn* iap = panel->btnIap;
    iap->onCompleted = [panel, iap] { panel->OnCompletePurchase(iap->productId); };
    panel->watch = AddFreeGemWatch(board, {0.0f, -4.0f});
    return panel;
}

GemStormPanel* GemStormPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "GemStormPanel");
    auto* panel = root->AddComponent<GemStormPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kGemStormBoard, 0.3f);
    reward_kit::AddTitle(board, BPGSController::kGemStormKey, TitleY(kGemStormBoard),
                         kGemStormBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    // Describes one gem column. The label and button entries point at the panel's own members, so
    // a single loop can build both columns and store the results straight into the panel.
    struct Column {
        float x;
        float iconSize;
        eng::Text** label;
        IAPBtn** button;
        const char* name;
    };
    const Column columns[] = {{-2.3f, 1.7f, &panel->TxtGem1, &panel->BtnGem1, "1"},
                              {2.3f, 2.2f, &panel->TxtGem2, &panel->BtnGem2, "2"}};
    // The name ends the node names, giving IconGem1 or BtnGem2. The columns stand at -2.3 and 2.3;
    // buttons 3.6 wide run from 0.5 to 4.1 on the right, which leaves 1.0 between them and stays
    // within the board's half width of 4.8.
    for (const Column& column : columns) {
        hud_widgets::AddImage(board, std::string("IconGem") + column.name, "gem", {column.x, 2.2f},
                              {column.iconSize, column.iconSize});
        *column.label = hud_widgets::AddLabel(board, std::string("TxtGem") + column.name,
                                              {column.x, 0.6f}, 0.7f, {3.6f, 0.8f});
        (*column.label)->color = art::palette::kBlue;
        // Both buttons are built with the same product, so a column cannot be told by its product
        // here. As in the booster party, the callback reads productId at completion instead of
        // keeping a copy.
        IAPBtn* iap =
            store_kit::AddIAPButton(board, std::string("BtnGem") + column.name,
                                    offer_rules::GemStormProduct(1), {column.x, -0.7f}, kCardBuy);
        iap->onCompleted = [panel, iap] { panel->Bought(iap->productId); };
        *column.button = iap;
    }
    // Must follow the loop, which sets BtnGem2. Just the right-hand button gets this extra
    // callback, so a purchase on the left never reaches OnBoughtHigher.
    IAPBtn* larger = panel->BtnGem2;
    larger->onPurchaseExtra = [panel, larger] { panel->OnBoughtHigher(larger->productId); };
    panel->txtTimeLeft = AddTimePill(board, "txtTimeLeft", {0.0f, -2.0f});
    panel->watch = AddFreeGemWatch(board, {0.0f, -3.4f});
    return panel;
}

XmasSalePanel* XmasSalePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "XmasSalePanel");
    auto* panel = root->AddComponent<XmasSalePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kXmasBoard, 0.0f);
    reward_kit::AddTitle(board, "TXT_XMAS_SALE", TitleY(kXmasBoard), kXmasBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    panel->TxtTimeEnd = AddTimePill(board, "TxtTimeEnd", {0.0f, 5.75f});
    static constexpr const char* kTitles[offer_rules::kXmasPackCount] = {
        "TXT_XMAS_PACK_1", "TXT_XMAS_PACK_2", "TXT_XMAS_PACK_3"};
    // Addresses of the panel's members in pack order, so the loop can fill each one by index.
    IAPBtn** buttons[offer_rules::kXmasPackCount] = {&panel->BtnPack1, &panel->BtnPack2,
                                                     &panel->BtnPack3};
    // The cards go down in steps of 3.8, to 3.3, -0.5 and -4.3. At 3.5 high they keep gaps of 0.3;
    // the first ends at 5.05, under the countdown pill, whose lower edge is at 5.35, and the last
    // ends at -6.05, above the board's edge at -7.1. A fourth pack would not fit.
    for (int i = 0; i < offer_rules::kXmasPackCount; ++i) {
        const std::string product = offer_rules::ChristmasProduct(i + 1);
        const PackCard card = AddPackCard(board, "Pack" + std::to_string(i + 1), kTitles[i],
                                          purchase_grant::ChristmasContents(i + 1), product,
                                          3.3f - 3.8f * static_cast<float>(i));
        // Each card keeps the product it was built with, so the callback holds a copy of the name
        // rather than asking the button.
        card.buy->onCompleted = [panel, product] { panel->OnPackBought(product); };
        *buttons[i] = card.buy;
    }
    return panel;
}

}  // namespace sproutwar
