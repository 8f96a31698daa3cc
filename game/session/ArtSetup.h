#pragma once

namespace sproutwar {

// Registers the game's pictures (see art::RegisterRecipes) with the lane scenery following
// the layout's waypoints and the banners' words following the language in force. Call once
// at start-up, before the first frame is drawn; calling again re-registers the same recipes.
void RegisterGameArt();

}  // namespace sproutwar
