#pragma once

namespace sproutwar {

// How a plant reached the grid, which decides its look on arrival: shown at once, or as a
// closed pot in the look of the drop, the shop, the drone or the golden pot.
enum class PlantShowUpType : int { Straight = 0, Auto = 1, Shop = 2, Drone = 3, Gold = 4 };

}  // namespace sproutwar
