// The HUD's buttons: the fronts of the quick-buy, booster and feature-button parts, the
// starter-boost offer, the mission strip front and the switches of all buttons at once.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

// HUD references start out null, so these helpers skip an absent one and callers can pass any
// button, node or label unchecked.
void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetShown(ScaleButton* button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

void SetLabel(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Replaces every occurrence of the placeholder. The search resumes after the inserted text, so a
// value that itself holds the placeholder is not expanded again and the loop ends.
std::string ReplacePlaceholder(std::string format, int index, const std::string& value) {
    const std::string placeholder = "{" + std::to_string(index) + "}";
    for (size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, at + value.size()))
        format.replace(at, placeholder.size(), value);
    return format;
}

// The start moment counts as inside the season and the end moment as outside.
bool SeasonalWindow() {
    const GamePlayResource& resource = *BehaviourCore::gpr();
    const double now = DataManager::NowTimestamp();
    return resource.XmasDateStart.SecondsSince2000() <= now &&
           now < resource.XmasDateEnd.SecondsSince2000();
}

bool BoughtAllXmasPack(const GameData& record) {
    return record.XmasPack1 && record.XmasPack2 && record.XmasPack3;
}

}  // namespace

std::string UIController::UnlockAtText(int stage) {
    // Stages count from 0 in the code and from 1 on screen: stage 4 reads as 5.
    return Language::GetFormat(kUnlockAtKey, "Unlock at stage {0}", {std::to_string(stage + 1)});
}

// Through the label's language binder, so the caption follows a change of language.
void UIController::ShowUnlockAt(eng::Text* label, bool unlocked, int stage) {
    if (!label) return;
    auto* binder = label->node()->GetComponent<LabelLanguages>();
    // Without a binder the caption is written once, in the language of the moment, and stays so
    // until the next call.
    if (!binder) {
        label->text = unlocked ? "" : UnlockAtText(stage);
        return;
    }
    if (unlocked)
        binder->SetFormat("", {});
    else
        binder->SetFormat(kUnlockAtKey, {std::to_string(stage + 1)});
}

// Each unit is what remains after the larger ones. 93784 seconds give 1 day, 2 hours, 3 minutes
// and 4 seconds, shown as "1d 2h 3m" because the day form drops the seconds. 3600 gives "1h 0m
// 0s", and 0 gives "0s".
std::string UIController::StarterBoostText(int seconds) {
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    auto format = [](std::string text, std::vector<int> values) {
        for (size_t i = 0; i < values.size(); ++i)
            text = ReplacePlaceholder(text, static_cast<int>(i), std::to_string(values[i]));
        return text;
    };
    if (days > 0) return format("{0}d {1}h {2}m", {days, hours, minutes});
    if (seconds / 3600 > 0) return format("{0}h {1}m {2}s", {hours, minutes, rest});
    if (seconds / 60 > 0) return format("{0}m {1}s", {minutes, rest});
    return format("{0}s", {rest});
}

// ---- quick buy ----

void UIController::OnUpdateBtnAddPlant() {
    quickBuy_.ScheduleRefresh();
}

void UIController::OnAddPlant() {
    quickBuy_.Buy();
}

void UIController::OnBuyPlantDisable() {
    quickBuy_.OnDisabledTap();
}

// ---- lock states ----

void UIController::CheckButtons() {
    // Hidden on every pass, so a caller that shows this button loses it at the next check.
    SetShown(BtnRemoveAds, false);
    OnUpdateBtnAddPlant();
    CheckStarterBoost();
    SetShown(BtnFreeGem, true);
    if (FreeGemButton) FreeGemButton->Check();

    const GameData& record = dm()->GD;
    const UnlockBoostConfig& unlock = gpr()->Tables().UnlockBoostConfig;
    featureButtons_.CheckLocks();
    boosters_.CheckLocks(record, unlock, gpc()->FastGen());

    CheckNotiButtons(0);
    // With stages counted from 0, the icon first appears on the fifth stage.
    SetShown(AdsIcon, dm()->CurrentStage() > 3);
    for (eng::Node* review : BtnsReviewIOS) SetShown(review, gpr()->Tables().EventConfig.reviewIOS);
}

// ---- badges ----

void UIController::UpdateAngryBtn() {
    boosters_.UpdateAngryBadge();
}
void UIController::UpdateFastGenBtn() {
    boosters_.UpdateFastGenBadge();
}
void UIController::UpdateDoubleRichBtn() {
    boosters_.UpdateDoubleRichBadge();
}
void UIController::UpdateAutoMergeBtn() {
    boosters_.UpdateAutoMergeBadge();
}
void UIController::UpdateSlowDownBtn() {
    boosters_.UpdateSlowDownBadge();
}

