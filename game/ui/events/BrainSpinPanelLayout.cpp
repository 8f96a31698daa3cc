// The brain wheel's layout: the brain counter and the step's reward over the two wheels, the
// pointer, and the spin choices under them.
#include <cmath>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/BrainSpinEvent.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EventPanelKit.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// The board's origin is its centre: BuildProgress and Create find the top edge as half the height,
// 7.2, and place rows down from there. Changing the height moves the title and progress rows but
// not the wheels or buttons, whose heights are fixed numbers.
constexpr eng::Vec2 kBoard{9.8f, 14.4f};
constexpr float kWheelY = 0.4f;
constexpr float kWheelSize = 7.2f;
constexpr float kSlotRadius = 2.35f;
constexpr float kButtonsY = -4.55f;
constexpr eng::Vec2 kWideButton{4.2f, 1.25f};
// Two of these sit side by side at x -2.1 and 2.1. The right one spans 0.15 to 4.05, which leaves
// a gap of 0.3 between the pair and keeps both inside the board's half width of 4.9.
constexpr eng::Vec2 kHalfButton{3.9f, 1.25f};

// Builds one wheel and writes its nodes into the panel's own item array. Only Root, icon and
// txtQty are filled; each item's parent and reward stay null until the panel sets them.
BrainSpinEvent* AddWheel(eng::Node& board, const std::string& name, int variant,
                         std::array<BrainRewardItem, kBrainWheelSlots>& items) {
    eng::Image* wheel = hud_widgets::AddImage(board, name, "brain_wheel", {0.0f, kWheelY},
                                              {kWheelSize, kWheelSize}, variant);
    for (int i = 0; i < kBrainWheelSlots; ++i) {
        // Slot 0 lies at 90 degrees, slot 1 at 162 and slot 2 at 234. The step of 72 is a fifth of
        // a full turn, so it has to change together with kBrainWheelSlots if the slot count
        // changes.
        const eng::Vec2 at = art::Direction(90.0f + 72.0f * static_cast<float>(i)) * kSlotRadius;
        BrainRewardItem& item = items[static_cast<size_t>(i)];
        // The slot is a child of the wheel's node, so it travels with the wheel, and its position
        // is measured from the wheel's centre rather than the board's.
        item.Root = hud_widgets::AddNode(*wheel->node(), "Slot" + std::to_string(i), at);
        item.icon =
            hud_widgets::AddImage(*item.Root, "Icon", "icon_brain", {0.0f, 0.35f}, {1.05f, 1.05f});
        item.txtQty =
            hud_widgets::AddLabel(*item.Root, "TxtQty", {0.0f, -0.45f}, 0.5f, {2.0f, 0.6f});
    }
    auto* spin = wheel->node()->AddComponent<BrainSpinEvent>();
    // Pushed in slot order, so entry i of upright is the Root of items[i].
    for (BrainRewardItem& item : items) spin->upright.push_back(item.Root);
    return spin;
}

