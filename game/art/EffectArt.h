#pragma once

namespace sproutwar {

// Projectiles and effects of the battle and the garden: plant shots by level in their trail
// colour (drawn pointing up the node's y axis), the trail streak, the hit spark, the zombie's
// death puff, the merge burst, the pot-opening burst (clip progress drives each burst), the
// hit-point bar (fill amount), and the coin and gem pickups. Registers "bullet", "trail",
// "fx_hit", "fx_death", "fx_merge", "fx_pot_open", "hp_bar", "coin" and "gem".
namespace effect_art {

void RegisterEffectArt();

}  // namespace effect_art

}  // namespace sproutwar
