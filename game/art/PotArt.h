#pragma once

#include "engine/Math.h"

namespace sproutwar {

namespace art {
class Pen;
}

// The flower pots of the garden: the four closed looks a new plant arrives in (auto drop,
// shop, drone crate, golden pot) with their fall, idle and burst-open clips, the pot that
// stands under every open plant, and the golden pot's countdown clock.
namespace pot_art {

// A flower pot in the unit box: rim top at y = -0.17, base at y = -0.48.
void DrawFlowerPot(art::Pen& pen, eng::Color body, eng::Color rim);

// Registers "pot" and "golden_clock".
void RegisterPotArt();

}  // namespace pot_art

}  // namespace sproutwar
