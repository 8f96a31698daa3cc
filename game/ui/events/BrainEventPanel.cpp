/*
 * Shows the saved state of the brain event and leads on to the golden wheel. Opening fills the
 * labels once from the game record, then a routine updates the times every second and closes the
 * panel when the event is over. Both ways to the wheel close this panel first and differ in the
 * flag they pass on. Create builds the widgets from top to bottom and wires the buttons, one of
 * which sells stocked spins through the store.
 */
#include "game/ui/events/BrainEventPanel.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/prizes/BrainMilestones.h"
#include "game/prizes/BrainWheel.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EventPanelKit.h"
#include "game/ui/events/EventPanelText.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoard{9.6f, 11.6f};

// Accepts null, so a panel without one of its optional nodes can still refresh.
void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Refresh has to run before the countdown starts, since the countdown updates the bonus time only
// if Refresh has made the bonus node active.
void BrainEventPanel::OnOpen() {
    PanelUIController::OnOpen();
    Refresh();
    RestartRoutine(countdown_, ICountdown());
}

void BrainEventPanel::Refresh() {
    const GameData& record = dm()->GD;
    // At least 1, because the bar's fill divides by it below.
    const int need = std::max(1, dm()->BrainNeed());
    if (txtProgress) txtProgress->text = std::to_string(record.Brain) + "/" + std::to_string(need);
    // The remainder stops at 0 and the fill at 1, while the progress text shows the raw count.
    // With 30 of 50 brains the panel reads "30/50", 20 more and a fill of 0.6; with 55 it reads
    // "55/50", 0 more and a full bar.
    if (txtDescription)
        txtDescription->text = Language::GetFormat(
            kDescriptionKey, kDescription, {std::to_string(std::max(0, need - record.Brain))});
    if (prgBrain)
        prgBrain->SetFillAmount(std::clamp(static_cast<float>(record.Brain) / need, 0.0f, 1.0f));
    event_text::ShowCycleReward(imgCycle, txtCycleQty, txtCycleLevel, record.BrainCycleRewardType,
                                brain_milestones::CurrentRewardQty(record));
    const bool bonusOn = brain_milestones::BonusRunning(record, DataManager::NowTimestamp());
    Show(bonus, bonusOn);
    // The bonus fields of the record are shown only while the bonus runs. It has no level label,
    // hence the null.
    if (bonusOn) {
        event_text::ShowCycleReward(imgBonus, txtBonusQty, nullptr,
                                    record.BonusBrainCycleRewardType,
                                    record.BonusBrainCycleRewardQty);
    }
    if (txtGoldenMul)
        txtGoldenMul->text =
            "x" + std::to_string(std::max(1, gpr()->Tables().EventConfig.superSpinMul));
    // Shows the size of a pack and, in brackets, the spins in stock. It is written on opening, not
    // by the countdown.
    if (txtStock)
        txtStock->text = "+" + std::to_string(golden_spin::kStockPack) + " " +
                         Language::GetFormat("SPIN", "SPIN") + " (" +
                         std::to_string(record.BrainSpinUse) + ")";
}

// Reads the record anew on every pass, so changes made while the panel is open count from the next
// second.
eng::Routine BrainEventPanel::ICountdown() {
    for (;;) {
        const GameData& record = dm()->GD;
        const double now = DataManager::NowTimestamp();
        const double left = record.EventActivaedTimestamp - now;
        // The event ends for this panel when its time is up, but also when another event type has
        // become active even if time is left.
        if (left <= 0.0 || record.EventActivatedType != EventActivatedType::BrainHunter) {
            OnClose();
            co_return;
        }
        if (txtTimeLeft) txtTimeLeft->text = event_text::HoursMinutesSecondsText(left);
        // The wait is worth showing only if the window's spins are used up, none are in stock and
        // the window still has time to run. Otherwise the label is emptied, which also clears an
        // earlier wait.
        const bool windowShut = record.BrainSpinCount >= golden_spin::kSpinsPerWindow &&
                                record.BrainSpinUse <= 0 &&
                                golden_spin::SecondsLeft(record, now) > 0.0;
        if (txtContinueSpin)
            txtContinueSpin->text =
                windowShut ? event_text::ContinueSpinText(golden_spin::SecondsLeft(record, now))
                           : "";
        // Once the bonus time has run out the node is hidden and this block is skipped; nothing in
        // this loop shows it again, only the next Refresh can.
        if (bonus && bonus->ActiveSelf()) {
            const double bonusLeft = record.BonusBrainTimestamp - now;
            if (bonusLeft <= 0.0)
                Show(bonus, false);
            else if (txtBonusTime)
                txtBonusTime->text = event_text::MinutesSecondsText(bonusLeft);
        }
        co_await eng::WaitReal(1.0);
    }
}

// Also called from inside the countdown, which returns straight afterwards.
void BrainEventPanel::OnClose() {
    StopOneRoutine(countdown_);
    PanelUIController::OnClose();
}

// False asks for a single golden spin, after which the wheel's panel closes by itself. Without a
// wheel this just closes the popup.
void BrainEventPanel::OnOpenGolden() {
    OnClose();
    if (wheel) wheel->OnOpenGolden(false);
}

// True keeps the wheel's panel open after a spin and offers the next one.
void BrainEventPanel::OnOpenGoldenAB() {
    OnClose();
    if (wheel) wheel->OnOpenGolden(true);
}

