/*
 * Runs a timed booster's popup from set-up to activation. CreateValue must come first: it loads
 * the values of one activation, which the cap test, the bar and the activation read, and ties the
 * display to the remaining time kept by the data manager. A press of the HUD button goes through
 * OnOpenNormal, which spends stock or opens the popup. Stock, gems, a watched video and the free
 * button all meet in OnBuyDone, which activates the booster and closes the popup if asked to.
 */
#include "game/ui/boosters/BoosterPanel.h"

#include <algorithm>
#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeLink.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterActivation.h"
#include "game/boosters/BoosterRecord.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/online/TrackingController.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/boosters/BoosterUseEffect.h"
#include "game/ui/boosters/HudBoosterEffects.h"

namespace sproutwar {

namespace {

void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Through the label's language binder, so the text follows a change of language.
void ShowFormat(eng::Text* label, const std::string& key, const std::string& value) {
    if (!label) return;
    if (auto* binder = label->node()->GetComponent<LabelLanguages>())
        binder->SetFormat(key, {value});
    else
        label->text = Language::GetFormat(key, key, {value});
}

std::string StageTag() {
    return "st" + std::to_string(BehaviourCore::dm()->CurrentStage());
}

}  // namespace

// Subscribing and unsubscribing both come through here and must reach the same event; they do
// because type_ is set only in the constructor.
Action& BoosterPanel::TimeChange() const {
    DataManager* data = dm();
    switch (type_) {
        case BoosterType::ab:
            return data->OnTimeAngryChange;
        case BoosterType::fg:
            return data->OnTimeFastGenChange;
        case BoosterType::dr:
            return data->OnTimeDoubleRichChange;
        case BoosterType::am:
            return data->OnTimeAutoMergeChange;
        case BoosterType::sl:
            // Slow-down leaves the switch for the return below it, which gives the function a
            // result on every path.
            break;
    }
    return data->OnTimeSlowDownChange;
}

void BoosterPanel::CreateValue() {
    values_ = booster_rules::CreateValue(type_, gpr()->Tables().BoosterConfig);
    sec = values_.sec;
    totalsec = values_.totalsec;
    ShowFormat(TxtAddTime, values_.addTimeKey, std::to_string(values_.addTimeAmount));
    // A second call reloads the values but must not subscribe again, or each time change would
    // redraw twice and OnDestroy would remove only the later handler.
    if (!subscribed_) {
        timeSubscription_ = TimeChange().Add([this] { OnTextChange(); });
        subscribed_ = true;
    }
    OnTextChange();
}

void BoosterPanel::OnDestroy() {
    // The handler captures this, so it has to go before the panel does. HasInstance covers a
    // shutdown in which the data manager went first, since TimeChange reaches through dm().
    if (subscribed_ && DataManager::HasInstance()) TimeChange().Remove(timeSubscription_);
    subscribed_ = false;
    PanelUIController::OnDestroy();
}

int BoosterPanel::Remaining() const {
    return booster_record::Remaining(*dm(), type_);
}

bool BoosterPanel::ShowNoBoosterLabel(int remaining) const {
    if (remaining > 0) return false;
    const GameData& record = dm()->GD;
    const std::optional<int> unlock =
        booster_rules::UnlockStage(type_, gpr()->Tables().UnlockBoostConfig);
    // With no time left, the label shows once the unlock stage is reached or the tutorial is done;
    // a booster without an unlock stage shows it at once.
    return !unlock || record.CurrentStage >= *unlock || booster_rules::TutorialDone(type_, record);
}

float BoosterPanel::BarShare(int remaining) const {
    // Until CreateValue has run totalsec is 0, and this gives an empty bar instead of a division
    // by zero.
    if (totalsec <= 0) return 0.0f;
    return std::clamp(static_cast<float>(remaining) / static_cast<float>(totalsec), 0.0f, 1.0f);
}

void BoosterPanel::OnTextChange() {
    const int remaining = Remaining();
    if (TxtTimeLeft) {
        TxtTimeLeft->text = Constants::ConvertTimer(std::max(remaining, 0));
        SetShown(TxtTimeLeft->node(), remaining > 0);
    }
    SetShown(TextNoBooster, ShowNoBoosterLabel(remaining));
    if (ImgProcess) {
        // The fill grows from the bar's left end.
        const float width = BarShare(remaining) * kBarWidth;
        eng::Node& fill = *ImgProcess->node();
        fill.size = {width, kBarHeight};
        // The fill is placed by its centre, so it moves left by half the missing width. At a
        // quarter share the width is 1.725 and x is -2.5875, which keeps the left edge at -3.45,
        // where the full bar has it.
        fill.localPosition.x = (width - kBarWidth) * 0.5f;
        SetShown(&fill, width > 0.0f);
    }
    if (SkeAnim) {
        const char* state = remaining > 0 ? "on" : "off";
        // This runs on every time change, so the clip is set only when the state differs;
        // otherwise the loop would keep restarting.
        if (SkeAnim->CurrentClip() != state) SkeAnim->SetAnimation(state, true);
    }
}

void BoosterPanel::OnOpenNormal() {
    if (!booster_activation::TakeFromStock(type_, values_, *dm())) {
        OnOpen(false);
        return;
    }
    if (GOEffectUse) GOEffectUse->Show(kUseEffectSeconds);
    // The stock has already been reduced here, so the badge is brought up to date before the
    // booster starts.
    RefreshHudBadge();
    OnBuyDone(false);
}

void BoosterPanel::OnOpen(bool free) {
    IsVideoContainPanel = true;
    PanelUIController::OnOpen();
    OnTextChange();
    ShowGroups(free);
    if (free) return;
    // ShowGroups has to come first, because a lock hides the NotFree group that it has just shown.
    const bool locked = ShowLock();
    if (AdsButton) AdsButton->Check();
    if (!locked) ReportAdsShow(VideoUsable());
}

void BoosterPanel::ShowGroups(bool free) {
    SetShown(Free, free);
    SetShown(NotFree, !free);
    if (TxtUnlock) SetShown(TxtUnlock->node(), false);
}

bool BoosterPanel::ShowLock() {
    const UnlockBoostConfig& unlock = gpr()->Tables().UnlockBoostConfig;
    if (!booster_rules::PaidLocked(type_, dm()->GD, unlock)) return false;
    SetShown(NotFree, false);
    if (TxtUnlock) {
        SetShown(TxtUnlock->node(), true);
        // The label shows one more than the stored stage, so a stored 4 reads as 5.
        ShowFormat(TxtUnlock, UIController::kUnlockAtKey,
                   std::to_string(*booster_rules::UnlockStage(type_, unlock) + 1));
    }
    return true;
}

bool BoosterPanel::VideoUsable() {
    return AdsButtonController::Usable();
}

void BoosterPanel::ReportAdsShow(bool videoUsable) {
    if (videoUsable) trc()->Track("ads_show", "source", booster_rules::Facts(type_).adsSource);
}

bool BoosterPanel::CapAllows() const {
    return booster_rules::CapAllows(Remaining(), values_);
}

void BoosterPanel::ShowTimeLimit() {
    nu()->ShowNotice(Language::GetFormat(kTimeLimitKey, booster_rules::kTimeLimitNotice));
}

void BoosterPanel::OnBuy() {
    // The cap is tested before any gems are taken, so a refused activation costs nothing.
    if (!CapAllows()) {
        ShowTimeLimit();
        return;
    }
    const BoosterFacts& facts = booster_rules::Facts(type_);
    if (dm()->Gem() < facts.gemPrice) {
        UIController::OpenPendingPanel(kGemOfferPanel);
        return;
    }
    // If the debit fails, nothing is activated and no spending is logged.
    if (!dm()->GetWallet().Debit(Currency::Gem, facts.gemPrice)) return;
    trc()->LogSpendGem(facts.gemSpend, facts.gemPrice);
    trc()->Track("UsingGem", {{"stage", StageTag()}, {"source", std::string(facts.usingGem)}});
    OnBuyDone(false);
    CloseWithAction = true;
}

void BoosterPanel::OnWatch() {
    if (!CapAllows()) {
        ShowTimeLimit();
        return;
    }
    // The panel may be gone by the time the video has been watched.
    rewarded_video::ShowCounted([panel = eng::NodeLink(node()), this] {
        if (panel) OnBuyVideoDone();
    });
}

void BoosterPanel::OnBuyVideoDone() {
    OnBuyDone(true);
    ReportVideoWatched();
}

void BoosterPanel::ReportVideoWatched() {
    ReportWatchAd();
    ReportAdsViewed();
}

void BoosterPanel::ReportWatchAd() {
    trc()->Track("WatchAd", {{"stage", StageTag()},
                             {"source", std::string(booster_rules::Facts(type_).usingGem)}});
}

void BoosterPanel::ReportAdsViewed() {
    trc()->Track("ads_viewed", "source", booster_rules::Facts(type_).adsSource);
}

void BoosterPanel::OnBuyFree() {
    OnBuyDone(true);
}

void BoosterPanel::OnBuyDone(bool close) {
    // IsOpen is read once, before anything here can change it, so OnClose runs at most once,
    // either before or after the activation. If the popup has been closed meanwhile, the booster
    // still starts.
    const bool closeNow = close && IsOpen;
    if (closeNow && CloseBeforeActivation()) OnClose();
    HudBoosterEffects effects;
    booster_activation::Activate(type_, values_, *dm(), effects);
    if (closeNow && !CloseBeforeActivation()) OnClose();
}

void BoosterPanel::RefreshHudBadge() {
    UIController* hud = uic();
    switch (type_) {
        case BoosterType::ab:
            return hud->UpdateAngryBtn();
        case BoosterType::fg:
            return hud->UpdateFastGenBtn();
        case BoosterType::dr:
            return hud->UpdateDoubleRichBtn();
        case BoosterType::am:
            return hud->UpdateAutoMergeBtn();
        case BoosterType::sl:
            return hud->UpdateSlowDownBtn();
    }
}

}  // namespace sproutwar
