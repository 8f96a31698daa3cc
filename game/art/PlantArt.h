#pragma once

namespace sproutwar {

// The 170 plant levels: ten species cycle with the level, colour palettes and ornaments
// (leaves, pot jewels, crown, aura, tier stars) grow with every ten levels, and each plant
// wears its level number. Registers the "plant" recipe.
namespace plant_art {

void RegisterPlantArt();

}  // namespace plant_art

}  // namespace sproutwar
