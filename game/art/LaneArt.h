#pragma once

// The battlefield's scenery: the whole portrait backdrop with the grass field, the dirt lane
// winding through the layout's waypoints, fences, flowers, rocks and bushes in the chapter's
// palette, the garden lawn below, and the sapling at the lane's end with its idle, warning
// and dying clips. Registers "lane" (variant = chapter; it fills the whole screen at world
// positions wherever its unscaled, unrotated node sits, so put it first in drawing order)
// and "tree".
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace sproutwar {

namespace lane_art {

// Where the lane runs, asked for each time the scenery is drawn so a re-laid field shows at once.
using LaneWaypoints = std::function<const std::vector<eng::Vec2>&()>;

void RegisterLaneArt(LaneWaypoints laneWaypoints);

}  // namespace lane_art

}  // namespace sproutwar
