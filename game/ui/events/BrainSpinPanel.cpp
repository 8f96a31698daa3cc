/*
 * Runs the event's prize wheels: a free spin on the normal wheel, then spins on the golden one.
 * Spin draws the prize and writes it to the record before the wheel moves, so the turning is only
 * a show. OnSpinDone, or a close or a new opening during the turn, leads to Settle, which pays
 * once thanks to unsettled_. IAfterSpin then displays what was paid and picks the next step. Here
 * spinFree means that the free spin is behind the player, and openGolden that golden spins follow
 * one another without the panel closing.
 */
#include "game/ui/events/BrainSpinPanel.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/online/TrackingController.h"
#include "game/progression/UnclaimedReward.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/events/BrainSpinEvent.h"
#include "game/ui/events/EventPanelText.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void Show(ScaleButton* button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

std::string StageParam() {
    return "st" + std::to_string(BehaviourCore::dm()->CurrentStage());
}

int SuperSpinMul() {
    return std::max(1, BehaviourCore::gpr()->Tables().EventConfig.superSpinMul);
}

// Takes the setting from the first multiplier row, or 0 when the table is empty. InitGoldenSpin
// offers the gem-priced pack beside the reset only for the value 1.
int BrainAbTest() {
    const auto& multipliers = BehaviourCore::gpr()->Tables().EventConfig.multipliers;
    return multipliers.empty() ? 0 : multipliers.front().abtest;
}

}  // namespace

// ---- BrainRewardItem ----

void BrainRewardItem::SetupData(BrainReward& shared) {
    // Keeps a pointer to the shared prize, not a copy. The same slot on both wheels therefore sees
    // one quantity, and rewards_ must stay in place while the items are used.
    reward = &shared;
    Refresh();
}

// Multiplies the shared quantity itself, so repeated calls add up until SetupWheels makes fresh
// prizes. Spin reads the same object, which keeps the payout equal to the label. With a multiplier
// of 2, a quantity of 5 becomes 10.
void BrainRewardItem::DoubleReward() {
    if (!reward) return;
    reward->qty *= static_cast<float>(SuperSpinMul());
    Refresh();
}

// Used for the golden wheel that follows the free spin, one step above DoubleReward: with a
// multiplier of 2, a quantity of 5 becomes 15.
void BrainRewardItem::TripleReward() {
    if (!reward) return;
    reward->qty *= static_cast<float>(SuperSpinMul() + 1);
    Refresh();
}

// Gold is a multiple of the current drone cost, so the same slot is worth more once that cost has
// risen.
double BrainRewardItem::coinReward() const {
    return reward ? reward->qty * BehaviourCore::dm()->DroneCost() : 0.0;
}

void BrainRewardItem::Refresh() {
    if (!reward) return;
    const bool gold = reward->type == BrainRewardType::gold;
    if (icon) icon->recipe = gold ? "coin" : "icon_brain";
    SetText(txtQty,
            gold ? ToolHelper::FormatDouble(coinReward()) : "x" + std::to_string(reward->qtyInt()));
}

// ---- opening ----

void BrainSpinPanel::OnOpen(bool opengold) {
    // A spin left over from before is paid first, while spinFree, rewardIndex and the old prizes
    // still describe it; the lines below reset them.
    if (unsettled_) Settle();
    StopOneRoutine(afterSpin_);
    PanelUIController::OnOpen();
    // Zero stands for no listener. The check keeps a second opening from adding another one, and
    // OnDestroy removes it.
    if (brainListener_ == 0) brainListener_ = dm()->OnBrainChange.Add([this] { OnBrainChange(); });
    dm()->GD.BrainShowPopup = gpc()->Battle().CurrentWave();
    openGolden = opengold;
    goldenSpun_ = false;
    dm()->BrainNeed();  // a record without a cycle gets one before it is shown
    SetupWheels();
    Show(free, true);
    Show(notFree, false);
    Show(use, false);
    Show(goldenUse, false);
    Show(goldenReset, false);
    Show(btnSkip, false);
    ShowWheel(false);
    spinFree = false;
    RefreshCounter();
    RefreshCycleReward();
    // Runs while spinFree is still false, which leaves the skip button hidden; OnOpenGolden shows
    // it afterwards.
    if (opengold) InitGoldenSpin();
    completeSpin = [this] { OnSpinDone(); };
}

