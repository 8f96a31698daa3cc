// The layouts of the smaller reward panels: the reward box, the offline reward, the money
// tree, the free-gem double and the chapter-unlock celebration with its clouds.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/progression/SettlementRules.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/DoubleGemPanel.h"
#include "game/ui/rewards/MoneyTreePanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/rewards/UnlockChapterPanel.h"

namespace sproutwar {

namespace {

// Each board size is used twice: for the board itself and for its title, set 0.2 below the top
// edge. For this one that is 8.0 * 0.5 - 0.2 = 3.8.
constexpr eng::Vec2 kRewardBoard{8.6f, 8.0f};
constexpr eng::Vec2 kOfflineBoard{9.4f, 8.6f};
constexpr eng::Vec2 kMoneyTreeBoard{9.4f, 7.0f};
constexpr eng::Vec2 kDoubleGemBoard{8.6f, 7.0f};
constexpr int kCloudsSortLayer = 45;  // over the lane and the HUD, under the panels

}  // namespace

// Builds the tree from root to board to widgets and stores in the panel only what it changes
// later. The title has an empty key, so its text has to come from the panel.
RewardPanel* RewardPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "RewardPanel");
    auto* panel = root->AddComponent<RewardPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kRewardBoard, 0.4f);
    panel->TxtTitle = reward_kit::AddTitle(board, "", kRewardBoard.y * 0.5f - 0.2f, kRewardBoard.x);
    // Row names and icons are paired by index, and the same index picks the entry in `RowTexts`
    // and `Rows`. Reordering one table alone would put an amount beside the wrong icon.
    static constexpr const char* kRowNames[kRows] = {"GOAB", "GOFG",  "GOAM",
                                                     "GODR", "GOGem", "GOSD"};
    static constexpr const char* kRowIcons[kRows] = {
        "icon_angry", "icon_fastgen", "icon_automerge", "icon_doublerich", "gem", "icon_slowdown"};
    for (int i = 0; i < kRows; ++i) {
        // All the rows are created at the same point, the board's centre; the loop does no
        // spacing.
        panel->RowTexts[i] =
            reward_kit::AddAmountRow(board, kRowNames[i], kRowIcons[i], {0.0f, 0.0f}, 0.6f);
        // The amounts stand on the cream board, so they take the ink colour, and a zero alpha
        // switches the outline off.
        panel->RowTexts[i]->color = art::palette::kInk;
        panel->RowTexts[i]->outline = {0, 0, 0, 0};
        // AddAmountRow returns only the label, so the node of the whole row is reached as the
        // label's parent.
        panel->Rows[i] = panel->RowTexts[i]->node()->Parent();
    }
    panel->BtnClaim =
        reward_kit::AddButton(board, "BtnClaim", "TXT_CLAIM", {0.0f, -2.8f}, {3.4f, 1.2f},
                              reward_kit::kGreen, [panel] { panel->OnClaim(); });
    return panel;
}

