/*
 * Sells the next garden slot in two stages. OnOpen reads the current SlotUnlock and shows the
 * prices if no wait is running, or else the countdown. Paying gold starts the wait and switches
 * views in place, while gems or a video shorten or skip it and close the panel. During the wait a
 * routine re-reads the remaining time from the game record, and the panel closes when it runs out.
 */
#include "game/ui/garden/UnlockSlotPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/online/TrackingController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/StartOfPlay.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// The record's value for "no wait started"; a running wait holds the seconds left.
constexpr int kNoUnlock = -1;
constexpr const char* kTitleKey = "TXT_UNLOCK_SLOT_TITLE";
constexpr const char* kTitleText = "Slot {0}";

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

std::string UnlockSlotPanel::StageTag() {
    return "st" + std::to_string(dm()->CurrentStage());
}

void UnlockSlotPanel::OnOpen() {
    IsVideoContainPanel = true;
    PanelUIController::OnOpen();
    // A refresh left from an earlier opening must not run beside the new one.
    StopOneRoutine(refresh_);
    Show(GOUnlock, false);
    Show(GOReduce, false);
    offer_ = SlotUnlock::Current();
    if (TxtTitle)
        TxtTitle->text =
            Language::GetFormat(kTitleKey, kTitleText, {std::to_string(offer_.Slot() + 1)});
    if (dm()->GD.TimeUnlockSlot == kNoUnlock) {
        GoldWant = offer_.GoldPrice();
        // Gold can change while the panel is open, so the button follows the balance. The check
        // right after sets its state for the balance as it is now.
        FollowGold(true);
        CheckBtnGold();
        if (TxtTotalTime) TxtTotalTime->text = ToolHelper::CountdownText(offer_.Wait());
        if (TxtGold) TxtGold->text = ToolHelper::FormatDouble(GoldWant);
        if (TxtGemUnlockNow)
            TxtGemUnlockNow->text = ToolHelper::FormatDouble(offer_.UnlockNowGems());
        Show(GOUnlock, true);
    } else {
        StartReduce();
    }
    trc()->Track("ads_show", "source", kSource);
}

void UnlockSlotPanel::OnClose() {
    StopOneRoutine(refresh_);
    PanelUIController::OnClose();
    FollowGold(false);
    if (!showLoginReward) return;
    // Cleared before scheduling, so one unlock leads to one login reward check. The callback
    // captures nothing and does not depend on this panel.
    showLoginReward = false;
    reward_kit::AfterRealSeconds(kLoginRewardAfterSeconds,
                                 [] { start_of_play::OpenLoginRewardIfDue(); });
}

void UnlockSlotPanel::OnDestroy() {
    // The gold callback holds `this`, so it has to be removed before the panel goes.
    FollowGold(false);
    PanelUIController::OnDestroy();
}

void UnlockSlotPanel::FollowGold(bool follow) {
    // Asking for the current state changes nothing, which keeps the panel from subscribing twice
    // or removing a subscription it does not have. Without a DataManager there is nothing to
    // subscribe to.
    if (follow == followingGold_ || !DataManager::HasInstance()) return;
    DataManager& data = *DataManager::Instance();
    if (follow)
        goldSubscription_ = data.OnGoldChange.Add([this] { CheckBtnGold(); });
    else
        data.OnGoldChange.Remove(goldSubscription_);
    followingGold_ = follow;
}

void UnlockSlotPanel::CheckBtnGold() {
    if (BtnGold) BtnGold->interactable(dm()->Gold() >= GoldWant);
}

void UnlockSlotPanel::StartReduce() {
    Show(GOReduce, true);
    const bool video = rewarded_video::IsReady();
    if (TfBtnGemReduce)
        TfBtnGemReduce->node()->localPosition.x = video ? kGemButtonXBesideVideo : kGemButtonXAlone;
    if (TfBtnWatchReduce) TfBtnWatchReduce->node()->SetActive(video);
    // The hint appears from the sixth unlocked slot on.
    Show(GOFirstSlot, dm()->GD.SlotUnlockedCount > 5);
    if (TxtMinute)
        TxtMinute->text = Language::GetFormat(
            kReduceKey, kReduceText, {std::to_string(offer_.VideoReductionSeconds() / 60)});
    // If the panel is reopened while a video still plays, the buttons stay off until its callback.
    SetWaitButtons(!videoShowing_);
    UpdateStatus();
    // UpdateStatus may just have closed the panel because the wait was over, and a closed panel
    // must not start the routine.
    if (IsOpen) RestartRoutine(refresh_, IRefresh());
}

