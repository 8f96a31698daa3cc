#pragma once

#include <string>

namespace sproutwar {

// The announcements over the battlefield: the green "wave cleared" ribbon with its sprout
// badge and falling confetti, the wilted red "defeat" ribbon, and the hazard-striped "boss
// incoming" strip whose "start" clip snaps open, flashes and folds away. Registers
// "wave_success", "defeat" and "boss_warning".
namespace battle_banner_art {

// The words the three banners draw, in the language in force (the presentation layer hands
// them over at start and on every change of language).
struct BannerTexts {
    std::string waveCleared = "WAVE CLEARED!";
    std::string defeat = "DEFEAT";
    std::string bossIncoming = "BOSS INCOMING!";
};

void RegisterBattleBannerArt();
void SetTexts(BannerTexts texts);
const BannerTexts& Texts();

}  // namespace battle_banner_art

}  // namespace sproutwar