// The gold label and both multiplier captions are kept in the panel, which sets their texts. The
// title and description follow language keys, so no pointer to them is kept.
OfflineRewardPanel* OfflineRewardPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "OfflineRewardPanel");
    auto* panel = root->AddComponent<OfflineRewardPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kOfflineBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_OFFLINE_REWARD", kOfflineBoard.y * 0.5f - 0.2f,
                         kOfflineBoard.x);
    reward_kit::AddInk(board, "TxtDescription", {0.0f, 2.5f}, 0.42f, {8.2f, 1.0f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_OFFLINE_DES";
    hud_widgets::AddImage(board, "IconGold", "coin", {-1.9f, 1.1f}, {1.1f, 1.1f});
    panel->TxtGold = hud_widgets::AddLabel(board, "TxtGold", {0.6f, 1.1f}, 0.95f, {3.8f, 1.1f},
                                           eng::TextAlign::Left);
    panel->TxtGold->color = art::palette::kGold;

    // The empty key leaves the caption without a language text, and the last argument stores it in
    // `TxtX2` for the panel to write.
    panel->BtnX2 = reward_kit::AddButton(
        board, "BtnX2", "", {-2.2f, -0.9f}, {3.8f, 1.2f}, reward_kit::kOrange,
        [panel] { panel->OnX2(); }, &panel->TxtX2);
    // The caption moves right and narrows to clear the video icon. With positions as centres, the
    // icon covers -1.6 to -1.0 and the caption -0.95 to 1.65, inside a button that reaches 1.9
    // each way.
    panel->TxtX2->node()->localPosition.x = 0.35f;
    panel->TxtX2->node()->size.x = 2.6f;
    hud_widgets::AddImage(*panel->BtnX2->node(), "IconAds", "icon_ads", {-1.3f, 0.05f},
                          {0.6f, 0.5f});
    panel->BtnX3 = reward_kit::AddButton(
        board, "BtnX3", "", {2.2f, -0.9f}, {3.8f, 1.2f}, reward_kit::kBlue,
        [panel] { panel->OnX3(); }, &panel->TxtX3);
    // This button holds three things side by side: the gem from -1.7 to -1.2, the price from -1.2
    // to -0.7 and the caption from -0.6 to 1.6. Widening one means moving the others.
    panel->TxtX3->node()->localPosition.x = 0.5f;
    panel->TxtX3->node()->size.x = 2.2f;
    hud_widgets::AddImage(*panel->BtnX3->node(), "IconGem", "gem", {-1.45f, 0.05f}, {0.5f, 0.5f});
    // The price is written once, at build time, from the settlement rules' constant, so a change
    // there needs no edit here.
    hud_widgets::AddLabel(*panel->BtnX3->node(), "TxtPrice", {-0.95f, 0.0f}, 0.4f, {0.5f, 0.5f})
        ->text = std::to_string(settlement_rules::kOfflineGemPrice);
    panel->BtnClaim =
        reward_kit::AddButton(board, "BtnClaim", "TXT_CLAIM", {0.0f, -2.6f}, {3.4f, 1.1f},
                              reward_kit::kGreen, [panel] { panel->OnClaimBtn(); });
    return panel;
}

// Only the coin amount and the two video buttons are kept in the panel; the other widgets get
// their final content here.
MoneyTreePanel* MoneyTreePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "MoneyTreePanel");
    auto* panel = root->AddComponent<MoneyTreePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kMoneyTreeBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_MONEY_TREE", kMoneyTreeBoard.y * 0.5f - 0.2f,
                         kMoneyTreeBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    reward_kit::AddInk(board, "TxtDescription", {0.0f, 2.0f}, 0.42f, {8.0f, 1.0f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_MONEY_TREE_DES";
    hud_widgets::AddImage(board, "IconGold", "coin", {-1.9f, 0.6f}, {1.0f, 1.0f});
    panel->TxtCoin = hud_widgets::AddLabel(board, "TxtCoin", {0.6f, 0.6f}, 0.85f, {3.8f, 1.0f},
                                           eng::TextAlign::Left);
    panel->TxtCoin->color = art::palette::kGold;
    // A local is enough for this caption: its text follows the language key, and the pointer
    // serves only to shift it beside the video icon.
    eng::Text* goldCaption = nullptr;
    panel->BtnWatchGold = reward_kit::AddButton(
        board, "BtnWatchGold", "TXT_FREE", {-2.1f, -1.4f}, {3.6f, 1.2f}, reward_kit::kOrange,
        [panel] { panel->OnWatchGold(); }, &goldCaption);
    goldCaption->node()->localPosition.x = 0.35f;
    goldCaption->node()->size.x = 2.4f;
    hud_widgets::AddImage(*panel->BtnWatchGold->node(), "IconAds", "icon_ads", {-1.25f, 0.05f},
                          {0.6f, 0.5f});
    eng::Text* gemCaption = nullptr;
    panel->BtnWatchGem = reward_kit::AddButton(
        board, "BtnWatchGem", "", {2.1f, -1.4f}, {3.6f, 1.2f}, reward_kit::kBlue,
        [panel] { panel->OnWatchGem(); }, &gemCaption);
    // The gem count comes from the panel's own constant and is not translated. The caption stays
    // centred because it has an icon on either side, the video at -1.25 and the gem at 1.0.
    gemCaption->text = "+" + std::to_string(MoneyTreePanel::kGems);
    hud_widgets::AddImage(*panel->BtnWatchGem->node(), "IconAds", "icon_ads", {-1.25f, 0.05f},
                          {0.6f, 0.5f});
    hud_widgets::AddImage(*panel->BtnWatchGem->node(), "IconGem", "gem", {1.0f, 0.05f},
                          {0.55f, 0.55f});
    return panel;
}

// Offers two ways on from one gem amount, a plain claim and a doubling video, with a close button
// besides. `TxtGem` is filled by the panel when it is set up with a number of gems.
DoubleGemPanel* DoubleGemPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "DoubleGemPanel");
    auto* panel = root->AddComponent<DoubleGemPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kDoubleGemBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_FREE_GEMS", kDoubleGemBoard.y * 0.5f - 0.2f,
                         kDoubleGemBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    reward_kit::AddInk(board, "TxtDescription", {0.0f, 1.9f}, 0.42f, {7.6f, 1.0f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_DOUBLE_GEM_DES";
    hud_widgets::AddImage(board, "IconGem", "gem", {-1.2f, 0.5f}, {1.1f, 1.1f});
    panel->TxtGem = hud_widgets::AddLabel(board, "TxtGem", {0.9f, 0.5f}, 0.9f, {2.6f, 1.0f},
                                          eng::TextAlign::Left);
    panel->TxtGem->color = art::palette::kBlue;
    panel->BtnClaim = reward_kit::AddButton(
        board, "BtnClaim", "TXT_CLAIM", {-2.0f, -1.6f}, {3.4f, 1.2f}, reward_kit::kGreen,
        [panel] { panel->OnClaim(); }, nullptr);
    eng::Text* watchCaption = nullptr;
    panel->BtnWatch = reward_kit::AddButton(
        board, "BtnWatch", "", {2.0f, -1.6f}, {3.4f, 1.2f}, reward_kit::kOrange,
        [panel] { panel->OnWatch(); }, &watchCaption);
    // The multiplier reads the same in every language, so it is set directly and the button gets
    // an empty key.
    watchCaption->text = "x2";
    watchCaption->node()->localPosition.x = 0.35f;
    hud_widgets::AddImage(*panel->BtnWatch->node(), "IconAds", "icon_ads", {-1.1f, 0.05f},
                          {0.6f, 0.5f});
    return panel;
}

// The root is a plain child instead of a kit root, so that the clouds and the board can be shown
// and hidden separately beneath it. The sequence runs on this root's component, and a panel's
// routine ends when the panel hides, so hide the two children and leave the root active.
UnlockChapterPanel* UnlockChapterPanel::Create(eng::Node& parent) {
    eng::Node* root = parent.CreateChild("UnlockChapterPanel");
    auto* panel = root->AddComponent<UnlockChapterPanel>();

    eng::Image* clouds =
        hud_widgets::AddImage(*root, "Clouds", "clouds", {0.0f, 0.0f}, {10.8f, 19.2f});
    // While shown, the clouds catch touches, so nothing beneath them can be pressed during the
    // chapter change.
    clouds->raycastTarget = true;
    panel->Clouds = clouds->node();
    // `sortLayer` is meant to place the clouds apart from their parent's drawing order, which is
    // why the override is switched on with it.
    panel->Clouds->overrideSorting = true;
    panel->Clouds->sortLayer = kCloudsSortLayer;
    panel->Clouds->SetActive(false);

    // The kit root is nested here to give the celebration its dim. There is no AddBoard call, so
    // the title's height and width below are plain numbers.
    eng::Node* board = reward_kit::AddRoot(*root, "Board");
    board->SetActive(false);
    panel->Board = board;
    reward_kit::AddTitle(*board, "TXT_NEW_CHAPTER", 4.2f, 9.0f);
    // Sparkles and picture share a centre, and the sparkles are larger, 8 by 6 against 5 by 5, so
    // they show around the picture. The node is kept because the sequence switches it on late.
    panel->PSEffect =
        hud_widgets::AddImage(*board, "PSEffect", "sparkles", {0.0f, 0.6f}, {8.0f, 6.0f})->node();
    panel->ImgMapUnlock =
        hud_widgets::AddImage(*board, "ImgMapUnlock", "map_chapter", {0.0f, 0.6f}, {5.0f, 5.0f});
    eng::Image* nameBack =
        hud_widgets::AddImage(*board, "NameBack", "hud_pill", {0.0f, -2.6f}, {9.8f, 1.2f});
    // The name is a child of its pill and moves with it; 9.0 within 9.8 leaves a margin of 0.4 at
    // each end.
    panel->TxtChapter =
        hud_widgets::AddLabel(*nameBack->node(), "TxtChapter", {0.0f, 0.0f}, 0.7f, {9.0f, 0.9f});
    panel->TxtChapter->color = art::palette::kStarGold;
    return panel;
}

}  // namespace sproutwar
