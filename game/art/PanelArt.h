#pragma once

namespace sproutwar {

// The pictures of the shop's popups: the wooden board with its title ribbon, the cream card
// of one offer row, the round plate a plant icon stands on, and the small damage and
// fire-rate marks of the row's stat line. Boards and cards are drawn in world units, so
// their corners stay round whatever size the layout gives them.
namespace panel_art {

void RegisterPanelArt();

}  // namespace panel_art

}  // namespace sproutwar
