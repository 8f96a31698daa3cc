// A plant in the player's hand: pressing, double tapping and dragging it, the moves a drop
// carries out (GardenMove decides which: merge, move, swap, snap back or the trash can);
// plus the automatic merge move.
#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GardenMove.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/TrashCan.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

constexpr const char* kMergeEffectTemplate = "GOEffectMerge";
constexpr float kMergeEffectSeconds = 2.0f;
constexpr float kMergeEffectHeight = 1.0f;
constexpr float kDroneCheckSeconds = 0.2f;
constexpr float kGridWriteAfterMergeSeconds = 0.05f;
constexpr int kGoldenPotFromLevel = 3;

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

bool PlantController::IsMergePartnerFor(const PlantController& mover) const {
    // Tests pot and golden state on this plant only, so a mover that is a pot still finds
    // partners. The limit is inclusive: two plants of level 168 merge into 169, two of 169 do not.
    return this != &mover && Level == mover.Level && !IsPot && Level <= kHighestMergeLevel &&
           typePlant != PlantShowUpType::Gold;
}

bool PlantController::MayMergeOnto(const PlantController& target) const {
    // A level 4 plant dropped on a level 4 pot fails in the partner rule; the pot dropped on the
    // plant fails on the checks added here.
    return target.IsMergePartnerFor(*this) && !IsPot && typePlant != PlantShowUpType::Gold;
}

std::vector<GridPlantController*> PlantController::FindMergePartners() const {
    std::vector<GridPlantController*> partners;
    for (GridPlantController* slot : gpc()->GridPlants) {
        // CurrentPlant follows what stands under the slot's holder, so a slot whose plant is on
        // the drag layer reads as empty.
        PlantController* other = slot->CurrentPlant();
        if (other && other->IsMergePartnerFor(*this)) partners.push_back(slot);
    }
    return partners;
}

void PlantController::HighlightPartners() {
    ListGPCLevel = FindMergePartners();
    for (GridPlantController* slot : ListGPCLevel) slot->ShowGlow(true);
}

void PlantController::HideAllGlows() {
    // Goes over the whole grid instead of ListGPCLevel, so glows from an earlier partner list are
    // cleared as well.
    for (GridPlantController* slot : gpc()->GridPlants) slot->ShowGlow(false);
}

bool PlantController::DragBlocked() const {
    return !CanTouch || garden_links::TrashTutorialBlocks(*this);
}

void PlantController::OnPointerDown(const eng::PointerEvent&) {
    if (!CanTouch) return;
    garden_links::CancelHintHand();
    // A press on a pot ends here: it lights no partners and does not count towards a double tap.
    if (SkePot->node()->ActiveSelf()) {
        HandlePotTap();
        return;
    }
    HighlightPartners();
    const float now = static_cast<float>(GameNow());
    // With tapTime at 0.4, presses at 10.0 and 10.3 seconds start a merge; one at 10.5 counts as a
    // new first press.
    if (tapping && now - lastTapTime < tapTime) {
        tapping = false;
        StopOneRoutine(clearTapping_);
        MergeAuto(false);
    } else {
        tapping = true;
        RestartRoutine(clearTapping_, IClearTapping(tapTime));
    }
    lastTapTime = now;
}

eng::Routine PlantController::IClearTapping(float seconds) {
    co_await eng::WaitGame(seconds);
    // Drops the handle of the routine that is just ending, so the next press does not stop a
    // finished one.
    clearTapping_ = {};
    tapping = false;
}

void PlantController::OnPointerUp(const eng::PointerEvent&) {
    if (typePlant != PlantShowUpType::Gold) HideAllGlows();
}

void PlantController::OnBeginDrag(const eng::PointerEvent& event) {
    GameplayController* controller = gpc();
    if (controller->mergingAuto || DragBlocked()) return;
    beginDrag = true;
    timeBeginDrag = static_cast<float>(GameNow());
    TrashCan::Instance()->isTouching = true;
    const eng::Vec2 position = node()->WorldPosition();
    screenPoint = eng::WorldToCanvas(position);
    // Keeps the point where the plant was grabbed: with the plant at (2, 3) and the pointer at
    // (2.5, 3.25), the offset is (-0.5, -0.25) and the plant does not jump to the pointer.
    offset = position - event.position;
    HighlightPartners();
    garden_links::CancelHintHand();
    node()->SetParent(controller->currentPlantTemp, true);
    controller->currentGridPlantDrag = GridPlantParent;
    // Over another slot the label would run into that plant's; the pot's badge still
    // shows the level.
    if (TxtLevel) TxtLevel->node()->SetActive(false);
}

