/*
 * Assembles the common parts of the shop popups from the HUD widgets. AddPanelFrame comes first,
 * because the other pieces are placed on the board it returns, and its root stays inactive until
 * the panel is opened. The sizes passed in drive the layout: the title, the close button and the
 * inside of a price button are all placed from the size of what holds them.
 */
#include "game/ui/shop/ShopWidgets.h"

#include <utility>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"

namespace sproutwar {

namespace shop_widgets {

namespace {

constexpr eng::Color kDim{0, 0, 0, 150};
constexpr float kRibbonTextDrop = 0.4f;  // from the board's top edge to the title's middle
constexpr float kCloseInset = 0.55f;
constexpr float kCloseSize = 0.95f;
constexpr float kTitleHeight = 0.62f;
constexpr eng::Vec2 kTitleBox{5.6f, 0.8f};

}  // namespace

PanelFrame AddPanelFrame(eng::Node& parent, const std::string& name, eng::Vec2 position,
                         eng::Vec2 size, const std::string& titleKey) {
    PanelFrame frame;
    frame.root = parent.CreateChild(name);
    frame.root->overrideSorting = true;
    frame.root->sortLayer = kPanelSortLayer;
    frame.root->SetActive(false);
    eng::Image* dim = hud_widgets::AddImage(*frame.root, "Dim", "", {0, 0}, {10.8f, 19.2f});
    dim->color = kDim;
    dim->cornerRadius = 0.0f;
    dim->raycastTarget = true;
    eng::Image* board = hud_widgets::AddImage(*frame.root, "Board", "panel_board", position, size);
    board->raycastTarget = true;
    frame.board = board->node();
    // The board pops in and out, fading with its scale, over a dim that shows at once.
    frame.board->AddComponent<eng::OpacityGroup>();
    frame.animator = frame.board->AddComponent<eng::StateAnimator>("panel");
    // Measured from the board's centre: a board 16.4 high has its top edge at 8.2 and its title at
    // 7.8.
    hud_widgets::AddKeyLabel(*frame.board, "Title", titleKey,
                             {0.0f, size.y * 0.5f - kRibbonTextDrop}, kTitleHeight, kTitleBox);
    return frame;
}

eng::Text* AddInkLabel(eng::Node& parent, const std::string& name, const std::string& key,
                       eng::Vec2 position, float height, eng::Vec2 box, eng::TextAlign alignment) {
    eng::Text* label = hud_widgets::AddLabel(parent, name, position, height, box, alignment);
    label->color = art::palette::kInk;
    label->outline = eng::Color::Clear();
    // Without a key the label gets no LabelLanguages, and the caller writes its text or adds the
    // component itself.
    if (!key.empty()) label->node()->AddComponent<LabelLanguages>()->KEY = key;
    return label;
}

ScaleButton* AddCloseButton(eng::Node& board, const std::string& name,
                            std::function<void()> onClick) {
    // Reads the board's size, so the board must have its final size by now. For 10.3 by 16.4 the
    // button's centre lands at 4.6, 7.65.
    const eng::Vec2 corner{board.size.x * 0.5f - kCloseInset, board.size.y * 0.5f - kCloseInset};
    ScaleButton* close = hud_widgets::AddButton(board, name, "hud_button", kCloseBack, "", corner,
                                                {kCloseSize, kCloseSize}, std::move(onClick));
    hud_widgets::AddLabel(*close->node(), "Cross", {0.0f, 0.02f}, 0.5f, {0.7f, 0.7f})->text = "X";
    return close;
}

ScaleButton* AddPriceButton(eng::Node& parent, const std::string& name, int back,
                            const std::string& icon, eng::Vec2 position, eng::Vec2 size,
                            eng::Text*& label, std::function<void()> onClick) {
    ScaleButton* button = hud_widgets::AddButton(parent, name, "hud_wide_button", back, "",
                                                 position, size, std::move(onClick));
    // The icon's side follows the button's height, and the text takes what remains after margins
    // of 0.2 at both ends and a gap of 0.1. For 2.75 by 1.15 the icon is 0.6325 wide and centred
    // at -0.859, and the text starts at -0.4425 and is 1.6175 wide. The width must exceed 0.5 plus
    // 0.55 times the height, or no room is left for the text.
    const float iconSide = size.y * 0.55f;
    const float left = -size.x * 0.5f;
    const float iconX = left + 0.2f + iconSide * 0.5f;
    hud_widgets::AddImage(*button->node(), "Icon", icon, {iconX, 0.03f}, {iconSide, iconSide});
    const float textLeft = iconX + iconSide * 0.5f + 0.1f;
    const float textWidth = size.x * 0.5f - 0.2f - textLeft;
    label = hud_widgets::AddLabel(*button->node(), "Text", {textLeft + textWidth * 0.5f, 0.03f},
                                  size.y * 0.34f, {textWidth, size.y * 0.7f});
    return button;
}

}  // namespace shop_widgets

}  // namespace sproutwar
