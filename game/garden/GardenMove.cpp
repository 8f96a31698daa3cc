/*
 * Decides what a drop does in ForDrop or ForDiscard, then performs it in Apply through a single
 * call on the plant. ForDrop only reads state, and its tests run from the tutorial's veto through
 * merging to swap or move.
 */
#include "game/garden/GardenMove.h"

#include <string>

#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"

namespace sproutwar {

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The garden's moves during the first-run and trash tutorials are theirs to allow.
bool TutorialHoldsMoves() {
    const std::string tutorial = garden_links::CurrentTutorialId();
    // An empty ID and "HardTut3" both give false, so ForDrop goes on to its other checks; a live
    // ID of another kind snaps every drop back.
    return !tutorial.empty() && !Contains(tutorial, "HardTut") && !Contains(tutorial, "TrashTut");
}

}  // namespace

GardenMove GardenMove::ForDrop(PlantController& plant, GridPlantController* target) {
    if (TutorialHoldsMoves() || !target) return {Kind::SnapBack, plant, target};
    // The trash tutorial lets the plant go nowhere but into the trash can.
    const bool trashTutorial = garden_links::TrashTutorialShowing();
    PlantController* other = target->CurrentPlant();
    if (other && plant.MayMergeOnto(*other))
        return {trashTutorial ? Kind::SnapBack : Kind::Merge, plant, target};
    // Without the own-slot test, the last line would return a swap or move onto the slot the plant
    // already belongs to.
    if (target == plant.GridPlantParent || target->Locked) return {Kind::SnapBack, plant, target};
    if (trashTutorial) return {Kind::SnapBack, plant, target};
    return {other ? Kind::Swap : Kind::Move, plant, target};
}

GardenMove GardenMove::ForDiscard(PlantController& plant) {
    return {Kind::Discard, plant, nullptr};
}

// Nothing is checked again here, so apply the move before the plant, slot or tutorial can change.
void GardenMove::Apply() const {
    switch (kind_) {
        case Kind::SnapBack:
            plant_->ResetPosition();
            return;
        case Kind::Merge:
            plant_->Merge(target_);
            return;
        case Kind::Swap:
            plant_->SwapPlant(target_);
            return;
        case Kind::Move:
            plant_->MoveToNewGrid(target_);
            return;
        case Kind::Discard:
            plant_->ThrowToTrash(true);
            return;
    }
}

}  // namespace sproutwar
