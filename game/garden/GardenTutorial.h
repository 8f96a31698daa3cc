#pragma once

#include <string>

namespace sproutwar {

class PlantController;

// What the garden asks of the tutorial that guides it: whether the overlay and the discard
// step show, the live step's ID, the one plant the discard step lets the player drag, the
// garden moves that complete a step, and the idle hints its timer offers. The tutorial implements
// it and provides it in the service registry; without one the garden plays as for a player past
// every tutorial.
class GardenTutorial {
  public:
    virtual bool ContentShowing() const = 0;
    virtual bool TrashTutShowing() const = 0;
    // The live step's ID, "" when none is live.
    virtual std::string CurrentTutId() const = 0;
    virtual const PlantController* CurrentTrashTutPlant() const = 0;
    // Two plants were merged / a plant was moved to another slot.
    virtual void HardTut3Done() = 0;
    virtual void HardTut5Done() = 0;
    // The discard step's plant went into the trash can.
    virtual void TrashTutDone() = 0;
    // A panel opens: a showing discard step goes away, not done.
    virtual void DisableTrashTut() = 0;
    virtual void CancelShowHandTrashTut() = 0;
    // A new plant found no free slot.
    virtual void CheckTrashTut() = 0;
    // The idle hints: the hand showing a possible merge, and the hand over the quick-buy
    // button when buying is the only move.
    virtual void ShowMergeHint() = 0;
    virtual void CheckQuickBuyTut() = 0;

  protected:
    ~GardenTutorial() = default;
};

}  // namespace sproutwar