// Adds no spins itself: the store button's onPurchaseExtra has that task, and adding them here too
// would count the pack twice.
void BrainEventPanel::OnIAP() {
    OnOpenGolden();
}

BrainEventPanel* BrainEventPanel::Create(eng::Node& parent, BrainSpinPanel& wheel) {
    eng::Node* root = reward_kit::AddRoot(parent, "BrainEventPanel");
    auto* panel = root->AddComponent<BrainEventPanel>();
    // Kept as a plain pointer and not owned, so the wheel's panel has to outlive this one.
    panel->wheel = &wheel;
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, 0.3f);
    reward_kit::AddTitle(board, "TXT_BRAIN_HUNTER", kBoard.y * 0.5f - 0.2f, kBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    // A running height for the rows: it starts at 5.8 - 1.6 = 4.2 and is lowered before each
    // further row, to 3.0, 1.9, 1.0, -0.5, -2.1 and -3.05. Changing one step shifts everything
    // below it.
    float y = kBoard.y * 0.5f - 1.6f;
    hud_widgets::AddImage(board, "IconTime", "icon_event", {-1.6f, y}, {0.6f, 0.6f});
    panel->txtTimeLeft = reward_kit::AddInk(board, "TxtTimeLeft", {0.4f, y}, 0.48f, {3.0f, 0.6f});
    y -= 1.2f;
    hud_widgets::AddImage(board, "IconBrain", "icon_brain", {-3.5f, y}, {1.0f, 1.0f});
    panel->prgBrain = event_kit::AddBar(board, "PrgBrain", {-0.5f, y}, 4.6f, 0.56f);
    panel->txtProgress =
        hud_widgets::AddLabel(board, "TxtProgress", {-0.5f, y}, 0.42f, {4.0f, 0.5f});
    panel->imgCycle =
        hud_widgets::AddImage(board, "ImgCycle", "gem", {2.8f, y + 0.1f}, {0.95f, 0.95f});
    panel->txtCycleQty = reward_kit::AddInk(board, "TxtCycleQty", {3.8f, y}, 0.42f, {1.2f, 0.5f});
    panel->txtCycleLevel =
        reward_kit::AddInk(board, "TxtCycleLevel", {2.8f, y - 0.62f}, 0.32f, {1.2f, 0.4f});
    y -= 1.1f;
    panel->txtDescription =
        reward_kit::AddInk(board, "TxtDescription", {0.0f, y}, 0.4f, {8.4f, 0.55f});
    y -= 0.9f;
    // Groups the bonus widgets so that one switch hides them together; their positions count from
    // this node, not from the board.
    panel->bonus = hud_widgets::AddNode(board, "Bonus", {0.0f, y});
    eng::Text* bonusTitle =
        reward_kit::AddInk(*panel->bonus, "TxtBonusTitle", {-2.2f, 0.0f}, 0.38f, {3.0f, 0.5f});
    bonusTitle->node()->AddComponent<LabelLanguages>()->KEY = "EV_BONUS";
    panel->imgBonus =
        hud_widgets::AddImage(*panel->bonus, "ImgBonus", "gem", {0.2f, 0.0f}, {0.7f, 0.7f});
    panel->txtBonusQty =
        reward_kit::AddInk(*panel->bonus, "TxtBonusQty", {1.0f, 0.0f}, 0.38f, {0.9f, 0.5f});
    panel->txtBonusTime =
        reward_kit::AddInk(*panel->bonus, "TxtBonusTime", {2.5f, 0.0f}, 0.36f, {1.8f, 0.5f});
    y -= 1.5f;
    hud_widgets::AddImage(board, "GoldenWheel", "brain_wheel", {-2.4f, y}, {2.2f, 2.2f}, 1);
    eng::Text* goldenTitle =
        reward_kit::AddInk(board, "TxtGoldenTitle", {1.2f, y + 0.4f}, 0.42f, {4.6f, 0.55f});
    goldenTitle->node()->AddComponent<LabelLanguages>()->KEY = "EV_GOLDEN_WHEEL";
    panel->txtGoldenMul =
        hud_widgets::AddLabel(board, "TxtGoldenMul", {1.2f, y - 0.4f}, 0.6f, {2.0f, 0.7f});
    panel->txtGoldenMul->color = art::palette::kGold;
    y -= 1.6f;
    panel->txtContinueSpin =
        reward_kit::AddInk(board, "TxtContinueSpin", {0.0f, y}, 0.36f, {8.0f, 0.5f});
    y -= 0.95f;
    reward_kit::AddButton(board, "BtnGoldenSpin", "EV_BTN_GOLDEN_SPIN", {-2.2f, y}, {4.0f, 1.2f},
                          reward_kit::kOrange, [panel] { panel->OnOpenGoldenAB(); });
    IAPBtn* buy =
        store_kit::AddIAPButton(board, "BtnBuySpins", kSpinStockProduct, {2.2f, y}, {4.0f, 1.2f});
    // The spins come with the purchase's grant, saved with it, so they arrive exactly once.
    buy->onPurchaseExtra = [] { dm()->GD.BrainSpinUse += golden_spin::kStockPack; };
    // Moves on to the wheel after the purchase, where a stocked spin can be used.
    buy->onCompleted = [panel] { panel->OnIAP(); };
    panel->txtStock =
        reward_kit::AddInk(board, "TxtStock", {2.2f, y + 0.95f}, 0.34f, {3.6f, 0.45f});
    return panel;
}

}  // namespace sproutwar
