#pragma once

namespace sproutwar {

// The garden's furniture: the grid slot tiles (locked with a padlock, next to unlock with
// room for its price, open soil bed; glowing as a merge partner) and the trash can with its
// lid. Registers "slot" and "trash".
namespace garden_tile_art {

void RegisterGardenTileArt();

}  // namespace garden_tile_art

}  // namespace sproutwar
