/*
 * Drives the looks of the booster buttons from the saved record. The HUD builder hands the widgets
 * over once through Attach, and SubscribeTimes then ties four of the remaining times to the
 * record's change events. A time label that appears or goes makes the HUD check its buttons again,
 * while a mere countdown step only rewrites the text. Fast generation has no such event here: its
 * owner calls the ShowFastGen methods itself. Nearly every widget may be null and is then skipped.
 */
#include "game/ui/HudBoosters.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/config/BoosterTables.h"
#include "game/config/Constants.h"
#include "game/core/DataManager.h"
#include "game/ui/GreyLook.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

// A remaining time shows on its button while above 0 and hides at 0. Returns whether it
// appeared or went.
bool ShowRemaining(eng::Text* label, int remaining) {
    // Without a label nothing can appear or go, so the caller does not check the buttons.
    if (!label) return false;
    // Read before SetActive, since the result compares the old state with the new. Going from 0 to
    // 30 returns true, 30 to 29 returns false, and 1 to 0 returns true again.
    const bool shown = label->node()->ActiveSelf();
    label->node()->SetActive(remaining > 0);
    if (remaining > 0) label->text = Constants::ConvertTimer(remaining);
    return shown != (remaining > 0);
}

void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void HudBoosters::Attach(const Widgets& widgets) {
    widgets_ = widgets;
    eng::SkeletonAnimation* machine = widgets_.fastGenSke;
    if (!machine) return;
    // Captures the machine and not this object. Only the two drop clips lead on to another clip;
    // the end of any other clip changes nothing.
    machine->onComplete = [machine](const std::string& clip) {
        if (clip == "born") machine->SetAnimation("idle", true);
        if (clip == "active_born") machine->SetAnimation("active_idle", true);
    };
    machine->SetAnimation("idle", true);
}

void HudBoosters::SubscribeTimes() {
    DataManager* data = BehaviourCore::dm();
    // The ids are kept in this order, and UnsubscribeTimes removes them by index, so a new event
    // must go in the same place in both. The handlers hold this object, so they have to be removed
    // before it goes away.
    subscriptions_ = {data->OnTimeAngryChange.Add([this] { OnTimeAngryChange(); }),
                      data->OnTimeDoubleRichChange.Add([this] { OnTimeDoubleRichChange(); }),
                      data->OnTimeAutoMergeChange.Add([this] { OnTimeAutoMergeChange(); }),
                      data->OnTimeSlowDownChange.Add([this] { OnTimeSlowDownChange(); })};
    // The events report later changes only, so each handler runs once now to show the current
    // times.
    OnTimeAngryChange();
    OnTimeDoubleRichChange();
    OnTimeAutoMergeChange();
    OnTimeSlowDownChange();
}

void HudBoosters::UnsubscribeTimes() {
    // Makes a second call harmless, and keeps a shutdown in which the data manager went first from
    // asking for it again.
    if (subscriptions_.empty() || !DataManager::HasInstance()) return;
    DataManager* data = DataManager::Instance();
    data->OnTimeAngryChange.Remove(subscriptions_[0]);
    data->OnTimeDoubleRichChange.Remove(subscriptions_[1]);
    data->OnTimeAutoMergeChange.Remove(subscriptions_[2]);
    data->OnTimeSlowDownChange.Remove(subscriptions_[3]);
    subscriptions_.clear();
}

void HudBoosters::OnTimeAngryChange() {
    if (ShowRemaining(widgets_.angryTime, BehaviourCore::dm()->GD.TimeAngry)) hud_.CheckButtons();
}

void HudBoosters::OnTimeDoubleRichChange() {
    if (ShowRemaining(widgets_.doubleRichTime, BehaviourCore::dm()->GD.TimeDoubleRich))
        hud_.CheckButtons();
}

void HudBoosters::OnTimeAutoMergeChange() {
    if (ShowRemaining(widgets_.autoMergeTime, BehaviourCore::dm()->GD.TimeAutoMerge))
        hud_.CheckButtons();
}

// Hiding the slow-down time ends the slow walk of the zombies on the lane.
void HudBoosters::OnTimeSlowDownChange() {
    const int remaining = BehaviourCore::dm()->GD.TimeSlowDown;
    if (ShowRemaining(widgets_.slowDownTime, remaining)) hud_.CheckButtons();
    // Runs on each notice at 0, also on the first one from SubscribeTimes, so the battle
    // controller must be reachable by then.
    if (remaining <= 0) BehaviourCore::btc()->UnslowDownEnemies();
}

void HudBoosters::UpdateBadge(BoosterButton& button, int count) {
    // At 0 the badge hides, though its text is still written.
    SetShown(button.GOCount, count > 0);
    if (button.TxtCount) button.TxtCount->text = std::to_string(count);
}

