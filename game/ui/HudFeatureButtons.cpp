/*
 * Shows on the feature buttons what the stage and the player's record allow. Locks are worked out
 * afresh from the current stage at each check, while the two badges are compared with the state
 * last drawn, so the update calls touch the widgets only on a change. The buttons have to be
 * attached before a call can show anything on them.
 */
#include "game/ui/HudFeatureButtons.h"

#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

int CurrentStage() {
    return BehaviourCore::dm()->CurrentStage();
}

int MissionUnlockStage() {
    return BehaviourCore::gpr()->Tables().UnlockBoostConfig.MissionUnlockStage;
}

}  // namespace

void HudFeatureButtons::AttachEndless(const LockedButton& harvest, const LockedButton& seed) {
    endlessHarvest_ = harvest;
    endlessSeed_ = seed;
}

void HudFeatureButtons::AttachShop(ScaleButton* shop, eng::Node* gem) {
    shop_ = shop;
    shopGem_ = gem;
}

void HudFeatureButtons::CheckLocks() {
    CheckLock(endlessHarvest_, kEndlessHarvestStage, true);
    CheckLock(endlessSeed_, kEndlessSeedStage, true);
    // Passing false leaves the mission button's interactable state to CheckMissionButton.
    CheckLock(mission_, MissionUnlockStage(), false);
}

// The unlock stage itself counts as open: with an unlock stage of 9, the button is locked at stage
// 8 and open at 9.
void HudFeatureButtons::CheckLock(LockedButton& button, int unlockStage, bool setInteractable) {
    const bool unlocked = CurrentStage() >= unlockStage;
    if (setInteractable && button.Btn) button.Btn->interactable(unlocked);
    if (button.Caption) button.Caption->SetActive(unlocked);
    UIController::ShowUnlockAt(button.TxtUnlock, unlocked, unlockStage);
}

void HudFeatureButtons::CheckMissionButton() {
    if (mission_.Btn) mission_.Btn->interactable(CurrentStage() >= MissionUnlockStage());
}

void HudFeatureButtons::CheckMissionNotice() {
    if (!mission_.Btn) return;
    missionBadgeShown_ = BehaviourCore::dm()->DailyMissionNotice();
    mission_.Btn->ShowNoti(*missionBadgeShown_);
}

// Progress is reported from everywhere in play; the badge follows it on the frame it changes.
void HudFeatureButtons::UpdateMissionNotice() {
    if (!mission_.Btn) return;
    const bool notice = BehaviourCore::dm()->DailyMissionNotice();
    // An empty optional equals neither true nor false, so with nothing drawn yet the badge is set
    // whatever the notice is.
    if (missionBadgeShown_ == notice) return;
    missionBadgeShown_ = notice;
    mission_.Btn->ShowNoti(notice);
}

void HudFeatureButtons::UpdateShopBadge() {
    if (!shop_) return;
    const bool due = BehaviourCore::dm()->GD.FreeGemTimestamp <= DataManager::NowTimestamp();
    if (shopBadgeShown_ == due) return;
    shopBadgeShown_ = due;
    shop_->ShowNoti(due);
    if (shopGem_) shopGem_->SetActive(due);
}

}  // namespace sproutwar