void PlantController::OnDrag(const eng::PointerEvent& event) {
    // The can appears only once the drag has lasted 0.2 seconds, so a short slip does not bring it
    // up.
    if (GameNow() - timeBeginDrag >= kTrashShowAfterDragSeconds)
        TrashCan::Instance()->TurnOnTrash(false);
    if (DragBlocked()) return;
    node()->SetWorldPosition(event.position + offset);
}

void PlantController::OnEndDrag(const eng::PointerEvent&) {
    if (DragBlocked()) return;
    if (TxtLevel) TxtLevel->node()->SetActive(true);
    GameplayController* controller = gpc();
    TrashCan* trash = TrashCan::Instance();
    // Has to happen before the move is chosen: the slot finds its plant under the holder, and one
    // still on the drag layer would count as gone.
    node()->SetParent(GridPlantParent->PlantHolder, true);
    controller->currentGridPlantDrag = nullptr;
    // An automatic merge that began during the drag has set CurrentGridPlant to its own target, so
    // the drop is not evaluated and the plant snaps back.
    if (controller->mergingAuto) {
        ResetPosition();
    } else {
        if (Contains(garden_links::CurrentTutorialId(), "Trash"))
            trash->TurnOnTrash(false);
        else
            trash->TurnOffTrash();
        trash->isTouching = false;
        HideAllGlows();
        // While tutorial content is showing, the can takes plants only in the trash tutorial;
        // otherwise a drop over it is treated as a drop on the current slot.
        const bool trashMayTakeIt =
            !garden_links::TutorialContentShowing() || garden_links::TrashTutorialShowing();
        const GardenMove move = controller->TrashColling && trashMayTakeIt
                                    ? GardenMove::ForDiscard(*this)
                                    : GardenMove::ForDrop(*this, controller->CurrentGridPlant);
        move.Apply();
    }
    if (controller->TrashColling) trash->PlayDone();
    beginDrag = false;
}

void PlantController::OnApplicationPause(bool paused) {
    // A release may not arrive while the app is paused, so a running drag is ended as if the
    // pointer had been let go at the plant's position.
    if (!paused || !beginDrag) return;
    eng::PointerEvent here;
    here.position = here.pressPosition = node()->WorldPosition();
    OnPointerUp(here);
    OnEndDrag(here);
}

// Neither plant survives: the one on the target and this one go back to the pool, and a new plant
// one level higher is placed. Two plants of level 4 leave a single one of level 5.
void PlantController::Merge(GridPlantController* target) {
    GameplayController* controller = gpc();
    if (PlantController* replaced = target->CurrentPlant()) {
        // The target slot is emptied before AddPlant puts the merged plant on it.
        replaced->ReturnToPool();
        target->SetCurrentPlant(nullptr);
    }
    // Raised on the plant that is about to leave; the copy below is what the record and the new
    // plant use.
    ++Level;
    const int level = Level;
    if (dm()->HighestPlantLevel() < level) FinishNewRecord(level);

    // If no plant comes back, only the landing clip and the effect are skipped; the rest of the
    // merge still runs.
    if (PlantController* merged =
            controller->AddPlant(PlantShowUpType::Straight, level, target->ID, true)) {
        merged->SkePlant->SetAnimation("income", false);
        const eng::Vec2 above =
            target->node()->WorldPosition() + eng::Vec2{0.0f, kMergeEffectHeight};
        gpr()->SpawnSomething(
            kMergeEffectTemplate, above,
            merged->Combat().TfBullet ? merged->Combat().TfBullet->localRotation : 0.0f,
            kMergeEffectSeconds, merged->node(), false, false);
    }
    sc()->PlaySound("merge_success");
    controller->CheckGetDroneAfter(kDroneCheckSeconds);
    if (garden_links::CurrentTutorialId() == "HardTut3") garden_links::TutorialStepDone("HardTut3");
    garden_links::ReportMergeMission();
    controller->UpdateGridPlantAfter(kGridWriteAfterMergeSeconds);

    TrashCan* trash = TrashCan::Instance();
    trash->PlayDone();
    trash->isTouching = false;
    beginDrag = false;
    // Comes last because it returns this plant to the pool. It also frees the slot the plant came
    // from and writes the grid.
    ThrowToTrash(true);
}