// Skips the free spin: OnOpen resets the panel with fresh prizes, and only then are they
// multiplied and spinFree set. In the other order the reset would undo both.
void BrainSpinPanel::OnOpenGolden(bool opengold) {
    OnOpen(opengold);
    spinFree = true;
    for (BrainRewardItem& item : goldenBrainRewardItems) item.DoubleReward();
    ShowWheel(true);
    Show(btnSkip, true);
    Show(free, false);
    // In golden-only mode InitGoldenSpin has already chosen the buttons, so this one stays hidden.
    Show(notFree, !opengold && dm()->GD.BrainSpinUse == 0);
    Show(use, dm()->GD.BrainSpinUse > 0);
    RefreshUseLabel();
}

void BrainSpinPanel::OnOpen() {
    ReOpen();
}

// Shows the panel again without resetting the round, unlike OnOpen(bool). During a spin, or with
// the free spin still to come, the buttons stay as they were; after the single golden spin just
// the skip button is left.
void BrainSpinPanel::ReOpen() {
    PanelUIController::OnOpen();
    RefreshCounter();
    RefreshCycleReward();
    if (unsettled_ || !spinFree) return;
    if (openGolden)
        InitGoldenSpin();
    else if (goldenSpun_)
        Show(btnSkip, true);
    else
        ShowGoldenChoice();
}

// Makes new prizes at their base quantities, which drops the multiplication of an earlier round.
void BrainSpinPanel::SetupWheels() {
    rewards_ = MakeBrainRewards();
    for (int i = 0; i < kBrainWheelSlots; ++i) {
        brainRewardItems[static_cast<size_t>(i)].parent = this;
        brainRewardItems[static_cast<size_t>(i)].SetupData(rewards_[static_cast<size_t>(i)]);
        goldenBrainRewardItems[static_cast<size_t>(i)].parent = this;
        goldenBrainRewardItems[static_cast<size_t>(i)].SetupData(rewards_[static_cast<size_t>(i)]);
    }
    // Normal prizes show their base amounts; they share the objects the golden slots multiply.
    for (BrainRewardItem& item : brainRewardItems) item.Refresh();
}

void BrainSpinPanel::ShowWheel(bool golden) {
    if (normalWheel) normalWheel->node()->SetActive(!golden);
    if (goldenWheel) goldenWheel->node()->SetActive(golden);
}

// ---- spin buttons ----

void BrainSpinPanel::OnSpinFree() {
    if (unsettled_ || spinFree) return;
    Spin();
}

// Returns true only when the gems are gone, so callers spin on true alone. A low balance opens the
// gem offer, and the use is tracked after the debit has succeeded.
bool BrainSpinPanel::TakeGems(int gems, const char* source) {
    if (dm()->Gem() < gems) {
        UIController::OpenGemOffer();
        return false;
    }
    if (!dm()->GetWallet().Debit(Currency::Gem, gems)) return false;
    trc()->Track("UsingGem", {{"stage", StageParam()}, {"source", source}});
    return true;
}

void BrainSpinPanel::OnSpinGem() {
    // Checked before the payment, because Spin would ignore a call during a running spin and the
    // gems would be lost.
    if (unsettled_ || !spinFree) return;
    if (!TakeGems(golden_spin::kSpinGems, "SuperLuckySpin")) return;
    Spin();
}

void BrainSpinPanel::OnSpinWatch() {
    if (unsettled_ || !spinFree) return;
    // Hidden while the video runs so that no other spin can be started meanwhile; the second
    // callback brings the choice back.
    HideSpinButtons();
    rewarded_video::Show(
        [this] {
            trc()->Track("WatchAd", {{"stage", StageParam()}, {"source", "SuperLuckySpin"}});
            Spin();
        },
        [this] { ShowGoldenChoice(); });
}

