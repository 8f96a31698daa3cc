#pragma once

namespace sproutwar {

class GridPlantController;
class PlantController;

// What dropping a dragged plant does, decided before anything changes: the checks read the
// plant, the slot it is dropped on and the tutorial, and Apply only carries the decision
// out, so a refused move leaves no trace. Built at the moment of the drop from the slot the
// pointer is over then.
class GardenMove {
  public:
    enum class Kind {
        SnapBack,  // back to its own slot: nothing else changes
        Merge,     // onto a plant it may merge with: one plant of the next level
        Swap,      // onto another plant: the two change slots
        Move,      // onto an empty unlocked slot: the plant moves there
        Discard,   // into the trash can
    };

    // The drop of `plant` on `target` (nullptr: over no slot).
    static GardenMove ForDrop(PlantController& plant, GridPlantController* target);
    // The drop of `plant` on the trash can.
    static GardenMove ForDiscard(PlantController& plant);

    Kind kind() const { return kind_; }
    void Apply() const;

  private:
    GardenMove(Kind kind, PlantController& plant, GridPlantController* target)
        : kind_(kind), plant_(&plant), target_(target) {}

    Kind kind_;
    PlantController* plant_;
    GridPlantController* target_;
};

}  // namespace sproutwar
