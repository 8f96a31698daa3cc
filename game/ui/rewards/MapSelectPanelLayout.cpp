// The map-select panel's layout: the list of chapter maps with its arrows, the chosen
// chapter's name and key bar, the play and close buttons.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/monetisation/OrvoAdsIcon.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/MapSelectPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoardSize{10.0f, 12.4f};
constexpr float kListY = 2.7f;
constexpr eng::Vec2 kMapSize{3.0f, 3.0f};
constexpr float kBarY = -1.6f;
constexpr float kBarWidth = 6.4f;

// Builds maxChapter + 1 items, six for a maxChapter of 5, the last being the one SetupKeyProgress
// treats as still to come. Items are pushed in index order, so an item's place in Maps equals its
// Index, which the scrolling code relies on.
void BuildItems(eng::Node& board, MapSelectPanel& panel) {
    eng::Node* list = hud_widgets::AddNode(board, "MapList", {0.0f, kListY});
    panel.Content = hud_widgets::AddNode(*list, "Content", {0.0f, 0.0f});
    for (int i = 0; i <= panel.maxChapter; ++i) {
        MapItem item;
        item.Index = i;
        // CentreOn is given multiples of the same spacing, so the two must use one constant for a
        // chosen map to land in the middle.
        const eng::Vec2 at{MapSelectPanel::kItemSpacing * static_cast<float>(i), 0.0f};
        // The index is captured by value because each button needs its own, while the panel is
        // captured by reference and must outlive the button.
        ScaleButton* button =
            hud_widgets::AddButton(*panel.Content, "Map" + std::to_string(i), "", 0, "", at,
                                   kMapSize, [&panel, i] { panel.OnSelectMap(i); });
        item.Rect = button->node();
        // SetOpacityScale looks this component up on the item and skips the fade when it is
        // absent.
        item.Rect->AddComponent<eng::OpacityGroup>();
        item.Star =
            hud_widgets::AddImage(*item.Rect, "Star", "sparkles", {0.0f, 0.0f}, {3.6f, 3.6f})
                ->node();
        item.sprOn =
            hud_widgets::AddImage(*item.Rect, "sprOn", "map_chapter", {0.0f, 0.0f}, kMapSize, i);
        // Each locked map uses the picture variant numbered maxChapter, while sprOn uses the
        // item's own index.
        item.sprOff = hud_widgets::AddImage(*item.Rect, "sprOff", "map_chapter", {0.0f, 0.0f},
                                            kMapSize, panel.maxChapter);
        item.GOLock =
            hud_widgets::AddImage(*item.Rect, "GOLock", "icon_lock", {0.0f, -0.2f}, {1.1f, 1.1f})
                ->node();
        panel.Maps.push_back(item);
    }
    // An empty key still gives the button a child named "Text", which is found here to set the
    // arrow. At either end the arrow asks for an index outside the list, and ScrollToIndex clamps
    // it.
    reward_kit::AddButton(board, "BtnPrev", "", {-4.45f, kListY}, {0.9f, 1.2f}, reward_kit::kBlue,
                          [&panel] { panel.ScrollToIndex(panel.CurrentMapIndex - 1); })
        ->node()
        ->Find("Text")
        ->GetComponent<eng::Text>()
        ->text = "<";
    reward_kit::AddButton(board, "BtnNext", "", {4.45f, kListY}, {0.9f, 1.2f}, reward_kit::kBlue,
                          [&panel] { panel.ScrollToIndex(panel.CurrentMapIndex + 1); })
        ->node()
        ->Find("Text")
        ->GetComponent<eng::Text>()
        ->text = ">";
}

// Everything here hangs under one node, so SetupKeyProgress can hide the key count, bar and
// picture together.
void BuildKeyProgress(eng::Node& board, MapSelectPanel& panel) {
    using hud_widgets::AddImage;
    eng::Node* progress = hud_widgets::AddNode(board, "GOKeyProgress", {0.0f, 0.0f});
    panel.GOKeyProgress = progress;
    AddImage(*progress, "IconKey", "icon_key", {-1.1f, kBarY + 1.2f}, {0.8f, 0.8f});
    panel.TxtKey =
        reward_kit::AddInk(*progress, "TxtKey", {0.4f, kBarY + 1.2f}, 0.5f, {2.2f, 0.6f});
    const float barX = -0.6f;
    panel.KeyBar.Build(*progress, {barX, kBarY}, kBarWidth);
    // The bar spans -3.8 to 2.6, so the picture's centre falls at -0.6 + 3.2 + 1.05 = 3.65. Its
    // left edge is then at 3.0, leaving a gap of 0.4 after the bar.
    panel.ImgMapToUnlock = AddImage(*progress, "ImgMapToUnlock", "map_chapter",
                                    {barX + kBarWidth * 0.5f + 1.05f, kBarY}, {1.3f, 1.3f});
}

}  // namespace

// The panel component is added before the board because AddBoard stores the board's animator in
// it. The root comes back from AddRoot inactive, so nothing shows until the panel is opened.
MapSelectPanel* MapSelectPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "MapSelectPanel");
    auto* panel = root->AddComponent<MapSelectPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoardSize, 0.3f);
    reward_kit::AddTitle(board, "TXT_MAP", kBoardSize.y * 0.5f - 0.2f, kBoardSize.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    BuildItems(board, *panel);
    // The name sits on the board, not under GOKeyProgress, so it can still show the coming-soon
    // text when that node is hidden.
    panel->TxtMapName = reward_kit::AddInk(board, "TxtMapName", {0.0f, 0.55f}, 0.6f, {9.0f, 0.75f});
    BuildKeyProgress(board, *panel);
    panel->GObtnGo = reward_kit::AddButton(board, "BtnGo", "TXT_PLAY", {0.0f, -4.4f}, {3.4f, 1.2f},
                                           reward_kit::kGreen, [panel] { panel->OnClose(); })
                         ->node();
    // Our other games beside the play button, shown as soon as the map opens: the map
    // stops the game clock, so a wait in game time would never end.
    OrvoAdsIcon::Create(board, "HouseAdIcon", {-3.6f, -4.4f}, 1.0f, 0);
    return panel;
}

}  // namespace sproutwar
