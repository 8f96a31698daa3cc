// The two ladders' layouts: the harvest's three rungs in a column, the seed ladder's rungs in
// a grid, each with its countdown.
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prizes/EndlessLadders.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/EventPanelKit.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

// Sizes here share the units of the positions below, where a board's centre is 0 and its top edge
// is half its height, so kHarvestBoard runs from 6.0 down to -6.0.
constexpr eng::Vec2 kHarvestBoard{9.8f, 12.0f};
constexpr eng::Vec2 kRung{8.8f, 2.5f};
constexpr eng::Vec2 kSeedBoard{9.8f, 12.0f};
constexpr eng::Vec2 kSeedCell{2.7f, 2.9f};
// The grid subtracts 1.0 from the column index, which centres exactly three columns, so another
// count here needs that offset changed too.
constexpr int kSeedColumns = 3;

}  // namespace

// Builds the node tree and wires the taps. The widget pointers are stored in the panel, a
// component of the root that these nodes hang under, and the callbacks capture the panel as a
// plain pointer.
EndlessHarvestPanel* EndlessHarvestPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "EndlessHarvestPanel");
    auto* panel = root->AddComponent<EndlessHarvestPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kHarvestBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_ENDLESS_HARVEST", kHarvestBoard.y * 0.5f - 0.2f,
                         kHarvestBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    const float top = kHarvestBoard.y * 0.5f - 1.5f;
    panel->txtTimeleft =
        reward_kit::AddInk(board, "TxtTimeleft", {0.0f, top}, 0.44f, {7.0f, 0.55f});
    // The count comes from endlessHarvestItems, which must already hold its items once the
    // component exists, since nothing here resizes it.
    for (int i = 0; i < static_cast<int>(panel->endlessHarvestItems.size()); ++i) {
        EndlessHarvestItem& item = panel->endlessHarvestItems[static_cast<size_t>(i)];
        const std::string n = std::to_string(i);
        // top is 6.0 - 1.5 = 4.5, so the rungs sit at y 2.5, -0.25 and -3.0. The step of 2.75 is
        // the rung height of 2.5 plus a gap of 0.25.
        item.frame = hud_widgets::AddImage(board, "Rung" + n, "ladder_rung",
                                           {0.0f, top - 2.0f - 2.75f * i}, kRung);
        item.Root = item.frame->node();
        item.icon =
            hud_widgets::AddImage(*item.Root, "Icon", "icon_chest", {-3.4f, 0.0f}, {1.6f, 1.6f});
        item.txtTitle =
            reward_kit::AddInk(*item.Root, "TxtTitle", {-0.6f, 0.6f}, 0.46f, {3.6f, 0.55f});
        item.txtGem = reward_kit::AddInk(*item.Root, "TxtGem", {-0.6f, -0.05f}, 0.4f, {3.6f, 0.5f});
        item.txtBooster =
            reward_kit::AddInk(*item.Root, "TxtBooster", {-0.6f, -0.65f}, 0.4f, {3.6f, 0.5f});
        // The index is captured by value, so each button keeps its own rung after the loop ends.
        // The caption starts empty and its label is handed out through txtAction.
        item.btnAction = reward_kit::AddButton(
            *item.Root, "BtnRung" + n, "", {2.9f, 0.0f}, {2.4f, 1.1f}, reward_kit::kGreen,
            [panel, i] { panel->OnAction(i); }, &item.txtAction);
        // Takes the same place and size as btnAction, so the two would cover each other if both
        // were shown.
        item.btnBuy =
            store_kit::AddIAPButton(*item.Root, "BtnBuy" + n, "", {2.9f, 0.0f}, {2.4f, 1.1f});
        item.btnBuy->onPurchaseExtra = [panel, i] { panel->OnPackBought(i); };
        // A purchase can complete after the panel has closed; the IsOpen test then skips the
        // refresh.
        item.btnBuy->onCompleted = [panel] {
            if (panel->IsOpen) panel->Init();
        };
        item.lockAnim =
            hud_widgets::AddImage(*item.Root, "Lock", "icon_lock", {2.9f, 0.85f}, {0.7f, 0.7f})
                ->node();
    }
    panel->txtCombackTmr = reward_kit::AddInk(
        board, "TxtCombackTmr", {0.0f, -kHarvestBoard.y * 0.5f + 0.7f}, 0.4f, {8.0f, 0.55f});
    return panel;
}