void BrainSpinPanel::OnSpinUse() {
    GameData& record = dm()->GD;
    if (unsettled_ || !spinFree || record.BrainSpinUse <= 0) return;
    // Spin saves the record, so the used spin and the drawn prize are stored together.
    --record.BrainSpinUse;
    Spin();
}

void BrainSpinPanel::OnSpinGoldenGem() {
    if (unsettled_ || !spinFree) return;
    // A window whose time is up has to reopen before the check, or its used spins would still
    // block this one.
    golden_spin::ReopenIfDue(dm()->GD, DataManager::NowTimestamp());
    if (!golden_spin::CanSpin(dm()->GD)) return;
    if (!TakeGems(golden_spin::kSpinGems, "SuperLuckySpin")) return;
    OnSpinGoldenUse();
}

void BrainSpinPanel::OnSpinGoldenWatch() {
    if (unsettled_ || !spinFree) return;
    golden_spin::ReopenIfDue(dm()->GD, DataManager::NowTimestamp());
    if (!golden_spin::CanSpin(dm()->GD)) return;
    HideSpinButtons();
    rewarded_video::Show(
        [this] {
            trc()->Track("WatchAd", {{"stage", StageParam()}, {"source", "SuperLuckySpin"}});
            OnSpinGoldenUse();
        },
        [this] { InitGoldenSpin(); });
}

void BrainSpinPanel::OnSpinGoldenUse() {
    // A video watched to its end is paid even when the window closed meanwhile.
    if (!golden_spin::Count(dm()->GD, DataManager::NowTimestamp()))
        eng::Log("Brain wheel: a golden spin was earned after its window closed; it still spins");
    Spin();
}

// If the window has reopened by itself in the meantime, the buttons are refreshed and no gems are
// taken.
void BrainSpinPanel::OnResetSpinGold() {
    GameData& record = dm()->GD;
    const double now = DataManager::NowTimestamp();
    golden_spin::ReopenIfDue(record, now);
    if (golden_spin::CanSpin(record)) {
        InitGoldenSpin();
        return;
    }
    // Charges the price that RefreshWindow last put on the button, not a newly computed one.
    if (!TakeGems(gemReset, "ResetSuperLuckeySpin")) return;
    record.BrainSpinCount = 0;
    InitGoldenSpin();
}

// Buys a pack of stocked spins with gems. It also empties the window's count, and since the stock
// is then above zero, InitGoldenSpin offers the stocked spin next.
void BrainSpinPanel::OnIAP() {
    if (unsettled_) return;
    if (dm()->Gem() < golden_spin::kStockPackGems) {
        UIController::OpenGemOffer();
        return;
    }
    if (!dm()->GetWallet().Debit(Currency::Gem, golden_spin::kStockPackGems)) return;
    GameData& record = dm()->GD;
    record.BrainSpinUse += golden_spin::kStockPack;
    record.BrainSpinCount = 0;
    trc()->Track("BuySuperLuckySpin",
                 {{"stageBuy", "sg" + std::to_string(record.CurrentStage + 1)}});
    dm()->Save(false);
    InitGoldenSpin();
}

// ---- the spin ----

void BrainSpinPanel::Spin() {
    if (unsettled_) return;
    HideSpinButtons();
    // The result is fixed here; the wheel merely receives the index to stop on.
    rewardIndex = DrawBrainSlot(EventRandom());
    const BrainReward& slot = rewards_[static_cast<size_t>(rewardIndex)];
    // Remembers whether this was a golden spin, because Settle changes spinFree after the free
    // one.
    win_ = {slot.type, 0, 0.0, spinFree};
    haveWin_ = true;
    GameData& record = dm()->GD;
    if (slot.type == BrainRewardType::brain) {
        win_.brains = slot.qtyInt();
        // Written at once (shown when the wheel stops), so a game ending mid-spin keeps it.
        record.Brain += win_.brains;
    } else {
        // The amount is worked out at the time of the spin and held in the record. Settle pays
        // this figure even if the drone cost changes while the wheel turns.
        win_.gold = slot.qty * dm()->DroneCost();
        PanelReward held;
        held.gold = win_.gold;
        unclaimed_reward::Hold(record, held);
    }
    // Has to be set before the wheel starts or OnSpinDone is called, as both OnSpinDone and Settle
    // return at once without it.
    unsettled_ = true;
    dm()->Save(false);
    BrainSpinEvent* wheel = spinFree ? goldenWheel : normalWheel;
    // A video's callback can arrive after the panel was closed. There is no turn to watch then, so
    // the prize is settled straight away.
    if (!IsOpen || !wheel) {
        OnSpinDone();
        return;
    }
    wheel->completeAnim = [this] {
        if (completeSpin) completeSpin();
    };
    wheel->Spin(rewardIndex);
}

