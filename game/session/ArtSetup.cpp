#include "game/session/ArtSetup.h"

#include "game/art/GameArt.h"
#include "game/config/LayoutData.h"

namespace sproutwar {

void RegisterGameArt() {
    art::RegisterRecipes(
        []() -> const std::vector<eng::Vec2>& { return LayoutData::Get().laneWaypoints; });
}

}  // namespace sproutwar
