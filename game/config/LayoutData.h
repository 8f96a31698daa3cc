#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace sproutwar {

// Where things stand on the battlefield and in the garden, in world units: the zombies'
// lane, the twelve grid slots, the trash can, the drone's stop, the sapling at the lane's
// end and the out-of-sight spot where pooled zombies wait. It is asset data so the scenery
// can be re-laid without touching the rules that walk it.
struct LayoutData {
    static constexpr int kLaneWaypointCount = 24;
    static constexpr int kSlotCount = 12;
    // The HUD's top bar covers the screen above this line; the lane starts below it and
    // nothing of the battlefield is drawn over it.
    static constexpr float kTopBarBottom = 8.55f;
    // The strip below this line belongs to the banner ad: nothing the player needs sits
    // there, whether a banner shows or not.
    static constexpr float kBannerTop = -8.6f;

    std::vector<eng::Vec2> laneWaypoints;  // 24, from below the top bar to the tree
    std::vector<eng::Vec2> slotPositions;  // 12, row by row from the top left
    eng::Vec2 trashPosition;
    eng::Vec2 dronePosition;
    eng::Vec2 treePosition;
    eng::Vec2 enemyParking;

    // Loaded once per game session from "layout.json" in its asset folder; built-in defaults
    // when missing.
    static const LayoutData& Get();
    static LayoutData Defaults();
    // Reads a layout document; every missing or damaged entry keeps its default and is
    // logged, so a bad file still gives a playable field.
    static LayoutData FromJson(std::string_view text);
};

}  // namespace sproutwar