// The argument is ignored; the feature buttons work out the mission notice themselves, so the 0
// passed by CheckButtons carries no meaning.
void UIController::CheckNotiButtons(int) {
    featureButtons_.CheckMissionNotice();
}

void UIController::CheckSettingButton() {
    if (BtnSetting) BtnSetting->ShowNoti(false);
}

// ---- mission button and strip ----

void UIController::CheckBtnMission() {
    featureButtons_.CheckMissionButton();
}

void UIController::OnBtnMissionDisable() {
    // The config holds a 0-based stage, hence the + 1 before it fills the placeholder.
    nu()->ShowNotice(Language::GetFormat(
        kMissionLockedKey, kMissionLockedNotice,
        {std::to_string(gpr()->Tables().UnlockBoostConfig.MissionUnlockStage + 1)}));
}

void UIController::OnDailyMissionItemUIInit() {
    missionStrip_.Show(dm()->GD, gpr()->Tables(), dm()->CurrentStage());
}

// ---- starter boost ----

void UIController::CheckStarterBoost() {
    // The sale and the starter boost share one place in the flow and are never shown together.
    // During the season the sale wins until all three packs are bought; after that, or out of
    // season, the starter boost shows unless it was bought. Both also wait for
    // CanShowStarterBoost.
    const GameData& record = dm()->GD;
    bool showStarter = false;
    if (SeasonalWindow() && !BoughtAllXmasPack(record)) {
        SetShown(BtnXmasSale, record.CanShowStarterBoost);
    } else {
        SetShown(BtnXmasSale, false);
        showStarter = record.CanShowStarterBoost && !record.BoughtStarterBoost;
    }
    SetShown(BtnStarterBoost, showStarter);
    // CheckButtons comes through here often, so a countdown that is already running is left alone
    // instead of being started twice. Hiding the starter button stops it.
    if (showStarter && !eng::Engine::Current().Routines().IsRunning(starterBoostText_))
        starterBoostText_ = StartRoutine(IStarterBoostText());
    else if (!showStarter)
        StopOneRoutine(starterBoostText_);
}

eng::Routine UIController::IStarterBoostText() {
    // The loop has no exit of its own; CheckStarterBoost stops it. The label is written before the
    // first wait, so it is right as soon as the button appears.
    while (true) {
        SetLabel(TxtTimeStarterBoost, StarterBoostText(dm()->TimeStarterBoost()));
        co_await eng::WaitGame(1.0);
    }
}

void UIController::OpenSeasonalOrStarterOffer() {
    // The same test as in CheckStarterBoost; keep the two alike, or the panel opened will not
    // match the button on show.
    if (SeasonalWindow() && !BoughtAllXmasPack(dm()->GD))
        OpenPendingPanel("the seasonal sale panel");
    else
        OpenPendingPanel("the starter-boost panel");
}

void UIController::CheckShowStarterBoost() {
    GameData& record = dm()->GD;
    // The configured stage counts from 1: a value of 5 matches when CurrentStage is 4. On other
    // stages, or once the boost is bought, nothing opens and the record stays as it is.
    if (gpr()->StageShowStarterBoost() != dm()->CurrentStage() + 1 || record.BoughtStarterBoost)
        return;
    OpenSeasonalOrStarterOffer();
    // Set before the check below, which reads it to decide whether an offer button may show.
    record.CanShowStarterBoost = true;
    CheckStarterBoost();
}

// ---- all buttons ----

void UIController::DisableAllButtons() {
    // The mission button is left out here and in EnableAllButtons, so neither call changes its
    // state. Entries of BtnsUI must not be null.
    for (ScaleButton* button : BtnsUI)
        if (button->node()->Name() != kMissionButtonName) button->interactable(false);
}

void UIController::EnableAllButtons() {
    for (ScaleButton* button : BtnsUI)
        if (button->node()->Name() != kMissionButtonName) button->interactable(true);
    // Runs last, so that the lock checks have the final word after every button was switched on
    // regardless of its lock.
    CheckButtons();
}

void UIController::SetProcessFastGen(float percent) {
    boosters_.SetProcessFastGen(percent);
}

void UIController::ShowFastGenRunning(bool running) {
    boosters_.ShowFastGenRunning(running);
}

void UIController::ShowFastGenTime(int remaining, float fill) {
    boosters_.ShowFastGenTime(remaining, fill);
}

}  // namespace sproutwar
