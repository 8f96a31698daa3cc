#pragma once

#include "engine/Math.h"

namespace sproutwar {

namespace art {
class Pen;
}

// The lane's zombies, drawn facing right in their unit box with the feet at y = -0.5: skin,
// clothes and headgear cycle with the stage; the walk swings arms and legs, the attack
// lunges, the death falls over, a hit flashes; the "slow", "freeze" and "double" looks show
// the plant skills. Registers "zombie", "zombie_miniboss" and "zombie_boss".
namespace zombie_art {

enum class ZombieKind { Normal, MiniBoss, Boss };

// What one zombie looks like this frame.
struct ZombieLook {
    ZombieKind kind = ZombieKind::Normal;
    int stage = 0;
    eng::Color skin;
    eng::Color shirt;
    eng::Color pants;
    eng::Color accent;
    float flash = 0.0f;  // 0..1 towards white, for hits
    float alpha = 1.0f;
    bool slowed = false;
    bool dead = false;
    float time = 0.0f;
};

// The look's colour for a part: the slow look cools it, a hit flashes it, death fades it.
eng::Color Paint(const ZombieLook& look, eng::Color color);

// Headgear cycling with the stage, drawn on a head at `head` of radius `r`.
void DrawHeadgear(art::Pen& pen, const ZombieLook& look, eng::Vec2 head, float r);
// The mini-boss's helmet and armour, the boss's horns, crown and cape.
void DrawMiniBossHelmet(art::Pen& pen, const ZombieLook& look, eng::Vec2 head, float r);
void DrawBossCrown(art::Pen& pen, const ZombieLook& look, eng::Vec2 head, float r);
void DrawBossCape(art::Pen& pen, const ZombieLook& look);

void RegisterZombieArt();

}  // namespace zombie_art

}  // namespace sproutwar