void BrainSpinPanel::OnSpinDone() {
    if (!unsettled_) return;
    // Settle comes first because it may set goldenSpun_, which tells IAfterSpin to close the
    // panel.
    std::vector<BrainCyclePayout> paid = Settle();
    if (IsOpen) RestartRoutine(afterSpin_, IAfterSpin(std::move(paid), goldenSpun_));
}

// Pays the drawn prize and the milestones it reached, and returns those payouts for display. A
// call without an open spin returns an empty list, so several callers can't pay twice.
std::vector<BrainCyclePayout> BrainSpinPanel::Settle() {
    if (!unsettled_) return {};
    // Cleared before anything is paid: a call that comes back here finds nothing to do, and
    // RefreshCounter stops holding back the new brains.
    unsettled_ = false;
    // Stopping puts the wheel at its final angle, so the slot's position read below is where the
    // gold should fly from.
    if (normalWheel) normalWheel->Stop();
    if (goldenWheel) goldenWheel->Stop();
    eng::Log("ICollectReward");
    const auto& items = spinFree ? goldenBrainRewardItems : brainRewardItems;
    const BrainRewardItem& item = items[static_cast<size_t>(rewardIndex)];
    const eng::Vec2 from = item.Root ? item.Root->WorldPosition() : eng::Vec2{};
    if (win_.type == BrainRewardType::gold) {
        // The hold is lifted as the gold is paid, so the same win does not stay in the record as
        // unclaimed.
        unclaimed_reward::Release(dm()->GD);
        uic()->AddGold(win_.gold, from, true, true, from);
    }
    GameData& record = dm()->GD;
    // Spin has already added the won brains to the record, so they count towards the milestones
    // here.
    const std::vector<BrainCyclePayout> paid =
        brain_milestones::PassMilestones(*dm(), DataManager::NowTimestamp());
    for (const BrainCyclePayout& payout : paid) PayCycleReward(payout);
    dm()->SetBrain(record.Brain);
    uic()->CheckButtons();
    // The golden wheel follows the free spin within this opening, however its show ends.
    if (!spinFree) {
        // Changed only now, since the lines above need the old value to find the slot on the right
        // wheel.
        spinFree = true;
        for (BrainRewardItem& item : goldenBrainRewardItems) item.TripleReward();
    } else if (!openGolden) {
        goldenSpun_ = true;
    }
    // One save after the payouts, the milestones and the new prize state.
    dm()->Save(false);
    return paid;
}

// Adds to what the player already owns: the boost setters take the new total, so 2 in hand and a
// payout of 3 pass 5.
void BrainSpinPanel::PayCycleReward(const BrainCyclePayout& payout) {
    DataManager& data = *dm();
    GameData& r = data.GD;
    const eng::Vec2 from = imgCycle ? imgCycle->node()->WorldPosition() : eng::Vec2{};
    switch (payout.type) {
        case BrainCycleRewardType::plant:
            r.DronePlantBought += payout.qty;
            gpc()->CheckGetDrone();
            break;
        case BrainCycleRewardType::gem:
            uic()->AddGem(payout.qty, from, true);
            break;
        case BrainCycleRewardType::ab:
            data.SetBoostAngry(r.BoostAngry + payout.qty);
            break;
        case BrainCycleRewardType::fg:
            data.SetBoostFastGen(r.BoostFastGen + payout.qty);
            break;
        case BrainCycleRewardType::dr:
            data.SetBoostDoubleRich(r.BoostDoubleRich + payout.qty);
            break;
        case BrainCycleRewardType::am:
            data.SetBoostAutoMerge(r.BoostAutoMerge + payout.qty);
            break;
        case BrainCycleRewardType::sd:
            data.SetBoostSlowDown(r.BoostSlowDown + payout.qty);
            break;
    }
}

