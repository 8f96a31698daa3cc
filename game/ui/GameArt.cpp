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

void RegisterGameArt() {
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
