/*
 * Shows a gold reward that a video or a gem payment can multiply before it is claimed. SetupData
 * resets the flags and installs HandOver as the claim callback; OnX2Done and OnX3 multiply Gold,
 * hold the new amount and pass it to DoubleReward. SentEvent notes that a multiplier was used, and
 * HandOver feeds it into the next OfflineRewardCount, from which the next offer's multipliers are
 * taken.
 */
#include "game/ui/rewards/OfflineRewardPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/online/TrackingController.h"
#include "game/progression/SettlementRules.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/rewards/SettlementHooks.h"

namespace sproutwar {

namespace {

std::string Caption(int multiplier) {
    return Language::GetFormat("GET_X", "Get x{0}", {std::to_string(multiplier)});
}

}  // namespace

void OfflineRewardPanel::SetupData(double gold) {
    Reason = MoneyReason::OfflineReward;
    CloseOnClaim = true;
    SentEvent = false;
    checkTutAfterClaim_ = false;
    ClaimCallback = [this] { HandOver(); };
    ClaimRewardPanel::SetupData(gold, false);
    const bool video = reward_kit::VideoOffered();
    // Without a video to offer the button disappears, whereas at the daily limit it stays visible
    // but disabled.
    if (BtnX2) {
        BtnX2->node()->SetActive(video);
        BtnX2->interactable(rewarded_video::UnderDailyLimit());
    }
    if (BtnX3) BtnX3->interactable(true);
    if (video) trc()->Track("ads_show", "source", "OfflineReward");
    const settlement_rules::OfflineOffer offer =
        settlement_rules::OfflineOfferFor(dm()->GD.OfflineRewardCount);
    if (TxtX2) TxtX2->text = Caption(offer.video);
    if (TxtX3) TxtX3->text = Caption(offer.gem);
}

void OfflineRewardPanel::OnX2() {
    if (Paid()) return;
    StopAutoClaim();
    if (BtnX2) BtnX2->interactable(false);
    // HandOver reads this to schedule the tutorial check; OnX3 does not set it.
    checkTutAfterClaim_ = true;
    rewarded_video::ShowCounted([this] { OnX2Done(); },
                                [this] {
                                    if (BtnX2) BtnX2->interactable(true);
                                });
}

void OfflineRewardPanel::OnX2Done() {
    // The reward may have been claimed while the video ran, so it is checked again before Gold
    // changes.
    if (Paid()) return;
    GameData& record = dm()->GD;
    // The offer is looked up again from the count that SetupData used for the caption; this class
    // moves the count only in HandOver.
    Gold *= settlement_rules::OfflineOfferFor(record.OfflineRewardCount).video;
    // Held after the multiplication, so the record carries the enlarged amount.
    HoldReward();
    trc()->Track("WatchAd", {{"stage", "st" + std::to_string(record.CurrentStage)},
                             {"source", "OfflineReward"}});
    trc()->Track("ads_viewed", "source", "OfflineReward");
    SentEvent = true;
    DoubleReward(GoldBefore, Gold, true);
}

void OfflineRewardPanel::OnX3() {
    if (Paid()) return;
    // Too few gems leads to the shop and returns before the auto-claim is stopped or anything is
    // spent.
    if (dm()->Gem() < settlement_rules::kOfflineGemPrice) {
        settlement_hooks::OpenGemShop();
        return;
    }
    StopAutoClaim();
    GameData& record = dm()->GD;
    dm()->GetWallet().Debit(Currency::Gem, settlement_rules::kOfflineGemPrice);
    Gold *= settlement_rules::OfflineOfferFor(record.OfflineRewardCount).gem;
    HoldReward();
    trc()->Track("spend_gem",
                 {{"source", "offline_reward_x2"},
                  {"value", static_cast<int64_t>(settlement_rules::kOfflineGemPrice)}});
    trc()->Track("UsingGem", {{"stage", "st" + std::to_string(record.CurrentStage)},
                              {"source", "OfflineReward"}});
    SentEvent = true;
    if (BtnX3) BtnX3->interactable(false);
    if (BtnX2) BtnX2->interactable(false);
    DoubleReward(GoldBefore, Gold, true);
    CloseWithAction = true;
}

void OfflineRewardPanel::HandOver() {
    GameData& record = dm()->GD;
    settlement_hooks::OpenStartOfPlayPopup();
    // The count advances once per claim, and SentEvent tells the rule whether this reward was
    // multiplied.
    record.OfflineRewardCount =
        settlement_rules::NextOfflineRewardCount(record.OfflineRewardCount, SentEvent);
    if (checkTutAfterClaim_)
        reward_kit::AfterRealSeconds(1.0f, [] { settlement_hooks::CheckTut(); });
}

}  // namespace sproutwar
