#pragma once

namespace sproutwar {

// The announcements over the battlefield: the green "wave cleared" ribbon with its sprout
// badge and falling confetti, the wilted red "defeat" ribbon, and the hazard-striped "boss
// incoming" strip whose "start" clip snaps open, flashes and folds away. Registers
// "wave_success", "defeat" and "boss_warning".
namespace battle_banner_art {

void RegisterBattleBannerArt();

}  // namespace battle_banner_art

}  // namespace sproutwar
