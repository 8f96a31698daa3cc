// The chest panel's layout: its three screens (the keys and the ways to get them, the cards
// revealed one by one, the prizes won) on one board.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/ChestPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoardSize{9.6f, 10.4f};
// The same size serves the single card being revealed and the row of results.
constexpr eng::Vec2 kCardSize{2.4f, 2.8f};
constexpr eng::Color kCardBack{238, 214, 170, 255};

// The coin is a placeholder: SetupData replaces the icon and fills the empty amount when a prize
// arrives. The returned item holds pointers into the node tree and owns nothing.
ChestItem AddCard(eng::Node& parent, const std::string& name, eng::Vec2 position) {
    ChestItem item;
    eng::Image* back = hud_widgets::AddImage(parent, name, "", position, kCardSize);
    back->color = kCardBack;
    back->cornerRadius = 0.3f;
    item.Root = back->node();
    item.icon = hud_widgets::AddImage(*item.Root, "Icon", "coin", {0.0f, 0.35f}, {1.3f, 1.3f});
    item.txtQty = hud_widgets::AddLabel(*item.Root, "TxtQty", {0.0f, -0.85f}, 0.5f, {2.2f, 0.6f});
    return item;
}

// The lambdas capture `panel` by reference. It refers to the component made in Create and not to a
// local, so the capture outlives this function.
void BuildOpenScreen(eng::Node& board, ChestPanel& panel) {
    panel.open = hud_widgets::AddNode(board, "Open", {0.0f, 0.0f});
    hud_widgets::AddImage(*panel.open, "Chest", "icon_chest", {0.0f, 1.7f}, {3.6f, 3.6f});
    hud_widgets::AddImage(*panel.open, "IconKeyBig", "icon_key", {-0.9f, -0.6f}, {0.9f, 0.9f});
    panel.txtKey = hud_widgets::AddLabel(*panel.open, "TxtKey", {0.5f, -0.6f}, 0.6f, {1.8f, 0.7f});
    panel.btnOpenNow =
        reward_kit::AddButton(*panel.open, "BtnOpenNow", "TXT_OPEN_NOW", {0.0f, -2.9f},
                              {3.8f, 1.2f}, reward_kit::kGreen, [&panel] { panel.OnOpenNow(); });
    // Shares its position with the open button. ShowKeys turns on one of the two, so they don't
    // appear together.
    panel.notEnough = hud_widgets::AddNode(*panel.open, "NotEnough", {0.0f, -2.9f});
    eng::Text* gemCaption = nullptr;
    panel.btnGem = reward_kit::AddButton(
        *panel.notEnough, "BtnGem", "", {-2.1f, 0.0f}, {3.6f, 1.2f}, reward_kit::kBlue,
        [&panel] { panel.OnBuyKeyGem(); }, &gemCaption);
    // Kept because the price changes with the number of missing keys; ShowKeys rewrites it.
    panel.txtGemBuy = gemCaption;
    // Moves the caption right and narrows it to make room for two icons. Centred at 0.45 and 1.2
    // wide it covers -0.15 to 1.05, just right of the gem, which ends at -0.15.
    gemCaption->node()->localPosition.x = 0.45f;
    gemCaption->node()->size.x = 1.2f;
    hud_widgets::AddImage(*panel.btnGem->node(), "IconGem", "gem", {-0.4f, 0.05f}, {0.5f, 0.5f});
    hud_widgets::AddImage(*panel.btnGem->node(), "IconKeyBuyGem", "icon_key", {-1.2f, 0.05f},
                          {0.6f, 0.6f});
    eng::Text* watchCaption = nullptr;
    panel.btnWatch = reward_kit::AddButton(
        *panel.notEnough, "BtnWatch", "", {2.1f, 0.0f}, {3.6f, 1.2f}, reward_kit::kOrange,
        [&panel] { panel.OnWatch(); }, &watchCaption);
    // Fixed text, matching the single key that OnWatch gives. The caption pointer is filled in by
    // AddButton, so these lines must follow that call.
    watchCaption->text = "+1";
    watchCaption->node()->localPosition.x = 0.45f;
    watchCaption->node()->size.x = 1.2f;
    hud_widgets::AddImage(*panel.btnWatch->node(), "IconAds", "icon_ads", {-0.4f, 0.05f},
                          {0.6f, 0.5f});
    hud_widgets::AddImage(*panel.btnWatch->node(), "IconKeyWatch", "icon_key", {-1.2f, 0.05f},
                          {0.6f, 0.6f});
    // A child of the not-enough group, so it hides with it. Its 1.2 is measured from the group at
    // -2.9, which puts it at -1.7 on the board.
    panel.txtKeyBonus =
        hud_widgets::AddLabel(*panel.notEnough, "TxtKeyBonus", {0.0f, 1.2f}, 0.5f, {2.0f, 0.6f});
}

void BuildOpeningScreen(eng::Node& board, ChestPanel& panel) {
    panel.opening = hud_widgets::AddNode(board, "Opening", {0.0f, 0.0f});
    hud_widgets::AddImage(*panel.opening, "Chest", "icon_chest", {0.0f, -1.2f}, {2.6f, 2.6f});
    // One card shows all the prizes in turn; each tap overwrites the one before. It spans y 0.6 to
    // 3.4, clear of the chest, whose top is at 0.1.
    panel.card = AddCard(*panel.opening, "Card", {0.0f, 2.0f});
    panel.txtOpenCount =
        reward_kit::AddInk(*panel.opening, "TxtOpenCount", {0.0f, -2.6f}, 0.5f, {2.0f, 0.6f});
    panel.btnOpenCard =
        reward_kit::AddButton(*panel.opening, "BtnOpenCard", "TXT_OPEN_NOW", {0.0f, -3.7f},
                              {3.8f, 1.1f}, reward_kit::kGreen, [&panel] { panel.OnOpenCard(); });
}

void BuildAcquisitionScreen(eng::Node& board, ChestPanel& panel) {
    panel.acquisition = hud_widgets::AddNode(board, "Acquisition", {0.0f, 0.0f});
    // Places the cards at x -2.9, 0 and 2.9. At 2.4 wide they leave gaps of 0.5, and the outer
    // edges at 4.1 stay inside the board's half width of 4.8. The step is fixed, so a draw of two
    // fills the left and middle places.
    for (size_t i = 0; i < panel.cards.size(); ++i)
        panel.cards[i] = AddCard(*panel.acquisition, "Card" + std::to_string(i),
                                 {-2.9f + 2.9f * static_cast<float>(i), 1.0f});
    reward_kit::AddButton(*panel.acquisition, "BtnClaim", "TXT_CLAIM", {0.0f, -2.9f}, {3.4f, 1.2f},
                          reward_kit::kGreen, [&panel] { panel.OnClaim(); });
}

}  // namespace

ChestPanel* ChestPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "ChestPanel");
    auto* panel = root->AddComponent<ChestPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoardSize, 0.4f);
    reward_kit::AddTitle(board, "TXT_CHEST", kBoardSize.y * 0.5f - 0.2f, kBoardSize.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    // The three screens all sit at the board's centre and overlap. OnOpen activates the key screen
    // and hides the other two, so the panel should be shown through it.
    BuildOpenScreen(board, *panel);
    BuildOpeningScreen(board, *panel);
    BuildAcquisitionScreen(board, *panel);
    return panel;
}

}  // namespace sproutwar