// Only shows what Settle has paid, so stopping it loses no reward. The list is taken by value
// because the routine runs on after OnSpinDone has returned.
eng::Routine BrainSpinPanel::IAfterSpin(std::vector<BrainCyclePayout> paid, bool closeAfter) {
    RefreshCounter();
    for (const BrainCyclePayout& payout : paid) {
        SetText(txtCyclePaid, "+" + event_text::CycleRewardName(payout.type, payout.qty));
        Show(cycleReward, true);
        co_await eng::WaitReal(kCycleRewardSeconds);
    }
    Show(cycleReward, false);
    RefreshCycleReward();
    // Golden-only mode never closes here; it goes back to the spin buttons.
    if (openGolden) {
        InitGoldenSpin();
        co_return;
    }
    if (closeAfter) {
        co_await eng::WaitReal(kGoldenCloseSeconds);
        OnClose();
        co_return;
    }
    // Reached after the free spin: a pause on the result, then the golden wheel with its choice of
    // buttons.
    co_await eng::WaitReal(kWheelChangeSeconds);
    ShowWheel(true);
    ShowGoldenChoice();
}

void BrainSpinPanel::HideSpinButtons() {
    Show(free, false);
    Show(notFree, false);
    Show(use, false);
    Show(goldenUse, false);
    Show(goldenReset, false);
    Show(btnSkip, false);
}

// Stocked spins go first: with any in hand the use button replaces the paid choice.
void BrainSpinPanel::ShowGoldenChoice() {
    const bool stocked = dm()->GD.BrainSpinUse > 0;
    Show(free, false);
    Show(notFree, !stocked);
    Show(use, stocked);
    Show(btnSkip, true);
    RefreshUseLabel();
}

// Hides the spin buttons, then shows the set that fits: a stocked spin if there is one, else the
// window's spins or its reset.
void BrainSpinPanel::InitGoldenSpin() {
    Show(notFree, false);
    Show(use, false);
    Show(goldenReset, false);
    Show(goldenUse, false);
    Show(free, false);
    Show(btnSkip, spinFree);
    GameData& record = dm()->GD;
    if (record.BrainSpinUse > 0) {
        Show(use, true);
        RefreshUseLabel();
        return;
    }
    const bool abtest = BrainAbTest() == 1;
    // Moves the reset button left to make room for the pack button, or centres it when that button
    // is hidden.
    if (btnReset) btnReset->node()->localPosition.x = abtest ? -2.0f : 0.0f;
    Show(btnIAP, abtest);
    StopOneRoutine(window_);
    golden_spin::ReopenIfDue(record, DataManager::NowTimestamp());
    RefreshWindow();
    // An open window has nothing to wait for, so the countdown runs only for a used-up one.
    if (!golden_spin::CanSpin(record)) RestartRoutine(window_, IWindowCountdown());
}

void BrainSpinPanel::RefreshWindow() {
    const GameData& record = dm()->GD;
    const bool open = golden_spin::CanSpin(record);
    Show(goldenUse, open);
    Show(goldenReset, !open);
    SetText(txtGoldenUse, std::to_string(record.BrainSpinCount) + "/" +
                              std::to_string(golden_spin::kSpinsPerWindow));
    if (open) return;
    const double now = DataManager::NowTimestamp();
    // Stored together with its label, so OnResetSpinGold takes the amount on display. The
    // countdown repeats this every second while the window is shut.
    gemReset = golden_spin::ResetPrice(record, now);
    SetText(txtResetPrice, std::to_string(gemReset));
    SetText(txtResetTime, event_text::ContinueSpinText(golden_spin::SecondsLeft(record, now)));
}

// Reopens the window when its time is up, shows the spin button and ends. Checking after the
// refresh makes sure the open state is drawn before the routine stops.
eng::Routine BrainSpinPanel::IWindowCountdown() {
    for (;;) {
        GameData& record = dm()->GD;
        golden_spin::ReopenIfDue(record, DataManager::NowTimestamp());
        RefreshWindow();
        if (golden_spin::CanSpin(record)) co_return;
        co_await eng::WaitReal(1.0);
    }
}

