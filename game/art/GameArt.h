#pragma once

#include "game/art/LaneArt.h"

namespace sproutwar {

namespace art {

// Registers every procedural picture of the game in the engine's recipe book: plants, pots,
// the golden clock, slots, the trash can, zombies, the lane scenery, the sapling, shots,
// trails, effects, the hit-point bar, coins and gems, the slot unlock overlay, the battle's
// warning border, stun and double-damage marks, its wave, defeat and boss banners, and the
// boards and cards of the shop panels. Call once at start-up, before the first frame is
// drawn; calling again re-registers the same recipes. The lane scenery follows
// `laneWaypoints`, the only outside fact a picture needs.
void RegisterRecipes(lane_art::LaneWaypoints laneWaypoints);

}  // namespace art

}  // namespace sproutwar
