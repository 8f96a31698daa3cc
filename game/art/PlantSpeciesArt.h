#pragma once

#include "engine/Math.h"

namespace sproutwar {

namespace art {
class Pen;
}

// The ten plant species that cycle with the level, each drawn above the pot in the plant's
// unit box (stem base at y = -0.19), in the colours of the level's palette.
namespace plant_art {

inline constexpr int kSpeciesCount = 10;

// What one level looks like: its species, tier (every ten levels) and grade (every four
// tiers), and its colours.
struct PlantLook {
    int level = 0;
    int species = 0;
    int tier = 0;
    int grade = 0;
    eng::Color leaf;
    eng::Color feature;  // the species' signature part: pod, petals, cap, berries…
    eng::Color accent;
    float time = 0.0f;
    bool angry = false;
    bool attacking = false;
};

// Where a species wants its face, its crown and its shots.
struct Face {
    eng::Vec2 centre;
    float eyeRadius = 0.05f;
    eng::Vec2 top;
    eng::Vec2 muzzle;
};

Face DrawSpecies(art::Pen& pen, const PlantLook& look);

}  // namespace plant_art

}  // namespace sproutwar