void PlantController::FinishNewRecord(int level) {
    dm()->SetHighestPlantLevel(level);
    garden_links::OpenUnlockPlantReward(level);
    // A record of level 2 is stored and rewarded but leaves the golden pot fields alone; from
    // level 3 on, each new record sets the flag and restarts the count.
    if (level < kGoldenPotFromLevel) return;
    GameData& gd = dm()->GD;
    gd.GoldenPlantBorn = true;
    gd.AutoPlantBornCount = 0;
}

void PlantController::MoveToNewGrid(GridPlantController* grpc) {
    // The old slot is released while GridPlantParent still points to it.
    if (GridPlantParent) GridPlantParent->SetCurrentPlant(nullptr);
    grpc->SetCurrentPlant(this);
    GridPlantParent = grpc;
    node()->SetParent(grpc->PlantHolder, true);
    ResetPosition();
    gpc()->UpdateGridPlant();
    if (garden_links::CurrentTutorialId() == "HardTut5") garden_links::TutorialStepDone("HardTut5");
}

void PlantController::SwapPlant(GridPlantController* target) {
    GridPlantController* own = GridPlantParent;
    PlantController* other = target->CurrentPlant();
    other->MoveToNewGrid(own);
    // This move clears the field of `own`, which by now refers to `other`. The slot recovers it on
    // the next CurrentPlant read, since `other` already stands under its holder.
    MoveToNewGrid(target);
}

void PlantController::ResetPosition() {
    // Zero is relative to the holder, so the plant must already be parented to the right slot.
    node()->localPosition = {};
    SkePlant->SetAnimation("income", false);
}

void PlantController::ThrowToTrash(bool anim) {
    GameplayController* controller = gpc();
    // The slot is cleared only while it still refers to this plant, so another plant that has
    // taken its place stays.
    if (GridPlantParent && GridPlantParent->CurrentPlant() == this)
        GridPlantParent->SetCurrentPlant(nullptr);
    ReturnToPool();
    controller->UpdateGridPlant();
    if (anim) TrashCan::Instance()->PlayDone();
    controller->CheckGetDroneAfter(kDroneCheckSeconds);
    if (garden_links::TrashTutorialShowing()) garden_links::TrashTutorialDone();
    // Ends any touch lock on the plants that remain, whichever plant was removed.
    for (GridPlantController* slot : controller->GridPlants)
        if (PlantController* plant = slot->CurrentPlant()) plant->CanTouch = true;
}

bool PlantController::MergeAuto(bool force) {
    GameplayController* controller = gpc();
    if (controller->mergingAuto && !force) return false;
    const std::vector<GridPlantController*> partners = FindMergePartners();
    if (partners.empty()) return false;
    // The first partner in grid order travels and this plant stays as the target: with partners on
    // slots 2 and 7, the one on 2 moves here.
    PlantController* mover = partners.front()->CurrentPlant();
    GridPlantController* target = GridPlantParent;
    controller->CurrentGridPlant = target;
    controller->mergingAuto = true;

    eng::Node* moving = mover->node();
    const eng::Vec2 from = moving->WorldPosition();
    const eng::Vec2 to = node()->WorldPosition();
    // Tied to the moving node, so the KillAll in ReturnToPool also ends this move if the plant
    // leaves the grid early.
    std::shared_ptr<eng::Tween> tween =
        eng::Engine::Current().Tweens().Create(kAutoMergeMoveSeconds, moving);
    tween->onUpdate = [moving, from, to](float t) {
        moving->SetWorldPosition(eng::Vec2::Lerp(from, to, t));
    };
    tween->onComplete = [mover, target, controller] {
        mover->Merge(target);
        // Cleared only after Merge has returned, so no drag or unforced merge can start while the
        // grid is half changed.
        controller->mergingAuto = false;
    };
    return true;
}

}  // namespace sproutwar
