/*
 * Runs a panel's cycle of opening and closing against the panel list shared through UIController.
 * OnOpen registers the panel, closes those it covers and stops game time; OnClose sets the time
 * scale and starts the way out, after which IHideAfter calls Close. Close hides the node and may
 * reopen the covered panel, which goes through OnOpen again. `hideRoutine_` holds the one pending
 * hide, and `returnTo_` the panel to go back to.
 */
#include "game/ui/PanelUIController.h"

#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemyController.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/garden/GardenLinks.h"
#include "game/tools/GameContext.h"
#include "game/ui/LoadingController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/UIController.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace {

bool NetworkAvailable() {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    // Without a reachability service the game counts as offline.
    return reachability && reachability->NetworkAvailable();
}

}  // namespace

void PanelUIController::OnOpen() {
    CloseWithAction = false;
    StopOneRoutine(hideRoutine_);  // a way out still playing must not hide the panel again

    // Three cases follow: a panel that covers others remembers the list's last one, a panel opened
    // afresh over nothing forgets any old link, and a panel opened again while already open keeps
    // the link it has.
    const std::vector<PanelUIController*> covered = uic()->Panels().Open(this);
    if (!covered.empty())
        returnTo_ = uic()->Panels().Last();
    else if (!IsOpen)
        returnTo_ = nullptr;
    // A covered panel hands its way back to this one: its own hiding must not reopen it.
    for (PanelUIController* panel : covered) {
        panel->returnTo_ = nullptr;
        panel->OnClose();
    }

    ResetEnemyLooks();
    IsOpen = true;
    ShowPopupLayer(true);
    node()->SetActive(true);
    if (eng::StateAnimator* animator = Animator()) {
        animator->unscaledTime = true;  // game time stands still while a panel is open
        animator->Play("Open");
    }

    GameData& record = dm()->GD;
    // The count steps past the limit just once: with a limit of 5, a count of 5 becomes 6 and the
    // test no longer holds at later openings.
    if (IsVideoContainPanel && record.AdsShowCount == gpr()->Tables().AdsConfig.MaxAdsShow)
        ++record.AdsShowCount;

    // This has to come after the covered panels are closed, because their OnClose sets the time
    // scale back to 1.
    eng::Engine::Current().SetTimeScale(0.0);
    garden_links::CloseTrashTutorialIfShowing();
}

void PanelUIController::OnClose() {
    OnClose(false);
}

float PanelUIController::OnClose(bool l) {
    eng::Engine::Current().SetTimeScale(l ? 0.0 : 1.0);
    IsOpen = false;
    // A panel that is not visible has no way out to play, so it is finished at once and the caller
    // gets a delay of zero.
    if (!node()->ActiveInHierarchy()) {
        Close();
        return 0.0f;
    }
    float delay = 0.0f;
    // The skeleton's ending goes before the animator's; with SkeShowEnd off, a panel with a
    // skeleton still falls through to its animator.
    if (Ske && SkeShowEnd) {
        Ske->SetAnimation("end", false);
        delay = kSkeletonEndSeconds;
    } else if (eng::StateAnimator* animator = Animator()) {
        animator->Play(PopdownState());
        delay = kPopdownSeconds;
    } else {
        Close();
        return 0.0f;
    }
    RestartRoutine(hideRoutine_, IHideAfter(delay));
    return delay;
}

std::string PanelUIController::PopdownState() const {
    const std::string& name = node()->Name();
    if (name == kStarterBoostName) return "StarterBoost Popdown";
    // This matches part of the name, so "Value Gems 2" counts too, while the starter boost name
    // above must match exactly.
    if (name.find(kValueGemsName) != std::string::npos) return "FastGem popdown";
    return "Panel Popdown";
}

eng::Routine PanelUIController::IHideAfter(float seconds) {
    co_await eng::WaitReal(seconds);
    // The handle is cleared first because Close stops whatever it holds, which would otherwise be
    // this very routine.
    hideRoutine_ = {};
    Close();
}

void PanelUIController::Close() {
    StopOneRoutine(hideRoutine_);
    // The callback runs while the node is still active and before any earlier panel returns. It is
    // not cleared, so it runs again at the next close.
    if (CloseCallback) CloseCallback();
    node()->SetActive(false);
    if (dm()->GD.TimeSlowDown > 0) btc()->SlowDownEnemies();

    if (!uic()->Panels().AnyOpen()) ShowPopupLayer(false);
    ReopenPrevious();
}

void PanelUIController::ReopenPrevious() {
    PanelUIController* previous = uic()->Panels().Last();
    // `returnTo_` is only compared, never followed, so the panel is reached solely through the
    // list, from which OnDestroy removes destroyed panels.
    const bool covered = previous && previous == returnTo_;
    returnTo_ = nullptr;
    if (!covered || previous == this) return;
    const std::string& name = previous->node()->Name();
    if (name == kWinLevelName || name == kLoseLevelName || name == kRatingName) return;
    previous->OnOpen();
}

// On success the loading overlay stays up, and the purchase flow has to end it with CloseLoading.
bool PanelUIController::CheckInternetIAPButton() {
    sproutwar::LoadingController* loading = uic()->LoadingController;
    if (loading) loading->Show();
    if (NetworkAvailable()) return true;
    if (loading) loading->Hide();
    nu()->ShowNotice(Language::GetFormat(kNoInternetKey, kNoInternetNotice));
    OnClose();
    return false;
}

void PanelUIController::CloseLoading() {
    if (sproutwar::LoadingController* loading = uic()->LoadingController) loading->Hide();
}

void PanelUIController::OnDestroy() {
    // The UI controller may be gone before its panels are destroyed, and then there is no list
    // left to leave.
    if (!UIController::HasInstance()) return;
    UIController::Instance()->Panels().Forget(this);
}

eng::StateAnimator* PanelUIController::Animator() {
    if (!Anim) Anim = node()->GetComponent<eng::StateAnimator>();
    return Anim;
}

// Panels are drawn over the lane: a zombie's skill look would show through them.
void PanelUIController::ResetEnemyLooks() {
    for (EnemyController* enemy : btc()->CurrentEnemySpawned)
        if (enemy && enemy->SkeEnemy) enemy->SkeEnemy->look.clear();
}

void PanelUIController::ShowPopupLayer(bool show) {
    if (eng::Node* layer = uic()->PopupLayer) layer->SetActive(show);
}

}  // namespace sproutwar
