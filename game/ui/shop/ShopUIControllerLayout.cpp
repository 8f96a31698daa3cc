// The plant shop's layout: its board, the scrolling list and the row template every level's
// row is made from.
#include <memory>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopPlantItem.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/shop/ShopWidgets.h"

namespace sproutwar {

namespace {

using hud_widgets::AddImage;
using shop_widgets::AddInkLabel;
using shop_widgets::AddPriceButton;

constexpr eng::Vec2 kBoardSize{10.3f, 16.4f};
// The window leaves 0.1 on either side of a 9.5 wide row. With 1.9 for a row and 0.14 between
// rows, its height of 13.3 holds about six and a half of them.
constexpr eng::Vec2 kViewSize{9.7f, 13.3f};
// Puts the window between -7.8 and 5.5 on a board reaching 8.2 each way, which leaves the upper
// part free for the title, the heading and the gem shop button.
constexpr float kViewY = -1.15f;
constexpr eng::Vec2 kRowSize{9.5f, 1.9f};
constexpr float kRowSpacing = 0.14f;
// Columns of a row, from its left edge: the icon, the stat and skill column, the offers.
constexpr float kIconX = -3.75f;
constexpr float kStatsLeft = -2.75f;
// The column ends at 1.3, short of the offer buttons, whose left edge lies at 3.05 - 1.375 =
// 1.675. Widening either one means checking this gap.
constexpr float kStatsWidth = 4.05f;
constexpr float kOfferX = 3.05f;
constexpr eng::Vec2 kGoldButton{2.75f, 1.15f};
constexpr eng::Vec2 kOfferButton{2.75f, 0.8f};
// Must exceed the height of kOfferButton, or the paired buttons overlap; 0.86 against 0.8 leaves a
// gap of 0.06.
constexpr float kOfferPairSpacing = 0.86f;
constexpr float kLevelY = 0.56f;
constexpr float kStatY = 0.02f;
constexpr float kStatHeight = 0.32f;
constexpr float kSkillY = -0.5f;
constexpr float kStatIcon = 0.42f;

// A stat of the row: its mark, then its value left-aligned beside it.
eng::Text* AddStat(eng::Node& graphic, ShopPlantItem& item, const std::string& name,
                   const std::string& icon, float left, float width) {
    // Positions are centres, so half a width is added to each left edge. For the damage stat, left
    // -2.75 and width 2.1 put the mark at -2.54 and the text, 1.56 wide, at -1.43. The mark joins
    // Images so that ShowStats greys it.
    item.Images.push_back(AddImage(graphic, name + "Icon", icon, {left + kStatIcon * 0.5f, kStatY},
                                   {kStatIcon, kStatIcon}));
    const float textLeft = left + kStatIcon + 0.12f;
    const float textWidth = width - kStatIcon - 0.12f;
    return AddInkLabel(graphic, name, "", {textLeft + textWidth * 0.5f, kStatY}, kStatHeight,
                       {textWidth, 0.46f}, eng::TextAlign::Left);
}

void AddPlantIcon(eng::Node& graphic, ShopPlantItem& item) {
    item.Images.push_back(
        AddImage(graphic, "IconPlate", "icon_plate", {kIconX, 0.0f}, {1.6f, 1.6f}));
    // Kept out of Images because ShowStats gives the plant its own colour, black instead of grey,
    // while it is undiscovered.
    item.ImgIconPlant = AddImage(graphic, "ImgIconPlant", "plant", {kIconX, 0.08f}, {1.4f, 1.4f});
}

void AddOffers(eng::Node& graphic, ShopPlantItem& item) {
    ShopPlantItem* row = &item;
    item.BtnBuy =
        AddPriceButton(graphic, "BtnBuy", shop_widgets::kGoldBack, "coin", {kOfferX, 0.0f},
                       kGoldButton, item.TxtPrice, [row] { row->OnBuy(); });
    // Of the three offers, this is the one SetupData can leave visible but not interactable, when
    // gold is short or the plant is undiscovered.
    item.BtnBuy->DisableAction = [] { BehaviourCore::uic()->OnBuyPlantDisable(); };
    item.BtnBuyGem =
        AddPriceButton(graphic, "BtnBuyGem", shop_widgets::kGemBack, "gem", {kOfferX, 0.0f},
                       kOfferButton, item.TxtPriceGem, [row] { row->OnBuyGem(); });
    // AddPriceButton hands its label back through a reference. The row keeps no pointer to this
    // one, since its text comes from a fixed key and not from SetupData.
    eng::Text* free = nullptr;
    item.BtnBuyVideo =
        AddPriceButton(graphic, "BtnBuyVideo", shop_widgets::kVideoBack, "icon_ads",
                       {kOfferX, 0.0f}, kOfferButton, free, [row] { row->OnBuyVideo(); });
    free->node()->AddComponent<LabelLanguages>()->KEY = "TXT_FREE";
    // ShowOffers sets the heights of the gem and video buttons from these two values, so the
    // heights they were built with do not last.
    item.OfferCentreY = 0.0f;
    item.OfferPairSpacing = kOfferPairSpacing;

    // The hint can share the buttons' place because ShowOffers hides all three whenever it shows
    // the hint.
    eng::Node* hint = hud_widgets::AddNode(graphic, "GOUnlock", {kOfferX, 0.0f});
    item.GOUnlock = hint;
    item.ImgIconPlantUnlock =
        AddImage(*hint, "ImgIconPlantUnlock", "plant", {-0.85f, 0.05f}, {1.05f, 1.05f});
    item.TxtLevelNextPlant =
        AddInkLabel(*hint, "TxtLevelNextPlant", "", {0.5f, 0.0f}, 0.32f, {1.7f, 1.0f});
    // No key is set here: ShowFormat finds this component and gives it the key together with the
    // plant number. The level and skill labels work the same way.
    item.TxtLevelNextPlant->node()->AddComponent<LabelLanguages>();
}

// Builds a row without any level's data; InitItems attaches it to the list and then calls
// SetupData. The visible parts hang under a separate Graphic node, so hiding them leaves the root
// in place as the anchor for the next visibility test.
std::unique_ptr<eng::Node> MakeRow() {
    auto root = std::make_unique<eng::Node>("Item");
    root->size = kRowSize;
    auto* item = root->AddComponent<ShopPlantItem>();
    item->rt = root.get();
    item->anchor = root.get();
    eng::Node* graphic = hud_widgets::AddNode(*root, "Graphic", {0.0f, 0.0f});
    item->goGraphic = graphic;
    item->Images.push_back(AddImage(*graphic, "Card", "panel_card", {0.0f, 0.0f}, kRowSize));
    AddPlantIcon(*graphic, *item);
    // The two stats share the 4.05 wide column: damage takes 2.1, a gap of 0.1 follows, and fire
    // rate takes the remaining 1.85.
    item->TxtDamage = AddStat(*graphic, *item, "TxtDamage", "icon_damage", kStatsLeft, 2.1f);
    item->TxtFirerate =
        AddStat(*graphic, *item, "TxtFirerate", "icon_firerate", kStatsLeft + 2.2f, 1.85f);
    item->TxtLevel =
        AddInkLabel(*graphic, "TxtLevel", "", {kStatsLeft + kStatsWidth * 0.5f, kLevelY}, 0.4f,
                    {kStatsWidth, 0.5f}, eng::TextAlign::Left);
    item->TxtLevel->node()->AddComponent<LabelLanguages>();
    item->TxtSkill =
        AddInkLabel(*graphic, "TxtSkill", "", {kStatsLeft + kStatsWidth * 0.5f, kSkillY}, 0.25f,
                    {kStatsWidth, 0.62f}, eng::TextAlign::Left);
    item->TxtSkill->wrapWidth = kStatsWidth;
    item->TxtSkill->node()->AddComponent<LabelLanguages>();
    AddOffers(*graphic, *item);
    return root;
}

}  // namespace

// Leaves the panel closed and without rows, which InitItems makes on the first opening. The caller
// gets a pointer to a component that belongs to the panel's root node.
ShopUIController* ShopUIController::Create(eng::Node& parent) {
    shop_widgets::PanelFrame frame = shop_widgets::AddPanelFrame(
        parent, "ShopUIController", {0.0f, 0.0f}, kBoardSize, "TXT_SHOP");
    auto* shop = frame.root->AddComponent<ShopUIController>();
    shop->Anim = frame.animator;
    eng::Node& board = *frame.board;
    shop_widgets::AddCloseButton(board, "BtnCloseShop", [shop] { shop->OnClose(); });

    eng::Text* gemLabel = nullptr;
    AddPriceButton(board, "BtnGemShop", shop_widgets::kGemBack, "gem", {2.6f, 6.35f}, {3.6f, 0.9f},
                   gemLabel, [] {
                       // Looked up when pressed, not when built, so the gem panel may be created
                       // after this one.
                       if (ShopPanel* gems = BehaviourCore::uic()->ShopPanel) gems->OnOpen();
                   });
    gemLabel->node()->AddComponent<LabelLanguages>()->KEY = "TXT_GEM_SHOP";
    AddInkLabel(board, "TxtPlants", "TXT_PLANT_SHOP", {-2.2f, 6.35f}, 0.5f, {4.6f, 0.7f},
                eng::TextAlign::Left);

    eng::Node* view = hud_widgets::AddNode(board, "Scroll", {0.0f, kViewY});
    view->size = kViewSize;
    eng::Node* content = hud_widgets::AddNode(*view, "Content", {0.0f, 0.0f});
    content->size = {kRowSize.x, kRowSize.y};
    auto* layout = content->AddComponent<eng::LayoutGroup>();
    layout->spacing = kRowSpacing;
    layout->padding = {0.0f, 0.0f, 0.1f, 0.1f};
    layout->childAlignment = eng::LayoutAlign::UpperCenter;
    layout->fitMainAxis = true;
    auto* scroll = view->AddComponent<eng::ScrollList>();
    scroll->content = content;
    shop->Scroll = scroll;
    // InitItems returns without building anything unless both Content and ItemTemplate are set.
    shop->Content = content;
    shop->ItemTemplate = MakeRow;
    return shop;
}

}  // namespace sproutwar
