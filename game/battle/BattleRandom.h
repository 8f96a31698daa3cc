#pragma once

#include <random>

namespace sproutwar {

// The battlefield's random source: the game's own generator, so a seeded run replays the
// same draws, or a fixed-seed one of its own when the application handed none over.
std::mt19937& BattleRandom();

}  // namespace sproutwar
