/*
 * Paints small reward pictures: a key, a chest, chapter maps, a lock, clouds, sparkles and a star.
 * RegisterRewardArt ties the drawing functions to recipe names, and they then receive a ready Pen.
 * DrawChapterMap is the one that reads its sprite parameters, using the variant; the others give
 * the same picture at each call, because even their scattered shapes come from hashes of the loop
 * index.
 */
#include "game/art/RewardArt.h"

#include "engine/Sprite.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace reward_art {

namespace {

using art::Pen;
using art::Shade;
using eng::Color;

// Shared by the key, the chest's lock plate and the padlock; their darker parts are shades of it,
// so changing it recolours them together.
constexpr Color kKeyGold{250, 196, 60, 255};
constexpr Color kWood{170, 104, 56, 255};
constexpr Color kIron{90, 84, 96, 255};

void DrawKey(Pen& pen, const eng::SpriteParams&) {
    pen.Ring({-0.2f, 0.12f}, 0.2f, 0.1f, Shade(kKeyGold, -0.3f));
    pen.Ring({-0.2f, 0.14f}, 0.19f, 0.08f, kKeyGold);
    pen.Capsule({-0.02f, 0.0f}, {0.38f, -0.3f}, 0.1f, kKeyGold);
    // The teeth start on the shaft, which passes through (0.26, -0.21), and stand at nearly right
    // angles to it. Moving the shaft means moving them too.
    pen.Line({0.26f, -0.21f}, {0.36f, -0.09f}, 0.07f, kKeyGold);
    pen.Line({0.16f, -0.13f}, {0.25f, -0.02f}, 0.07f, kKeyGold);
}

void DrawChest(Pen& pen, const eng::SpriteParams&) {
    pen.RoundRect({0.0f, -0.12f}, {0.86f, 0.5f}, 0.06f, Shade(kWood, -0.25f));
    pen.RoundRect({0.0f, -0.1f}, {0.8f, 0.44f}, 0.05f, kWood);
    // The lid reaches down to y = 0.05 and so overlaps the box, which ends at 0.13. The iron bands
    // follow because they cross both, and the lock plate comes last to cover the seam.
    pen.RoundRect({0.0f, 0.2f}, {0.86f, 0.3f}, 0.12f, Shade(kWood, 0.12f));
    pen.Rect({-0.3f, 0.0f}, {0.08f, 0.8f}, kIron);
    pen.Rect({0.3f, 0.0f}, {0.08f, 0.8f}, kIron);
    pen.RoundRect({0.0f, 0.05f}, {0.18f, 0.22f}, 0.04f, kKeyGold);
}

// The sky, the ground and a motif of the chapter: broken towers, the savannah's sun and
// acacia, the island's sea and palm, the red desert's stone waves, the graveyard's stones.
void DrawChapterMap(Pen& pen, const eng::SpriteParams& p) {
    struct Look {
        Color sky, ground;
    };
    // Rows 0 to 4 are the chapters and row 5 the locked map. A new chapter needs a row, a higher
    // limit in `variant` and its own case, with the locked row kept last.
    static constexpr Look kLooks[] = {
        {{150, 170, 190, 255}, {120, 124, 118, 255}}, {{250, 200, 120, 255}, {206, 160, 80, 255}},
        {{120, 200, 240, 255}, {40, 150, 200, 255}},  {{240, 170, 110, 255}, {200, 110, 60, 255}},
        {{70, 60, 110, 255}, {60, 80, 64, 255}},      {{120, 120, 130, 255}, {90, 90, 100, 255}},
    };
    // Numbers outside 0 to 5, such as -1 or 9, show the locked map, which also keeps the table
    // index in range.
    const int variant = p.variant < 0 || p.variant > 5 ? 5 : p.variant;
    const Look& look = kLooks[variant];
    pen.RoundRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.16f, Shade(look.ground, -0.4f));
    pen.RoundRect({0.0f, 0.1f}, {0.92f, 0.72f}, 0.12f, look.sky);
    // Painted after the sky, whose lower end it covers, so the horizon lies at -0.26 + 0.2 =
    // -0.06.
    pen.RoundRect({0.0f, -0.26f}, {0.92f, 0.4f}, 0.12f, look.ground);
    switch (variant) {
        case 0:
            // Three towers at x = -0.26, 0 and 0.26; the remainder makes the middle one 0.42 high
            // and the outer two 0.3.
            for (int i = 0; i < 3; ++i)
                pen.Rect({-0.26f + 0.26f * i, -0.02f}, {0.16f, 0.3f + 0.12f * (i % 2)},
                         {96, 98, 108, 255});
            break;
        case 1:
            pen.Circle({0.2f, 0.22f}, 0.14f, {255, 150, 60, 255});
            pen.Line({-0.2f, -0.1f}, {-0.2f, 0.14f}, 0.05f, {110, 70, 40, 255});
            pen.Ellipse({-0.2f, 0.16f}, {0.22f, 0.06f}, {90, 130, 50, 255});
            break;
        case 2:
            pen.Line({0.18f, -0.16f}, {0.12f, 0.2f}, 0.05f, {130, 90, 50, 255});
            // Fronds centred at x = 0.02, 0.12 and 0.22 spread evenly about the top of the trunk
            // at x = 0.12.
            for (int i = 0; i < 3; ++i)
                pen.Ellipse({0.12f + 0.1f * (i - 1), 0.22f}, {0.12f, 0.04f}, {60, 170, 70, 255},
                            0.5f * static_cast<float>(i - 1));
            pen.Ellipse({-0.2f, -0.22f}, {0.2f, 0.06f}, {250, 226, 160, 255});
            break;
        case 3:
            // Each band lies 0.09 above the one before and is one step lighter, with shades 0, 0.1
            // and 0.2.
            for (int i = 0; i < 3; ++i)
                pen.Capsule({-0.36f, -0.08f + 0.09f * i}, {0.36f, -0.02f + 0.09f * i}, 0.06f,
                            Shade({220, 120, 70, 255}, 0.1f * static_cast<float>(i)));
            break;
        case 4:
            pen.Circle({0.24f, 0.24f}, 0.1f, {240, 236, 200, 255});
            for (int i = 0; i < 3; ++i)
                pen.RoundRect({-0.26f + 0.24f * i, -0.1f}, {0.14f, 0.22f}, 0.06f,
                              {150, 150, 160, 255});
            break;
        default:
            // A padlock from three shapes: the larger circle merges with the body as its shackle,
            // and the smaller one has the sky colour of row 5, so it reads as a hole. Change those
            // two colours together.
            pen.Circle({0.0f, 0.02f}, 0.14f, {70, 70, 80, 255});
            pen.RoundRect({0.0f, -0.12f}, {0.34f, 0.26f}, 0.05f, {70, 70, 80, 255});
            pen.Circle({0.0f, 0.02f}, 0.08f, {120, 120, 130, 255});
            break;
    }
}

