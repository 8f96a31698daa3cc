#pragma once

#include "game/session/SplashLoader.h"

namespace eng {
class SceneManager;
}

namespace sproutwar {

// Registers the game's two scenes: the start scene with the splash and the configuration
// owner, and "Gameplay" with everything else.
void RegisterGameScenes(eng::SceneManager& scenes);

}  // namespace sproutwar
