#pragma once

#include "game/core/BehaviourCore.h"

// One plant on the grid: its level and pot, placement and show-up looks, dragging and
// merging, and its fight against the zombies in its slot's range.
class PlantController : public BehaviourCore {
public:
    // ---- garden: level, pot, placement, drag and merge ----
    // ---- end garden ----

    // ---- combat: target choice, shooting, angry state ----
    // ---- end combat ----
};