eng::Routine UnlockSlotPanel::IRefresh() {
    while (true) {
        co_await eng::WaitReal(kRefreshSeconds);
        UpdateStatus();
    }
}

void UnlockSlotPanel::UpdateStatus() {
    const int remaining = dm()->GD.TimeUnlockSlot;
    // Also true for the -1 of no wait. OnClose stops the refresh routine.
    if (remaining <= 0) {
        if (IsOpen) OnClose();
        return;
    }
    if (TxtTimeLeft) TxtTimeLeft->text = " " + ToolHelper::CountdownText(remaining);
    ShowBar(offer_.WaitShare(remaining));
    // Kept for OnGem, which pays with the price last shown rather than a newly computed one.
    GemWant = offer_.FinishNowGems(remaining);
    if (TxtGem) TxtGem->text = ToolHelper::FormatDouble(GemWant);
}

// The fill grows from the bar's left end.
void UnlockSlotPanel::ShowBar(float share) {
    if (!ImgProcess) return;
    eng::Node& fill = *ImgProcess->node();
    const float width = share * kBarWidth;
    fill.size = {width, kBarHeight};
    // The fill is positioned by its centre. At a share of 0.25 it is a quarter wide and its centre
    // moves left by 0.375 of the bar, so its left edge stays at the bar's end.
    fill.localPosition.x = (width - kBarWidth) * 0.5f;
    fill.SetActive(width > 0.0f);
}

void UnlockSlotPanel::OnUnlock() {
    if (!IsOpen || !offer_.PayGold()) return;
    // The gold button disappears with this view, so the balance no longer needs following.
    FollowGold(false);
    Show(GOUnlock, false);
    StartReduce();
    if (offer_.Slot() == kLoginRewardSlot) {
        dm()->GD.FirstShowLoginReward = true;
        showLoginReward = true;
    }
}

void UnlockSlotPanel::OnUnlockNow() {
    if (!IsOpen) return;
    const SlotUnlock::GemPayment paid = offer_.UnlockNowWithGems();
    if (paid == SlotUnlock::GemPayment::NotEnoughGems) UIController::OpenGemOffer();
    if (paid != SlotUnlock::GemPayment::Paid) return;
    GameData& record = dm()->GD;
    // Has to be set before OnClose below, which reads showLoginReward to schedule the login
    // reward.
    if (offer_.Slot() == kLoginRewardSlot && record.CanShowLoginReward) {
        record.FirstShowLoginReward = true;
        showLoginReward = true;
    }
    CloseWithAction = true;
    OnClose();
}

void UnlockSlotPanel::OnGem() {
    if (!IsOpen) return;
    const SlotUnlock::GemPayment paid = offer_.FinishWaitWithGems(GemWant);
    if (paid == SlotUnlock::GemPayment::NotEnoughGems) UIController::OpenGemOffer();
    if (paid != SlotUnlock::GemPayment::Paid) return;
    CloseWithAction = true;
    OnClose();
    trc()->Track("UsingGem", {{"stage", StageTag()}, {"source", std::string(kSource)}});
}

void UnlockSlotPanel::OnWatch() {
    if (!IsOpen || videoShowing_) return;
    videoShowing_ = true;
    SetWaitButtons(false);
    rewarded_video::Show(
        [this] {
            videoShowing_ = false;
            // The reward counts even if the panel was closed during the video. When there is no
            // wait to reduce, nothing is tracked.
            if (!offer_.ReduceWait()) return;
            trc()->Track("WatchAd", {{"stage", StageTag()}, {"source", std::string(kSource)}});
            trc()->Track("ads_viewed", "source", kSource);
            if (IsOpen) OnClose();
        },
        [this] {
            videoShowing_ = false;
            SetWaitButtons(true);
        });
}

void UnlockSlotPanel::SetWaitButtons(bool interactable) {
    if (TfBtnGemReduce) TfBtnGemReduce->interactable(interactable);
    if (TfBtnWatchReduce) TfBtnWatchReduce->interactable(interactable);
}

}  // namespace sproutwar
