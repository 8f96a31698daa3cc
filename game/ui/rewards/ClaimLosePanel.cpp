/*
 * Settles a lost stage and then offers help for the next try. SetupData compares the attempt with
 * the record: a new best must be claimed before the offers appear, otherwise they start by
 * themselves. Offers come in by a timed routine, and `offerTaken_` lets one of them through per
 * showing. SetupData must run before each showing, since it clears that flag and the state of the
 * last one.
 */
#include "game/ui/rewards/ClaimLosePanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/online/TrackingController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/rewards/SettlementHooks.h"

namespace sproutwar {

namespace {

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ClaimLosePanel::SetupData(double gold, double totalDamage) {
    AutoClose = false;
    CloseOnClaim = false;
    Reason = MoneyReason::StageLost;
    ClaimCallback = nullptr;
    StopOneRoutine(showBoosts_);
    claimNotClose = false;
    offerTaken_ = false;
    GameData& record = dm()->GD;
    // Strictly greater, so matching the best pays nothing: 500 against a best of 500 gives 0 gold,
    // 501 gives the full amount. It must be worked out before the record is updated below.
    newBest_ = totalDamage > record.BestTotalDamage;
    // Only a new best pays the lose gold; otherwise the panel shows no gold to take.
    ClaimRewardPanel::SetupData(newBest_ ? gold : 0.0, false);

    if (TxtQty) TxtQty->text = "x" + std::to_string(record.BoostFastGen);
    for (eng::Node* node : {GOBoost, GOHave, GOWatch, GOGem, GOBtnSkip}) Show(node, false);
    if (TxtStage)
        TxtStage->text =
            Language::GetFormat(kStageKey, kStageText, {std::to_string(record.CurrentStage + 1)});
    // Still the old best here. With a best of 500 and an attempt of 620 the labels read 500 and
    // 620, and only then does 620 go into the record.
    if (TxtBestTotalDamaqge)
        TxtBestTotalDamaqge->text = ToolHelper::FormatDouble(record.BestTotalDamage);
    if (TxtTotalDamaqge) TxtTotalDamaqge->text = ToolHelper::FormatDouble(totalDamage);
    Show(GOReward, newBest_);
    if (BtnClaim) BtnClaim->node()->SetActive(newBest_);
    Show(SkeNewBest, newBest_);
    if (newBest_)
        record.BestTotalDamage = totalDamage;
    else
        ShowBoosts();
    // Decides which kind of help is offered; one group is shown and the other hidden.
    const bool fastGenUnlocked =
        record.CurrentStage >= gpr()->Tables().UnlockBoostConfig.FastGenUnlockStage;
    Show(GOFairy, !fastGenUnlocked);
    Show(GOFastGen, fastGenUnlocked);
}

void ClaimLosePanel::OnClaimNotClose() {
    // A second tap after the payment neither pays again nor restarts the offers.
    if (Paid()) return;
    ClaimRewardPanel::OnClaimNotClose();
    claimNotClose = true;
    ShowBoosts();
}

void ClaimLosePanel::ShowBoosts() {
    RestartRoutine(showBoosts_, IShowBoosts());
}

// Offers appear after 1 second and the skip button 3 seconds later, at 4 in all. Whether a booster
// is owned is read after the first wait, so the use button or the video and gem buttons match the
// count at that moment.
eng::Routine ClaimLosePanel::IShowBoosts() {
    co_await eng::WaitReal(kOffersSeconds);
    Show(GOBoost, true);
    const bool owned = dm()->GD.BoostFastGen > 0;
    Show(GOHave, owned);
    Show(GOWatch, !owned);
    Show(GOGem, !owned);
    co_await eng::WaitReal(kSkipSeconds);
    Show(GOBtnSkip, true);
    showBoosts_ = {};
}

void ClaimLosePanel::OnUseNormal() {
    // The count is checked here as well as when the buttons were shown, so it can't drop below
    // zero.
    if (offerTaken_ || dm()->GD.BoostFastGen <= 0) return;
    offerTaken_ = true;
    OnClose();
    dm()->SetBoostFastGen(dm()->GD.BoostFastGen - 1);
    StartFastGen();
}

void ClaimLosePanel::OnWatch() {
    if (offerTaken_) return;
    reward_kit::WatchVideo(
        [this] {
            // Checked again because another offer may have been taken while the video was running.
            if (offerTaken_) return;
            offerTaken_ = true;
            StartFastGen();
            OnClose();
        },
        nullptr);
}

void ClaimLosePanel::OnGem() {
    // The order of the test matters: once an offer is taken, PayGems isn't reached and no gems are
    // spent.
    if (offerTaken_ || !PayGems(kFastGenGemPrice, "lose_reward_x2")) return;
    offerTaken_ = true;
    OnClose();
    StartFastGen();
}

void ClaimLosePanel::OnFairyWatch() {
    if (offerTaken_) return;
    reward_kit::WatchVideo([this] { FairyBonus(); }, nullptr);
}

void ClaimLosePanel::OnFairyGem() {
    if (offerTaken_ || !PayGems(kFairyGemPrice, "buy_fairy_bonus")) return;
    FairyBonus();
}

void ClaimLosePanel::FairyBonus() {
    if (offerTaken_) return;
    offerTaken_ = true;
    // The plants are added before the garden is asked to check for drones, so that check can count
    // them.
    dm()->GD.DronePlantBought += kFairyDronePlants;
    OnClose();
    gpc()->CheckGetDroneAfter(0.0f);
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::UseFairyBonus, 1);
}

void ClaimLosePanel::StartFastGen() {
    gpc()->StartFastGen(false);
}

// True means the gems are gone, so callers must grant the offer. Spending is tracked only after a
// successful debit.
bool ClaimLosePanel::PayGems(int price, const char* spendReason) {
    if (dm()->Gem() < price) {
        settlement_hooks::OpenGemShop();
        return false;
    }
    if (!dm()->GetWallet().Debit(Currency::Gem, price)) return false;
    trc()->Track("spend_gem", {{"source", spendReason}, {"value", static_cast<int64_t>(price)}});
    return true;
}

void ClaimLosePanel::OnClose() {
    // Otherwise the routine could still show offers or the skip button after closing.
    StopOneRoutine(showBoosts_);
    ClaimRewardPanel::OnClose();
}

}  // namespace sproutwar
