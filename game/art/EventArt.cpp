/*
 * Draws a handful of small pictures as stacks of flat shapes and files each under a string name.
 * RegisterEventArt hands the draw functions to the art kit; each works from a Pen alone, ignores
 * the sprite parameters and keeps no state, so these pictures stand still. Shapes sit around the
 * origin, roughly half a unit each way with y upward, and a later shape covers an earlier one, so
 * the order of calls is the layering.
 */
#include "game/art/EventArt.h"

#include <cmath>

#include "engine/Sprite.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace event_art {

namespace {

using art::Pen;
using art::Shade;
using eng::Color;
using namespace art::palette;

// EventPrizeArt.cpp holds its own constant with the same four numbers; change both if the two
// brains are to keep one pink.
constexpr Color kBrainPink{240, 150, 170, 255};
constexpr Color kSeedGold{252, 196, 48, 255};
constexpr Color kBubble{200, 236, 255, 110};

void DrawBrainIcon(Pen& pen, const eng::SpriteParams&) {
    pen.Ellipse({0.0f, 0.0f}, {0.36f, 0.28f}, Shade(kBrainPink, -0.25f));
    pen.Ellipse({0.0f, 0.02f}, {0.33f, 0.25f}, kBrainPink);
    pen.Line({0.0f, 0.26f}, {0.0f, -0.22f}, 0.04f, Shade(kBrainPink, -0.35f));
    for (float side : {-1.0f, 1.0f}) {
        pen.Ring({side * 0.16f, 0.1f}, 0.08f, 0.03f, Shade(kBrainPink, -0.3f));
        pen.Ring({side * 0.18f, -0.08f}, 0.07f, 0.03f, Shade(kBrainPink, -0.3f));
    }
}

void DrawKeyIcon(Pen& pen, const eng::SpriteParams&) {
    pen.Ring({-0.16f, 0.14f}, 0.17f, 0.09f, Shade(kGold, -0.3f));
    pen.Ring({-0.16f, 0.16f}, 0.16f, 0.07f, kStarGold);
    pen.Capsule({0.0f, 0.02f}, {0.32f, -0.28f}, 0.09f, kStarGold);
    // Both teeth start on the shaft: at x 0.22 its centre line is at y -0.19 and this tooth starts
    // at -0.2, so a moved shaft needs its teeth moved too.
    pen.Line({0.22f, -0.2f}, {0.31f, -0.09f}, 0.06f, kStarGold);
    pen.Line({0.13f, -0.12f}, {0.21f, -0.02f}, 0.06f, kStarGold);
    pen.Star({0.22f, 0.26f}, 0.09f, 0.04f, 4, kWhite);
}

// A plump seed with a shine and a sprout, in gold.
void DrawGoldenSeed(Pen& pen, const eng::SpriteParams&) {
    pen.Glow({0.0f, -0.04f}, 0.44f, art::Fade(kRay, 0.6f), art::Fade(kRay, 0.0f));
    pen.Ellipse({0.0f, -0.08f}, {0.24f, 0.32f}, Shade(kSeedGold, -0.3f));
    pen.Ellipse({0.0f, -0.06f}, {0.21f, 0.29f}, kSeedGold);
    pen.Ellipse({-0.07f, 0.02f}, {0.06f, 0.14f}, Shade(kSeedGold, 0.5f), 10.0f);
    pen.Capsule({0.0f, 0.2f}, {0.02f, 0.36f}, 0.05f, kLeaf);
    pen.Ellipse({0.12f, 0.36f}, {0.11f, 0.05f}, kLeaf, 20.0f);
}

// Builds on the plain seed, so a change there shows in this icon as well.
void DrawSeedIcon(Pen& pen, const eng::SpriteParams& params) {
    DrawGoldenSeed(pen, params);
    pen.Star({0.26f, -0.26f}, 0.1f, 0.04f, 4, kWhite);
}

// A clear bubble with a rim and a highlight; the seed is drawn in it by its own picture.
void DrawBubble(Pen& pen, const eng::SpriteParams&) {
    pen.Circle({0.0f, 0.0f}, 0.48f, kBubble);
    pen.Ring({0.0f, 0.0f}, 0.47f, 0.04f, Color{240, 250, 255, 220});
    pen.Ellipse({-0.2f, 0.22f}, {0.12f, 0.06f}, Color{255, 255, 255, 200}, 40.0f);
    pen.Circle({0.24f, -0.22f}, 0.04f, Color{255, 255, 255, 160});
}

// Droplets and sparks thrown out from the middle.
void DrawBubbleBurst(Pen& pen, const eng::SpriteParams&) {
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 36 degrees close one full turn, stars on even steps and drops on odd ones.
        const float angle = static_cast<float>(i) * art::kPi / 5.0f;
        // The scatter depends on i alone, so a droplet keeps its place from frame to frame instead
        // of jittering.
        const float reach = 0.3f + 0.12f * art::Hash01(i + 3);
        const eng::Vec2 at{std::cos(angle) * reach, std::sin(angle) * reach};
        if (i % 2 == 0)
            pen.Star(at, 0.09f, 0.035f, 4, kStarGold);
        else
            pen.Circle(at, 0.05f, Color{220, 244, 255, 220});
    }
}

}  // namespace

void RegisterEventArt() {
    art::RegisterPenRecipe("icon_event_brain", DrawBrainIcon);
    art::RegisterPenRecipe("icon_event_key", DrawKeyIcon);
    art::RegisterPenRecipe("icon_event_seed", DrawSeedIcon);
    art::RegisterPenRecipe("golden_seed", DrawGoldenSeed);
    art::RegisterPenRecipe("seed_bubble", DrawBubble);
    art::RegisterPenRecipe("seed_bubble_burst", DrawBubbleBurst);
}

}  // namespace event_art

}  // namespace sproutwar