// ---- displays ----

void BrainSpinPanel::OnBrainChange() {
    RefreshCounter();
}

void BrainSpinPanel::RefreshCounter() {
    const GameData& record = dm()->GD;
    // Brains of a spin still turning are shown when it stops.
    const int shown = record.Brain - (unsettled_ ? win_.brains : 0);
    // At least 1, as the fill divides by it. With 14 brains saved, 4 of them from the turning
    // spin, and 20 needed, the label reads "10/20" until Settle and "14/20" after it.
    const int need = std::max(1, dm()->BrainNeed());
    SetText(txtBrain, std::to_string(shown) + "/" + std::to_string(need));
    if (prgBrain) prgBrain->SetFillAmount(std::clamp(static_cast<float>(shown) / need, 0.0f, 1.0f));
}

void BrainSpinPanel::RefreshCycleReward() {
    const GameData& record = dm()->GD;
    Show(cycleReward, false);
    event_text::ShowCycleReward(imgCycle, txtCycleQty, txtCycleLevel, record.BrainCycleRewardType,
                                brain_milestones::CurrentRewardQty(record));
    const double now = DataManager::NowTimestamp();
    const bool bonusOn = brain_milestones::BonusRunning(record, now);
    Show(bonus, bonusOn);
    // Stopped before the early return, so no old countdown keeps running once the bonus is over.
    StopOneRoutine(bonus_);
    if (!bonusOn) return;
    event_text::ShowCycleReward(imgBonus, txtBonusQty, nullptr, record.BonusBrainCycleRewardType,
                                record.BonusBrainCycleRewardQty);
    RestartRoutine(bonus_, IBonusCountdown());
}

eng::Routine BrainSpinPanel::IBonusCountdown() {
    for (;;) {
        const double left = dm()->GD.BonusBrainTimestamp - DataManager::NowTimestamp();
        if (left <= 0.0) {
            Show(bonus, false);
            co_return;
        }
        SetText(txtBonusTime, event_text::MinutesSecondsText(left));
        co_await eng::WaitReal(1.0);
    }
}

void BrainSpinPanel::RefreshUseLabel() {
    SetText(txtUse, Language::GetFormat("SPIN", "SPIN") + " (" +
                        std::to_string(dm()->GD.BrainSpinUse) + ")");
}

// ---- closing ----

void BrainSpinPanel::OnClose() {
    // A wheel still turning is settled now: the drawn slot pays once, here.
    Settle();
    // These routines only drive the display, so they can be cut off once Settle has paid.
    StopOneRoutine(afterSpin_);
    StopOneRoutine(window_);
    StopOneRoutine(bonus_);
    PanelUIController::OnClose();
    ClaimWinPanel* win = uic()->Rewards.Win;
    if (!win || !win->showSpinAfter) return;
    // Cleared before the delayed call is set up, so closing this panel again does not run the win
    // panel's check twice.
    win->showSpinAfter = false;
    reward_kit::AfterRealSeconds(kWinPanelAfterSeconds, [win] { win->CheckAchie(); });
}

void BrainSpinPanel::OnDestroy() {
    // The listener captures this panel, so it must not stay registered after the panel is gone.
    if (brainListener_ != 0 && dm()) dm()->OnBrainChange.Remove(brainListener_);
    PanelUIController::OnDestroy();
}

// Gives JSON null before the first spin. The prize is already filled in while the wheel turns,
// with "spinning" true until it is settled.
nlohmann::ordered_json BrainSpinPanel::LastResult() const {
    if (!haveWin_) return nullptr;
    nlohmann::ordered_json result;
    result["slot"] = rewardIndex;
    result["type"] = win_.type == BrainRewardType::brain ? "brain" : "gold";
    result["brains"] = win_.brains;
    result["gold"] = win_.gold;
    result["golden"] = win_.golden;
    result["spinning"] = unsettled_;
    return result;
}

}  // namespace sproutwar
