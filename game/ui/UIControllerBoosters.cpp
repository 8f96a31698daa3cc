// The HUD side of the running boosters: the remaining-time labels under the booster buttons,
// the end of the slow-down booster and the fast-generation button while it runs.
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameplayController.h"
#include "game/config/Constants.h"
#include "game/core/DataManager.h"
#include "game/ui/UIController.h"

namespace {

// A remaining time shows on its button while above 0 and hides at 0. Returns whether it
// appeared or went.
bool ShowRemaining(eng::Text* label, int remaining) {
    if (!label) return false;
    const bool shown = label->node()->ActiveSelf();
    label->node()->SetActive(remaining > 0);
    if (remaining > 0) label->text = Constants::ConvertTimer(remaining);
    return shown != (remaining > 0);
}

}  // namespace

void UIController::SubscribeBoosterTimes() {
    DataManager* data = dm();
    boosterSubscriptions_ = {data->OnTimeAngryChange.Add([this] { OnTimeAngryChange(); }),
                             data->OnTimeDoubleRichChange.Add([this] { OnTimeDoubleRichChange(); }),
                             data->OnTimeAutoMergeChange.Add([this] { OnTimeAutoMergeChange(); }),
                             data->OnTimeSlowDownChange.Add([this] { OnTimeSlowDownChange(); })};
    OnTimeAngryChange();
    OnTimeDoubleRichChange();
    OnTimeAutoMergeChange();
    OnTimeSlowDownChange();
}

void UIController::UnsubscribeBoosterTimes() {
    if (boosterSubscriptions_.empty() || !DataManager::HasInstance()) return;
    DataManager* data = DataManager::Instance();
    data->OnTimeAngryChange.Remove(boosterSubscriptions_[0]);
    data->OnTimeDoubleRichChange.Remove(boosterSubscriptions_[1]);
    data->OnTimeAutoMergeChange.Remove(boosterSubscriptions_[2]);
    data->OnTimeSlowDownChange.Remove(boosterSubscriptions_[3]);
    boosterSubscriptions_.clear();
}

// A booster that starts or ends changes its button's look (caption, lock), so the buttons
// are checked again then.
void UIController::OnTimeAngryChange() {
    if (ShowRemaining(TxtAngryTime, dm()->GD.TimeAngry)) CheckButtons();
}

void UIController::OnTimeDoubleRichChange() {
    if (ShowRemaining(TxtDoubleRichTime, dm()->GD.TimeDoubleRich)) CheckButtons();
}

void UIController::OnTimeAutoMergeChange() {
    if (ShowRemaining(TxtAutoMergeTime, dm()->GD.TimeAutoMerge)) CheckButtons();
}

// Hiding the slow-down time ends the slow walk of the zombies on the lane.
void UIController::OnTimeSlowDownChange() {
    const int remaining = dm()->GD.TimeSlowDown;
    if (ShowRemaining(TxtSlowDownTime, remaining)) CheckButtons();
    if (remaining <= 0) gpc()->UnslowDownEnemies();
}

void UIController::ShowFastGenRunning(bool running) {
    if (FastGenIcon) FastGenIcon->SetActive(!running);
    if (PrgFastGenActive) PrgFastGenActive->SetActive(running);
    if (TxtFastGenTimeLeft) TxtFastGenTimeLeft->node()->SetActive(running);
    CheckButtons();
}

void UIController::ShowFastGenTime(int remaining, float fill) {
    if (TxtFastGenTimeLeft) TxtFastGenTimeLeft->text = Constants::ConvertTimer(remaining);
    if (!PrgFastGenActive) return;
    if (auto* bar = PrgFastGenActive->GetComponent<eng::Image>()) bar->SetFillAmount(fill);
}
