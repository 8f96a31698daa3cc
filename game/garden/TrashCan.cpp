/*
 * Shows, animates and hides the trash can by playing clips on one skeleton. Closing takes two
 * steps: the "end" clip plays first, then its completion callback starts a short wait that
 * switches the skeleton's node off. TDeactive holds the delayed automatic close, while endHide_
 * holds the short wait after the clip.
 */
#include "game/garden/TrashCan.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "game/config/Language.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"

namespace sproutwar {

void TrashCan::Start() {
    Hide();
    if (SkeTrash)
        SkeTrash->onComplete = [this](const std::string& clip) { OnTrashAnimationComplete(clip); };
}

bool TrashCan::Shown() const {
    return SkeTrash && SkeTrash->node()->ActiveSelf();
}

void TrashCan::TurnOnTrash(bool onReset) {
    const bool wasShown = Shown();
    Col = true;
    // A hide still waiting from the last close would switch off the can that is being shown now.
    StopOneRoutine(endHide_);
    if (SkeTrash) SkeTrash->node()->SetActive(true);
    // A drag calls this on every move: replaying the pop-up would cut off the lid opening
    // over the can, so only a can that was hidden plays it.
    if (!wasShown && SkeTrash) SkeTrash->SetAnimation("click", false);
    if (onReset) HideAfterDelay();
}

void TrashCan::TurnOffTrash() {
    // Shown() also proves that SkeTrash is set, so the lines below use it without a check.
    if (!Shown()) return;
    garden_links::CancelTrashTutorialHint();
    // The pointer is refused as soon as closing begins, not when the node goes off.
    Col = false;
    SkeTrash->SetAnimation("end", false);
}

void TrashCan::PlayDone() {
    if (Shown()) SkeTrash->SetAnimation("end", false);
}

void TrashCan::HideAfterDelay() {
    RestartRoutine(TDeactive, IHideAfter(delay));
}

void TrashCan::CancelHideAfterDelay() {
    StopOneRoutine(TDeactive);
}

eng::Routine TrashCan::IHideAfter(float seconds) {
    co_await eng::WaitGame(seconds);
    TDeactive = {};
    TurnOffTrash();
}

void TrashCan::OnTrashAnimationComplete(const std::string& clip) {
    // The test of endHide_ keeps a second "end" clip from starting another wait.
    if (clip != "end" || endHide_) return;
    endHide_ = StartRoutine(IHideAfterEnd());
}

eng::Routine TrashCan::IHideAfterEnd() {
    co_await eng::WaitGame(kHideAfterEndSeconds);
    // While endHide_ is set, a finished "end" clip is ignored, so it is emptied here for the next
    // close.
    endHide_ = {};
    Hide();
}

void TrashCan::Hide() {
    Col = false;
    if (SkeTrash) SkeTrash->node()->SetActive(false);
}

void TrashCan::OnPointerEnter(const eng::PointerEvent&) {
    gpc()->TrashColling = true;
    if (isTouching && SkeTrash) SkeTrash->SetAnimation("start", false);
}

void TrashCan::OnPointerExit(const eng::PointerEvent&) {
    gpc()->TrashColling = false;
    if (isTouching && SkeTrash) SkeTrash->SetAnimation("none", false);
}

void TrashCan::OnPointerDown(const eng::PointerEvent&) {
    if (garden_links::HavePanelOpen() || garden_links::TrashTutorialShowing()) return;
    if (SkeTrash) SkeTrash->SetAnimation("click", false);
    garden_links::ShowNotice(
        Language::GetFormat("NOTI_DRAG_TO_TRASH", "Drag a plant here to throw it away!"));
}

}  // namespace sproutwar
