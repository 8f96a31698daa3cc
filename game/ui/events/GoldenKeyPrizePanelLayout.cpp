// The key popup's layout: the key counter, three cards with their opening buttons, and the
// leave button.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/prizes/KeyPrizeCards.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/EventPanelKit.h"
#include "game/ui/events/GoldenKeyPrizePanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// With centres 3.1 apart and cards 2.8 wide, neighbours have a gap of 0.3, and the outer edges at
// 4.5 from the middle stay within the board's half width of 4.9.
constexpr eng::Vec2 kBoard{9.8f, 10.6f};
constexpr eng::Vec2 kCard{2.8f, 3.4f};
constexpr eng::Color kCardFace{238, 214, 170, 255};
constexpr eng::Vec2 kCardButton{2.8f, 0.95f};

// Index 0, 1 and 2 give x of -3.1, 0 and 3.1. The button callbacks hold a reference to the item,
// which is sound because it lives in the panel's own array and not in this function.
void AddCard(eng::Node& parent, GoldenKeyPrizePanel& panel, int index) {
    WinPrizeItem& item = panel.winPrizeItems[static_cast<size_t>(index)];
    const std::string n = std::to_string(index);
    item.Root = hud_widgets::AddNode(parent, "Card" + n, {-3.1f + 3.1f * index, 0.6f});
    item.back =
        hud_widgets::AddImage(*item.Root, "Back", "prize_card_back", {0.0f, 0.0f}, kCard)->node();
    eng::Image* face = hud_widgets::AddImage(*item.Root, "PrizeInfo", "", {0.0f, 0.0f}, kCard);
    face->color = kCardFace;
    face->cornerRadius = 0.3f;
    item.prizeInfo = face->node();
    item.iconPrize =
        hud_widgets::AddImage(*item.prizeInfo, "Icon", "coin", {0.0f, 0.4f}, {1.5f, 1.5f});
    item.txtPrize =
        reward_kit::AddInk(*item.prizeInfo, "TxtPrize", {0.0f, -0.95f}, 0.5f, {2.5f, 0.6f});
    // Half the card's height plus 0.75 gives -2.45, just under the card. The free and video
    // buttons share this place because the card's ShowBtn methods never show both; the gem button
    // sits 1.05 lower, which leaves 0.1 between buttons 0.95 high.
    const float y = -kCard.y * 0.5f - 0.75f;
    item.btnOpenNow =
        reward_kit::AddButton(*item.Root, "BtnOpenNow" + n, "TXT_OPEN_NOW", {0.0f, y}, kCardButton,
                              reward_kit::kGreen, [&item] { item.OnOpenNow(); });
    item.btnWatch =
        event_kit::AddIconButton(*item.Root, "BtnWatch" + n, "icon_ads", "TXT_FREE", {0.0f, y},
                                 kCardButton, reward_kit::kOrange, [&item] { item.OnWatch(); });
    eng::Text* gemCaption = nullptr;
    item.btnGem = event_kit::AddIconButton(
        *item.Root, "BtnGem" + n, "gem", "", {0.0f, y - 1.05f}, kCardButton, reward_kit::kBlue,
        [&item] { item.OnGem(); }, &gemCaption);
    // The caption comes from the same constant that OnGem debits, so the price shown and the price
    // taken agree.
    gemCaption->text = std::to_string(key_prize_cards::kCardGems);
}

}  // namespace

GoldenKeyPrizePanel* GoldenKeyPrizePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "GoldenKeyPrizePanel");
    auto* panel = root->AddComponent<GoldenKeyPrizePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_FIND_KEY", kBoard.y * 0.5f - 0.2f, kBoard.x);
    // The board's half height is 5.3, so the key counter's row lies at 3.8, below the title at
    // 5.1.
    const float y = kBoard.y * 0.5f - 1.5f;
    hud_widgets::AddImage(board, "IconKey", "icon_key", {-0.6f, y}, {0.9f, 0.9f});
    panel->txtKeyNew = reward_kit::AddInk(board, "TxtKeyNew", {0.5f, y}, 0.55f, {1.6f, 0.65f});
    panel->winPrize = hud_widgets::AddNode(board, "WinPrize", {0.0f, 0.0f});
    // The cards hang under the winPrize node, which InitPrize shows when it deals.
    for (int i = 0; i < key_prize_cards::kCards; ++i) AddCard(*panel->winPrize, *panel, i);
    // The caption stays blank here; its label is kept in txtLostIt, which InitPrize fills and
    // ClaimReward changes when the key is found.
    panel->btnLoseIt = reward_kit::AddButton(
        board, "BtnLoseIt", "", {0.0f, -kBoard.y * 0.5f + 0.9f}, {3.6f, 1.1f}, reward_kit::kRed,
        [panel] { panel->OnClose(); }, &panel->txtLostIt);
    return panel;
}

}  // namespace sproutwar
