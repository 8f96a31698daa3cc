#pragma once

// The battlefield's scenery: the whole portrait backdrop with the grass field, the dirt lane
// winding through the layout's waypoints, fences, flowers, rocks and bushes in the chapter's
// palette, the garden lawn below, and the sapling at the lane's end with its idle, warning
// and dying clips. Registers "lane" (variant = chapter; it fills the whole screen at world
// positions wherever its unscaled, unrotated node sits, so put it first in drawing order)
// and "tree".
namespace lane_art {

void RegisterLaneArt();

}  // namespace lane_art
