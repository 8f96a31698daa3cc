/*
 * Carries out a booster's effects by passing each one straight to a controller reached through
 * BehaviourCore: the gameplay controller, the battle controller or the HUD. It keeps no state, so
 * the order of calls does not matter to this class.
 */
#include "game/ui/boosters/HudBoosterEffects.h"

#include "game/battle/BattleController.h"
#include "game/garden/GameplayController.h"
#include "game/ui/UIController.h"

namespace sproutwar {

void HudBoosterEffects::StartAngry() {
    BehaviourCore::gpc()->StartAngry();
}

void HudBoosterEffects::StartFastGen() {
    BehaviourCore::gpc()->StartFastGen(false);
}

void HudBoosterEffects::StartMergeLoop() {
    BehaviourCore::gpc()->MergeAuto();
}

void HudBoosterEffects::SlowDownEnemies() {
    BehaviourCore::btc()->SlowDownEnemies();
}

void HudBoosterEffects::CancelHintHand() {
    BehaviourCore::uic()->CancelShowHand();
}

void HudBoosterEffects::StopButtonHighlight() {
    BehaviourCore::uic()->StopShowBtn();
}

void HudBoosterEffects::RefreshHudButtons() {
    BehaviourCore::uic()->CheckButtons();
}

}  // namespace sproutwar