void HudBoosters::UpdateAngryBadge() {
    UpdateBadge(widgets_.angry, BehaviourCore::dm()->GD.BoostAngry);
}
void HudBoosters::UpdateFastGenBadge() {
    UpdateBadge(widgets_.fastGen, BehaviourCore::dm()->GD.BoostFastGen);
}
void HudBoosters::UpdateDoubleRichBadge() {
    UpdateBadge(widgets_.doubleRich, BehaviourCore::dm()->GD.BoostDoubleRich);
}
void HudBoosters::UpdateAutoMergeBadge() {
    UpdateBadge(widgets_.autoMerge, BehaviourCore::dm()->GD.BoostAutoMerge);
}
void HudBoosters::UpdateSlowDownBadge() {
    UpdateBadge(widgets_.slowDown, BehaviourCore::dm()->GD.BoostSlowDown);
}

void HudBoosters::CheckLocks(const GameData& record, const UnlockBoostConfig& unlock,
                             bool fastGenRunning) {
    const int stage = BehaviourCore::dm()->CurrentStage();
    // The caller says whether fast generation runs; the other three read it from their remaining
    // time. The angry booster has no lock check here.
    CheckLock(widgets_.fastGen, stage, unlock.FastGenUnlockStage,
              record.BoostFastGen > 0 || record.TimeFastGen > 0 || record.DoneFastGenTut,
              fastGenRunning);
    CheckLock(widgets_.autoMerge, stage, unlock.AutoMergeUnlockStage,
              record.BoostAutoMerge > 0 || record.TimeAutoMerge > 0 || record.DoneAutoMergeTut,
              record.TimeAutoMerge > 0);
    CheckLock(widgets_.doubleRich, stage, unlock.DoubleUnlockStage,
              record.BoostDoubleRich > 0 || record.TimeDoubleRich > 0 || record.DoneDoubleRichTut,
              record.TimeDoubleRich > 0);
    CheckLock(widgets_.slowDown, stage, unlock.SlowUnlockStage,
              record.BoostSlowDown > 0 || record.TimeSlowDown > 0 || record.DoneSlowDownTut,
              record.TimeSlowDown > 0);
}

void HudBoosters::CheckLock(BoosterButton& button, int stage, int unlockStage, bool owned,
                            bool running) {
    // At stage 3 with an unlock stage of 5 the button is grey and has no caption, but a single one
    // in stock already unlocks it. A running booster hides its caption too.
    const bool unlocked = stage >= unlockStage || owned;
    if (button.Grey) button.Grey->grey = !unlocked;
    SetShown(button.Caption, unlocked && !running);
    UIController::ShowUnlockAt(button.TxtUnlock, unlocked, unlockStage);
}

void HudBoosters::RestartSnowIfSlowed(const GameData& record) {
    if (record.TimeSlowDown <= 0 || !snow_) return;
    // Off first, so that switching on is a real change even if the snow was already showing.
    snow_->SetActive(false);
    snow_->SetActive(true);
}

void HudBoosters::SetProcessFastGen(float percent) {
    if (widgets_.fastGenFill) widgets_.fastGenFill->SetFillAmount(percent);
}

void HudBoosters::ShowFastGenRunning(bool running) {
    SetShown(widgets_.fastGenIcon, !running);
    SetShown(widgets_.fastGenActiveBar, running);
    if (widgets_.fastGenTimeLeft) widgets_.fastGenTimeLeft->node()->SetActive(running);
    if (widgets_.fastGenSke)
        widgets_.fastGenSke->SetAnimation(running ? "active_idle" : "idle", true);
    // Comes last, so the HUD checks its buttons against the new look.
    hud_.CheckButtons();
}

void HudBoosters::PlayDropMachine(bool fastGen) {
    // Played once, not looped: the handler set in Attach then moves on to the matching idle loop.
    // The flag must agree with the running state, or the machine settles into the wrong loop.
    if (widgets_.fastGenSke)
        widgets_.fastGenSke->SetAnimation(fastGen ? "active_born" : "born", false);
}

void HudBoosters::ShowFastGenTime(int remaining, float fill) {
    if (widgets_.fastGenTimeLeft)
        widgets_.fastGenTimeLeft->text = Constants::ConvertTimer(remaining);
    // Only the values change here; ShowFastGenRunning decides whether the label and the bar are
    // visible.
    if (!widgets_.fastGenActiveBar) return;
    if (auto* bar = widgets_.fastGenActiveBar->GetComponent<eng::Image>()) bar->SetFillAmount(fill);
}

void HudBoosters::ShowBreath(const BoosterButton& button, bool breathe) {
    if (button.Anim) button.Anim->Play(breathe ? "Breath" : "Breath None");
    if (button.Effect) button.Effect->SetActive(breathe);
}

}  // namespace sproutwar