void DrawLock(Pen& pen, const eng::SpriteParams&) {
    // The shackle is a whole ring; the body painted over it hides the lower part.
    pen.Ring({0.0f, 0.12f}, 0.2f, 0.08f, {200, 200, 210, 255});
    pen.RoundRect({0.0f, -0.14f}, {0.56f, 0.42f}, 0.08f, kKeyGold);
    pen.Circle({0.0f, -0.1f}, 0.06f, Shade(kKeyGold, -0.5f));
    pen.Rect({0.0f, -0.2f}, {0.04f, 0.12f}, Shade(kKeyGold, -0.5f));
}

void DrawClouds(Pen& pen, const eng::SpriteParams&) {
    pen.Rect({0.0f, 0.0f}, {1.0f, 1.0f}, {236, 242, 250, 255});
    for (int i = 0; i < 40; ++i) {
        // Three neighbouring hash seeds per puff, i * 3 + 1 to i * 3 + 3, give x, y and size
        // without sharing a seed with another puff.
        const float x = -0.5f + art::Hash01(i * 3 + 1);
        const float y = -0.5f + art::Hash01(i * 3 + 2);
        pen.Circle({x, y}, 0.06f + 0.08f * art::Hash01(i * 3 + 3), {255, 255, 255, 255});
        // The grey spot sits low and to the right as shading. Painting it within the loop lets
        // later puffs cover earlier spots, which layers the clouds.
        pen.Circle({x + 0.02f, y - 0.02f}, 0.05f, {214, 224, 238, 255});
    }
}

void DrawSparkles(Pen& pen, const eng::SpriteParams&) {
    for (int i = 0; i < 14; ++i) {
        // Centres keep within 0.45 of the middle, leaving a narrow margin for the stars' points.
        const float x = -0.45f + 0.9f * art::Hash01(i * 5 + 11);
        const float y = -0.45f + 0.9f * art::Hash01(i * 5 + 12);
        pen.Star({x, y}, 0.05f + 0.04f * art::Hash01(i), 0.02f, 4, art::palette::kStarGold);
    }
}

// A gold star with a darker rim, for the rating prompt.
void DrawStar(Pen& pen, const eng::SpriteParams&) {
    // The darker star is larger and 0.02 lower, so its rim shows thicker at the bottom.
    pen.Star({0.0f, -0.02f}, 0.48f, 0.22f, 5, Shade(art::palette::kStarGold, -0.35f));
    pen.Star({0.0f, 0.0f}, 0.42f, 0.19f, 5, art::palette::kStarGold);
    pen.Star({-0.06f, 0.08f}, 0.12f, 0.06f, 5, Shade(art::palette::kStarGold, 0.5f));
}

}  // namespace

void RegisterRewardArt() {
    art::RegisterPenRecipe("icon_star", DrawStar);
    art::RegisterPenRecipe("icon_key", DrawKey);
    art::RegisterPenRecipe("icon_chest", DrawChest);
    art::RegisterPenRecipe("map_chapter", DrawChapterMap);
    art::RegisterPenRecipe("icon_lock", DrawLock);
    art::RegisterPenRecipe("clouds", DrawClouds);
    art::RegisterPenRecipe("sparkles", DrawSparkles);
}

}  // namespace reward_art

}  // namespace sproutwar
