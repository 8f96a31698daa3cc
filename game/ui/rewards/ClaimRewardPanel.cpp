/*
 * Runs one settlement from opening to payment. SetupData clears the previous run, shows the gold,
 * holds it in the record and may start the automatic claim; a button, the timer or closing then
 * leads to PayGold. `paid_` lets the first of them through and turns the others away, while the
 * two routine handles are stopped on the way so that no timer or count-up acts on a settled panel.
 */
#include "game/ui/rewards/ClaimRewardPanel.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

void ClaimRewardPanel::SetupData(double gold, bool x2) {
    StopOneRoutine(COnClaim);
    StopOneRoutine(countUp_);
    if (BtnClaim) BtnClaim->node()->SetActive(true);
    OnOpen();
    paid_ = false;
    Gold = GoldBefore = gold;
    ClaimByAction = false;
    ShowGold(gold);
    // Gold takes the doubled amount at once and only the label lags: with 100 it counts from 100
    // to 200, and a claim halfway still pays 200. Holding comes after this, so the record has the
    // doubled amount too.
    if (x2) {
        Gold = gold * 2.0;
        DoubleReward(GoldBefore, Gold, false);
    }
    HoldReward();
    if (AutoClose) COnClaim = StartRoutine(IAutoClaim());
}

eng::Routine ClaimRewardPanel::IAutoClaim() {
    co_await eng::WaitReal(kAutoClaimSeconds);
    // Cleared first, because OnClaim stops COnClaim and would otherwise stop the routine it is
    // being called from.
    COnClaim = {};
    OnClaim();
}

void ClaimRewardPanel::StopAutoClaim() {
    StopOneRoutine(COnClaim);
}

void ClaimRewardPanel::DoubleReward(double before, double after, bool claim) {
    RestartRoutine(countUp_, ICountUp(before, after, claim));
}

eng::Routine ClaimRewardPanel::ICountUp(double before, double after, bool claim) {
    co_await eng::WaitReal(kCountUpDelaySeconds);
    // The step is added once per frame: from 100 to 200 it is 2, so 50 frames. With no increase
    // the loop is skipped and the final amount shown directly.
    const double step = (after - before) / kCountUpStepsPerSecond;
    double value = before;
    while (step > 0.0 && value < after) {
        value += step;
        ShowGold(value < after ? value : after);
        co_await eng::NextFrame();
    }
    ShowGold(after);
    countUp_ = {};
    if (claim) OnClaimBtn();
}

void ClaimRewardPanel::OnClaimBtn() {
    StopOneRoutine(COnClaim);
    StopOneRoutine(countUp_);
    ClaimByAction = true;
    OnClaim();
}

void ClaimRewardPanel::OnClaim() {
    if (paid_) return;
    StopOneRoutine(COnClaim);
    StopOneRoutine(countUp_);
    const float delay = CloseOnClaim ? PanelUIController::OnClose(false) : 0.0f;
    PayGold();
    // The panel may be hidden by then, which would end a routine of its own.
    if (ClaimCallback) reward_kit::AfterRealSeconds(delay, ClaimCallback);
}

void ClaimRewardPanel::OnClaimNotClose() {
    if (!PayGold()) return;
    if (BtnClaim) BtnClaim->node()->SetActive(false);
}

bool ClaimRewardPanel::PayGold() {
    if (paid_) return false;
    // Set before the credit, so a call that comes back here during it pays nothing more.
    paid_ = true;
    StopOneRoutine(countUp_);
    ShowGold(Gold);
    unclaimed_reward::Release(dm()->GD);
    const eng::Vec2 from = TxtGold ? TxtGold->node()->WorldPosition() : eng::Vec2{};
    if (Gold > 0.0)
        dm()->GetWallet().Credit({Currency::Gold, Gold, Reason, {from, true, true, from}});
    return true;
}

void ClaimRewardPanel::OnClose() {
    if (!paid_) {
        OnClaimBtn();
        // OnClaim leaves the panel open when CloseOnClaim is off, so closing has to be done here.
        if (!CloseOnClaim && IsOpen) PanelUIController::OnClose(false);
        return;
    }
    PanelUIController::OnClose(false);
}

PanelReward ClaimRewardPanel::HeldReward() const {
    PanelReward reward;
    reward.gold = Gold;
    return reward;
}

void ClaimRewardPanel::HoldReward() {
    if (!paid_) unclaimed_reward::Hold(dm()->GD, HeldReward());
}

void ClaimRewardPanel::ShowGold(double value) {
    shown_ = value;
    if (TxtGold) TxtGold->text = ToolHelper::FormatDouble(value);
}

}  // namespace sproutwar
