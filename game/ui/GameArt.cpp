/*
 * Hands the battle banners their words in the loaded language, then registers the art of the
 * garden, the battle and the HUD. The static local in RegisterGameArt adds the language listener
 * on the first call only, so calling it again does not stack a second listener.
 */
#include "game/ui/GameArt.h"

#include "game/battle/BattleBannerArt.h"
#include "game/battle/BattleMarkerArt.h"
#include "game/battle/EffectArt.h"
#include "game/battle/LaneArt.h"
#include "game/battle/ZombieArt.h"
#include "game/garden/GardenTileArt.h"
#include "game/garden/PlantArt.h"
#include "game/garden/PotArt.h"
#include "game/garden/SlotFxArt.h"
#include "game/ui/HudArt.h"
#include "game/ui/Language.h"

namespace {

void HandBannerTexts() {
    if (!Language::dict) return;  // the English defaults until a language has loaded
    battle_banner_art::BannerTexts texts;
    // Each default word goes in as the second argument beside its own key.
    texts.waveCleared = Language::GetKey("TXT_WAVE_CLEARED", texts.waveCleared);
    texts.defeat = Language::GetKey("TXT_DEFEAT", texts.defeat);
    texts.bossIncoming = Language::GetKey("TXT_BOSS_INCOMING", texts.bossIncoming);
    battle_banner_art::SetTexts(std::move(texts));
}

}  // namespace

void RegisterGameArt() {
    // Pictures that draw words follow the language like the labels do.
    static const int bannerTexts = Language::AddChangeListener(HandBannerTexts);
    static_cast<void>(bannerTexts);
    // The listener covers later changes only, so a language that has already loaded is applied
    // here.
    HandBannerTexts();
    plant_art::RegisterPlantArt();
    pot_art::RegisterPotArt();
    garden_tile_art::RegisterGardenTileArt();
    slot_fx_art::RegisterSlotFxArt();
    zombie_art::RegisterZombieArt();
    lane_art::RegisterLaneArt();
    effect_art::RegisterEffectArt();
    hud_art::RegisterHudArt();
    battle_marker_art::RegisterBattleMarkerArt();
    battle_banner_art::RegisterBattleBannerArt();
}