// Builds one cell for each entry of SeedRungs(). EndlessSeedItem::Init later sets the icon, amount
// and state, so the "gem" picture given below is only a start value.
EndlessSeedPanel* EndlessSeedPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "EndlessSeedPanel");
    auto* panel = root->AddComponent<EndlessSeedPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kSeedBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_ENDLESS_SEED", kSeedBoard.y * 0.5f - 0.2f, kSeedBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    const float top = kSeedBoard.y * 0.5f - 1.5f;
    panel->txtTimeleft =
        reward_kit::AddInk(board, "TxtTimeleft", {0.0f, top}, 0.44f, {7.0f, 0.55f});
    eng::Node* grid = hud_widgets::AddNode(board, "Rungs", {0.0f, top - 2.1f});
    // The border has the same parent as the cells, so EndlessSeedPanel::Init can copy a cell's
    // localPosition onto it unchanged. It is 0.25 larger than a cell in both directions, a rim of
    // 0.125 on each side.
    eng::Image* border = hud_widgets::AddImage(*grid, "Border", "", {0.0f, 0.0f},
                                               {kSeedCell.x + 0.25f, kSeedCell.y + 0.25f});
    border->color = eng::Color{255, 210, 60, 255};
    border->cornerRadius = 0.35f;
    panel->border = border->node();
    const auto& rungs = endless_ladders::SeedRungs();
    // Sized before the loop, so the references taken below stay valid while the cells are filled
    // in.
    panel->endlessSeedItems.resize(rungs.size());
    for (int i = 0; i < static_cast<int>(rungs.size()); ++i) {
        EndlessSeedItem& item = panel->endlessSeedItems[static_cast<size_t>(i)];
        // EndlessSeedItem::Init finds its rung and its state through this id, so it must match the
        // index in SeedRungs().
        item.id = i;
        const std::string n = std::to_string(i);
        // Steps are 3.0 across and 3.2 down. Rung 4 is in column 1 and row 1, which gives x = (1 -
        // 1) * 3.0 = 0 and y = -3.2.
        const eng::Vec2 at{(static_cast<float>(i % kSeedColumns) - 1.0f) * (kSeedCell.x + 0.3f),
                           -static_cast<float>(i / kSeedColumns) * (kSeedCell.y + 0.3f)};
        eng::Image* cell = hud_widgets::AddImage(*grid, "Seed" + n, "ladder_rung", at, kSeedCell);
        item.Root = cell->node();
        item.icon = hud_widgets::AddImage(*item.Root, "Icon", "gem", {0.0f, 0.65f}, {1.1f, 1.1f});
        item.txtQty = reward_kit::AddInk(*item.Root, "TxtQty", {0.0f, -0.2f}, 0.42f, {2.4f, 0.5f});
        const bool free = rungs[static_cast<size_t>(i)].isFree;
        // isFree fixes the button's look at build time. Both kinds call OnClaim, which tests
        // isFree again to decide whether a video comes first.
        item.btn = free ? reward_kit::AddButton(*item.Root, "BtnSeed" + n, "TXT_FREE",
                                                {0.0f, -0.95f}, {2.3f, 0.8f}, reward_kit::kGreen,
                                                [panel, i] { panel->OnClaim(i); })
                        : event_kit::AddIconButton(
                              *item.Root, "BtnSeed" + n, "icon_ads", "TXT_FREE", {0.0f, -0.95f},
                              {2.3f, 0.8f}, reward_kit::kOrange, [panel, i] { panel->OnClaim(i); });
        item.lockAnim =
            hud_widgets::AddImage(*item.Root, "Lock", "icon_lock", {0.9f, 1.1f}, {0.6f, 0.6f})
                ->node();
        // The check mark takes the button's place; the item's Init shows the mark for rungs
        // already taken and the button for the rest.
        eng::Text* done =
            hud_widgets::AddLabel(*item.Root, "Done", {0.0f, -0.95f}, 0.6f, {2.0f, 0.7f});
        done->text = "\u2714";
        done->color = eng::Color{90, 170, 60, 255};
        item.done = done->node();
    }
    return panel;
}

}  // namespace sproutwar
