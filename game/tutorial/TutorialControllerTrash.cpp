// The discard tutorial and the trash hint: a full garden where nothing can merge teaches, once,
// to drag a plant into the trash can; later it only points there.
#include <algorithm>
#include <map>

#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/garden/TrashCan.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

struct PlantOnSlot {
    // Not owned; the list is meant for use within one call, while the plants are still on the
    // grid.
    PlantController* plant;
    int slot;
};

// The result keeps slot order, which CheckTrashTut relies on to settle ties between plants of the
// same level.
std::vector<PlantOnSlot> PlantsOnGrid() {
    std::vector<PlantOnSlot> plants;
    const std::vector<GridPlantController*>& slots = BehaviourCore::gpc()->GridPlants;
    for (size_t i = 0; i < slots.size(); ++i)
        if (PlantController* plant = slots[i] ? slots[i]->CurrentPlant() : nullptr)
            plants.push_back({plant, static_cast<int>(i)});
    return plants;
}

// Stops at the first level counted twice: levels 3, 5, 3 give true at the third plant. Pots are
// counted too, though CheckTrashTut never picks one to discard.
bool AnyMergePossible(const std::vector<PlantOnSlot>& plants) {
    std::map<int, int> byLevel;
    for (const PlantOnSlot& each : plants)
        if (++byLevel[each.plant->Level] >= 2) return true;
    return false;
}

// The price of the next slot to unlock, 0 when the table has none.
double NextSlotPrice() {
    const std::vector<double>& prices = BehaviourCore::gpr()->Tables().UnlockSlotCost.Price;
    // With 4 slots unlocked the price is Price[3]. A count of 0 gives index -1 and so a price of
    // 0.
    const int index = BehaviourCore::dm()->GD.SlotUnlockedCount - 1;
    return index >= 0 && index < static_cast<int>(prices.size())
               ? prices[static_cast<size_t>(index)]
               : 0.0;
}

}  // namespace

// Whether the garden is full is not tested here, so that is up to the caller.
void TutorialController::CheckTrashTut() {
    const GameData& record = dm()->GD;
    const std::vector<PlantOnSlot> plants = PlantsOnGrid();
    if (AnyMergePossible(plants)) {
        if (record.DoneTrashTut) {
            HideTrash();
            CancelShowHandTrashTut();
        }
        return;
    }
    const bool golden = std::any_of(plants.begin(), plants.end(), [](const PlantOnSlot& each) {
        return each.plant->typePlant == PlantShowUpType::Gold && !each.plant->IsPot;
    });
    // A gold plant that is out of its pot holds back both the lesson and the later hint.
    if (golden) return;
    std::vector<PlantOnSlot> candidates;
    std::copy_if(plants.begin(), plants.end(), std::back_inserter(candidates),
                 [](const PlantOnSlot& each) { return !each.plant->IsPot; });
    // The lowest level is given up first. For levels 4, 2, 2 in slots 0, 1, 2 the stable sort puts
    // slot 1 in front.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const PlantOnSlot& a, const PlantOnSlot& b) { return a.plant->Level < b.plant->Level; });
    if (candidates.empty()) return;
    const PlantOnSlot chosen = candidates.front();

    if (record.DoneTrashTut) {
        if (TrashCan::HasInstance()) TrashCan::Instance()->TurnOnTrash(true);
        // A hint already waiting is left alone, so repeated checks do not put it off. The slot it
        // will point from is fixed now, not when the wait ends.
        if (!trashHint_) trashHint_ = StartRoutine(IShowTrashHint(chosen.slot));
        return;
    }
    eng::Node* popups = uic()->PopupLayer;
    // The lesson gives way to a live step or an open popup; a later check can still start it.
    if (CurrentTut || (popups && popups->ActiveSelf())) return;
    if (dm()->Gold() < NextSlotPrice()) return;
    uic()->ShowHand(chosen.slot, UIController::kTrashHandSlot);
    // The chosen plant stays the only one on the grid that can be touched, so the drag can only be
    // made with it.
    SetAllPlantsTouchable(false, chosen.plant);
    currentTrashTutPlant_ = chosen.plant;
    ShowTrashTut(chosen.plant->node()->WorldPosition());
}

eng::Routine TutorialController::IShowTrashHint(int from) {
    co_await eng::WaitReal(kTrashHintSeconds);
    // An empty handle lets the next check start a new hint.
    trashHint_ = {};
    uic()->ShowHand(from, UIController::kTrashHandSlot);
}

void TutorialController::ShowTrashTut(eng::Vec2) {
    if (CurrentTut) return;
    // The can is turned on before the setup, so its opening can be found at the first layout.
    if (TrashCan::HasInstance()) TrashCan::Instance()->TurnOnTrash(false);
    if (!HardTutSetup(TrashTut, nullptr)) {
        SetAllPlantsTouchable(true, nullptr);
        currentTrashTutPlant_ = nullptr;
    }
}

void TutorialController::TrashTutDone() {
    // Discards outside the lesson end here and leave the record alone.
    if (!ShowingTrashTut) return;
    DataManager& data = *dm();
    data.GD.DoneTrashTut = true;
    data.Save(false);
    ShowingTrashTut = false;
    currentTrashTutPlant_ = nullptr;
    HideOverlay();
    uic()->EnableAllButtons();
    HideTrash();
}

// The step goes without being done, so a later full garden shows it again.
void TutorialController::DisableTrashTut() {
    if (CurrentTutId() != "TrashTut" || !ContentShowing()) return;
    ShowingTrashTut = false;
    currentTrashTutPlant_ = nullptr;
    // CheckTrashTut took touch from the other plants, so it has to be given back when the step is
    // dropped.
    SetAllPlantsTouchable(true, nullptr);
    HideOverlay();
    uic()->EnableAllButtons();
    HideTrash();
    CancelShowHandTrashTut();
}

// Stops the waiting hint as well as the visible hand; otherwise the hand could come up after the
// reason for it has gone.
void TutorialController::CancelShowHandTrashTut() {
    StopOneRoutine(trashHint_);
    uic()->CancelShowHand();
}

// Only plants on the grid at the time of the call are changed. A null exception means that all of
// them are.
void TutorialController::SetAllPlantsTouchable(bool touchable, const PlantController* except) {
    for (const PlantOnSlot& each : PlantsOnGrid())
        if (each.plant != except) each.plant->CanTouch = touchable;
}

void TutorialController::HideTrash() {
    if (TrashCan::HasInstance()) TrashCan::Instance()->TurnOffTrash();
}

}  // namespace sproutwar
