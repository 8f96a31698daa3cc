/*
 * Gathers the registration calls of the separate art modules into one function, so start-up code
 * needs a single call. The modules take no input except the lane art, which is given the
 * waypoints.
 */
#include "game/art/GameArt.h"

#include <utility>

#include "game/art/BattleBannerArt.h"
#include "game/art/BattleMarkerArt.h"
#include "game/art/BoosterPanelArt.h"
#include "game/art/EffectArt.h"
#include "game/art/EventArt.h"
#include "game/art/EventPrizeArt.h"
#include "game/art/GardenTileArt.h"
#include "game/art/HudArt.h"
#include "game/art/PanelArt.h"
#include "game/art/PlantArt.h"
#include "game/art/PotArt.h"
#include "game/art/RewardArt.h"
#include "game/art/SlotFxArt.h"
#include "game/art/ZombieArt.h"

namespace sproutwar {

namespace art {

// A new art module needs its header and a call here to be registered along with the rest.
void RegisterRecipes(lane_art::LaneWaypoints laneWaypoints) {
    plant_art::RegisterPlantArt();
    pot_art::RegisterPotArt();
    garden_tile_art::RegisterGardenTileArt();
    slot_fx_art::RegisterSlotFxArt();
    zombie_art::RegisterZombieArt();
    // The waypoints are moved out here, so nothing below this line may read laneWaypoints.
    lane_art::RegisterLaneArt(std::move(laneWaypoints));
    effect_art::RegisterEffectArt();
    hud_art::RegisterHudArt();
    panel_art::RegisterPanelArt();
    battle_marker_art::RegisterBattleMarkerArt();
    battle_banner_art::RegisterBattleBannerArt();
    booster_panel_art::RegisterBoosterPanelArt();
    reward_art::RegisterRewardArt();
    event_art::RegisterEventArt();
    event_prize_art::RegisterEventPrizeArt();
}

}  // namespace art

}  // namespace sproutwar
