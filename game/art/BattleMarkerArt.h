#pragma once

namespace sproutwar {

// Signs drawn over the battle: the red border that glows round the screen as zombies near
// the sapling (its image's opacity says how near), the dizzy stars circling a stunned
// zombie's head, and the target reticle with its "x2" badge on a zombie marked for double
// damage. Registers "warn_bound", "stun_marker" and "crit_marker".
namespace battle_marker_art {

void RegisterBattleMarkerArt();

}  // namespace battle_marker_art

}  // namespace sproutwar
