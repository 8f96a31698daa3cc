#include "game/ui/GameArt.h"

#include "game/battle/EffectArt.h"
#include "game/battle/LaneArt.h"
#include "game/battle/ZombieArt.h"
#include "game/garden/GardenTileArt.h"
#include "game/garden/PlantArt.h"
#include "game/garden/PotArt.h"

void RegisterGameArt() {
    plant_art::RegisterPlantArt();
    pot_art::RegisterPotArt();
    garden_tile_art::RegisterGardenTileArt();
    zombie_art::RegisterZombieArt();
    lane_art::RegisterLaneArt();
    effect_art::RegisterEffectArt();
}