void BuildProgress(eng::Node& board, BrainSpinPanel& panel) {
    // 14.4 * 0.5 - 1.75 puts the counter row at 5.45. The bonus row hangs 1.05 lower at 4.40, so
    // its 0.7 high icon ends at 4.05, just above the wheel's top edge at 0.4 + 3.6 = 4.0.
    const float y = kBoard.y * 0.5f - 1.75f;
    hud_widgets::AddImage(board, "IconBrain", "icon_brain", {-3.6f, y}, {1.0f, 1.0f});
    panel.prgBrain = event_kit::AddBar(board, "PrgBrain", {-0.6f, y}, 4.6f, 0.56f);
    panel.txtBrain = hud_widgets::AddLabel(board, "TxtBrain", {-0.6f, y}, 0.42f, {4.0f, 0.5f});
    panel.imgCycle =
        hud_widgets::AddImage(board, "ImgCycle", "gem", {2.75f, y + 0.1f}, {0.95f, 0.95f});
    panel.txtCycleQty = reward_kit::AddInk(board, "TxtCycleQty", {3.75f, y}, 0.42f, {1.2f, 0.5f});
    panel.txtCycleLevel =
        reward_kit::AddInk(board, "TxtCycleLevel", {2.75f, y - 0.62f}, 0.32f, {1.2f, 0.4f});
    panel.bonus = hud_widgets::AddNode(board, "Bonus", {1.2f, y - 1.05f});
    // The title takes its wording from its KEY, so the panel keeps no pointer to it, unlike the
    // quantity and time beside it.
    reward_kit::AddInk(*panel.bonus, "TxtBonusTitle", {-1.2f, 0.0f}, 0.36f, {2.2f, 0.45f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "EV_BONUS";
    panel.imgBonus =
        hud_widgets::AddImage(*panel.bonus, "ImgBonus", "gem", {0.3f, 0.0f}, {0.7f, 0.7f});
    panel.txtBonusQty =
        reward_kit::AddInk(*panel.bonus, "TxtBonusQty", {1.1f, 0.0f}, 0.36f, {0.9f, 0.45f});
    panel.txtBonusTime =
        reward_kit::AddInk(*panel.bonus, "TxtBonusTime", {2.4f, 0.0f}, 0.34f, {1.6f, 0.45f});
}

// The five groups free, notFree, use, goldenUse and goldenReset are all built at the same spot and
// none is hidden here, so the panel has to show one at a time. The handlers capture the panel
// object itself, not this function's parameter, so they stay valid after the return for as long as
// the panel lives.
void BuildButtons(eng::Node& board, BrainSpinPanel& panel) {
    using event_kit::AddIconButton;
    const eng::Vec2 at{0.0f, kButtonsY};
    panel.free = hud_widgets::AddNode(board, "Free", at);
    reward_kit::AddButton(*panel.free, "BtnSpinFree", "TXT_SPIN_FREE", {0.0f, 0.0f}, kWideButton,
                          reward_kit::kGreen, [&panel] { panel.OnSpinFree(); });

    panel.notFree = hud_widgets::AddNode(board, "NotFree", at);
    // AddIconButton hands back the caption through this pointer. A local is enough because the
    // price is a constant written once below; captions that change later go into panel fields,
    // such as txtUse.
    eng::Text* gemCaption = nullptr;
    AddIconButton(
        *panel.notFree, "BtnSpinGem", "gem", "", {-2.1f, 0.0f}, kHalfButton, reward_kit::kBlue,
        [&panel] { panel.OnSpinGem(); }, &gemCaption);
    gemCaption->text = std::to_string(golden_spin::kSpinGems);
    AddIconButton(*panel.notFree, "BtnSpinWatch", "icon_ads", "TXT_FREE", {2.1f, 0.0f}, kHalfButton,
                  reward_kit::kOrange, [&panel] { panel.OnSpinWatch(); });

    panel.use = hud_widgets::AddNode(board, "Use", at);
    AddIconButton(
        *panel.use, "BtnSpinUse", "icon_brain", "", {0.0f, 0.0f}, kWideButton, reward_kit::kPurple,
        [&panel] { panel.OnSpinUse(); }, &panel.txtUse);

    panel.goldenUse = hud_widgets::AddNode(board, "GoldenUse", at);
    eng::Text* goldenGem = nullptr;
    AddIconButton(
        *panel.goldenUse, "BtnSpinGoldenGem", "gem", "", {-2.1f, 0.0f}, kHalfButton,
        reward_kit::kBlue, [&panel] { panel.OnSpinGoldenGem(); }, &goldenGem);
    goldenGem->text = std::to_string(golden_spin::kSpinGems);
    AddIconButton(*panel.goldenUse, "BtnSpinGoldenWatch", "icon_ads", "TXT_FREE", {2.1f, 0.0f},
                  kHalfButton, reward_kit::kOrange, [&panel] { panel.OnSpinGoldenWatch(); });
    panel.txtGoldenUse =
        reward_kit::AddInk(*panel.goldenUse, "TxtGoldenUse", {0.0f, 0.95f}, 0.4f, {2.0f, 0.5f});

    panel.goldenReset = hud_widgets::AddNode(board, "GoldenReset", at);
    // Built in the middle, this button spans -1.95 to 1.95, while BtnBuySpins below starts at
    // 0.15. The two would overlap, so this one must be moved left whenever both are shown.
    panel.btnReset = AddIconButton(
        *panel.goldenReset, "BtnResetSpin", "gem", "", {0.0f, 0.0f}, kHalfButton, reward_kit::kBlue,
        [&panel] { panel.OnResetSpinGold(); }, &panel.txtResetPrice);
    panel.txtResetTime =
        reward_kit::AddInk(*panel.goldenReset, "TxtResetTime", {0.0f, 0.95f}, 0.38f, {7.0f, 0.5f});
    eng::Text* iapCaption = nullptr;
    panel.btnIAP = AddIconButton(
        *panel.goldenReset, "BtnBuySpins", "gem", "", {2.1f, 0.0f}, kHalfButton,
        reward_kit::kPurple, [&panel] { panel.OnIAP(); }, &iapCaption);
    // Reads as the price, then the spins gained: a pack of 5 spins for 300 gems would show "300
    // +5".
    iapCaption->text = std::to_string(golden_spin::kStockPackGems) + " +" +
                       std::to_string(golden_spin::kStockPack);

    // A child of the board rather than of a choice group, so switching groups leaves it alone and
    // it has to be shown or hidden by itself. It closes the panel through the same OnClose as the
    // close button.
    panel.btnSkip =
        reward_kit::AddButton(board, "BtnSkip", "TXT_SKIP", {0.0f, kButtonsY - 1.5f}, {3.0f, 1.0f},
                              reward_kit::kRed, [&panel] { panel.OnClose(); });
}

// The text is a child of the backing image, so switching cycleReward on or off shows or hides both
// together.
void BuildCycleRewardFlash(eng::Node& board, BrainSpinPanel& panel) {
    eng::Image* flash =
        hud_widgets::AddImage(board, "CycleReward", "", {0.0f, kWheelY}, {6.4f, 1.6f});
    flash->color = eng::Color{60, 40, 24, 220};
    flash->cornerRadius = 0.4f;
    panel.cycleReward = flash->node();
    panel.txtCyclePaid =
        hud_widgets::AddLabel(*panel.cycleReward, "TxtCyclePaid", {0.0f, 0.0f}, 0.7f, {6.0f, 1.0f});
    panel.txtCyclePaid->color = art::palette::kStarGold;
}

}  // namespace

// Builds the whole panel under a new root and returns it without opening it or filling in any
// prizes. The component is added before the board because AddBoard, the builders and the button
// handlers all need it.
BrainSpinPanel* BrainSpinPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "BrainSpinPanel");
    auto* panel = root->AddComponent<BrainSpinPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, 0.2f);
    reward_kit::AddTitle(board, "TXT_BRAIN_HUNTER", kBoard.y * 0.5f - 0.2f, kBoard.x);
    // The pointer is captured by value because it is a local of this function; a reference to it
    // would dangle once Create returns.
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    BuildProgress(board, *panel);
    panel->normalWheel = AddWheel(board, "Wheel", 0, panel->brainRewardItems);
    // Both wheels share one place and size, so only one should be visible at a time. They differ
    // in image variant and in the item array they fill.
    panel->goldenWheel = AddWheel(board, "GoldenWheel", 1, panel->goldenBrainRewardItems);
    // Attached to the board and not to a wheel, so it stays still while either wheel turns. Its
    // centre is at 0.4 + 3.6 - 0.1 = 3.9, on the rim above slot 0's starting place.
    hud_widgets::AddImage(board, "Pointer", "wheel_pointer",
                          {0.0f, kWheelY + kWheelSize * 0.5f - 0.1f}, {0.9f, 1.0f});
    BuildButtons(board, *panel);
    BuildCycleRewardFlash(board, *panel);
    return panel;
}

}  // namespace sproutwar
