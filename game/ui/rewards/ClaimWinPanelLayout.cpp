// The stage-won panel's layout: the win gold, the chapter's key bar with its milestone boxes
// and the map at its end, the claim and video buttons.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// The title follows from the height, 9.4 * 0.5 - 0.2 = 4.5; the other rows are fixed.
constexpr eng::Vec2 kBoardSize{9.6f, 9.4f};
constexpr float kBarY = -0.2f;
constexpr float kBarX = -0.75f;
constexpr float kBarWidth = 6.6f;

// Places the map just past the bar's right end: -0.75 + 3.3 + 1.05 = 3.6. It follows the bar when
// that is moved or widened, so check it against the board's half width of 4.8.
void BuildKeyBar(eng::Node& board, ClaimWinPanel& panel) {
    panel.KeyBar.Build(board, {kBarX, kBarY}, kBarWidth);
    panel.ImgMapUnlock =
        hud_widgets::AddImage(board, "ImgMapUnlock", "map_chapter",
                              {kBarX + kBarWidth * 0.5f + 1.05f, kBarY}, {1.3f, 1.3f});
}

}  // namespace

ClaimWinPanel* ClaimWinPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, PanelUIController::kWinLevelName);
    auto* panel = root->AddComponent<ClaimWinPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoardSize, 0.4f);
    reward_kit::AddTitle(board, "TXT_STAGE_CLEARED", kBoardSize.y * 0.5f - 0.2f, kBoardSize.x);

    hud_widgets::AddImage(board, "IconGold", "coin", {-1.9f, 2.9f}, {1.1f, 1.1f});
    panel->TxtGold = hud_widgets::AddLabel(board, "TxtGold", {0.6f, 2.9f}, 0.95f, {3.8f, 1.1f},
                                           eng::TextAlign::Left);
    panel->TxtGold->color = art::palette::kGold;

    // More than decoration: the key routine hides this node and uses its position as the start of
    // the flying key.
    panel->GOKey =
        hud_widgets::AddImage(board, "GOKey", "icon_key", {-1.1f, 1.45f}, {0.8f, 0.8f})->node();
    panel->TxtKey = reward_kit::AddInk(board, "TxtKey", {0.4f, 1.45f}, 0.5f, {2.2f, 0.6f});
    BuildKeyBar(board, *panel);

    // Centred only until SetupData runs: ShowVideoControl moves it to x -2.1 when a video is
    // offered. Beside the video button at 2.1, widths of 3.6 leave a gap of 0.6.
    panel->BtnClaim =
        reward_kit::AddButton(board, "BtnClaim", "TXT_CLAIM", {0.0f, -3.1f}, {3.6f, 1.25f},
                              reward_kit::kGreen, [panel] { panel->OnClaimBtn(); });
    // The caption is stored in TxtWatch because ShowVideoControl rewrites it with the current
    // multiplier on each setup.
    panel->BtnWatch = reward_kit::AddButton(
        board, "BtnWatch", "", {2.1f, -3.1f}, {3.6f, 1.25f}, reward_kit::kOrange,
        [panel] { panel->OnClaimX2(); }, &panel->TxtWatch);
    panel->TxtWatch->node()->localPosition.x = 0.3f;
    panel->TxtWatch->node()->size.x = 2.6f;
    hud_widgets::AddImage(*panel->BtnWatch->node(), "IconAds", "icon_ads", {-1.3f, 0.05f},
                          {0.6f, 0.5f});
    return panel;
}

}  // namespace sproutwar
