#pragma once

namespace sproutwar {

// The booster panels' pictures: the board, the "on"/"off" lamp, and
// the HUD's drop machine with its born, idle and active looks.
namespace booster_panel_art {

void RegisterBoosterPanelArt();

}  // namespace booster_panel_art

}  // namespace sproutwar
