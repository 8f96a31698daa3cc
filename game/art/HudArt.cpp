/*
 * Draws the button backs, bars, badges and icons of the game's overlay and registers each under a
 * string name. The pictures are fixed stacks of shapes in a space about one unit across with y
 * upward, where later shapes cover earlier ones. Two button backs and the bottom bar choose their
 * colour by variant through ByVariant; the other functions ignore the sprite parameters. No
 * function reads the time or the clip, so movement of these pictures has to come from whoever
 * shows them.
 */
#include "game/art/HudArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace hud_art {

namespace {

using art::Pen;
using art::Shade;
using art::palette::kBlue;
using art::palette::kGold;
using art::palette::kGreen;
using art::palette::kInk;
using art::palette::kRed;
using art::palette::kWhite;
using eng::Color;
using eng::Vec2;

// Button backs by variant: green, orange, blue, purple, red.
constexpr std::array<Color, 5> kButtonColors{Color{104, 190, 76, 255}, Color{246, 160, 52, 255},
                                             Color{72, 150, 226, 255}, Color{150, 100, 220, 255},
                                             Color{226, 84, 70, 255}};
// Bottom bar tints by chapter.
constexpr std::array<Color, 6> kChapterColors{Color{96, 150, 64, 255},   Color{170, 140, 80, 255},
                                              Color{80, 130, 150, 255},  Color{150, 96, 120, 255},
                                              Color{110, 110, 150, 255}, Color{90, 90, 90, 255}};

// Picks a colour for a variant that may lie outside the table. The sign is dropped and the rest
// wraps around: with five colours, variant 7 gives entry 2 and -1 gives entry 1, not the last one.
// Adding a colour therefore shifts which one the larger variants get.
template <size_t N>
Color ByVariant(const std::array<Color, N>& colors, int variant) {
    return colors[static_cast<size_t>(std::abs(variant)) % N];
}

void DrawButton(Pen& pen, const eng::SpriteParams& p) {
    const Color base = ByVariant(kButtonColors, p.variant);
    pen.Circle({0.0f, -0.04f}, 0.48f, {30, 40, 20, 90});
    pen.Circle({0.0f, 0.0f}, 0.47f, Shade(base, -0.35f));
    // The face is smaller than the dark disc and sits 0.02 higher, so the dark edge is 0.07 thick
    // at the bottom and 0.03 at the top, which makes the button look raised.
    pen.Circle({0.0f, 0.02f}, 0.42f, base);
    pen.Ellipse({0.0f, 0.2f}, {0.3f, 0.14f}, Shade(base, 0.3f));
}

void DrawWideButton(Pen& pen, const eng::SpriteParams& p) {
    const Color base = ByVariant(kButtonColors, p.variant);
    pen.RoundRect({0.0f, -0.04f}, {1.0f, 0.92f}, 0.3f, {30, 40, 20, 90});
    pen.RoundRect({0.0f, 0.0f}, {0.98f, 0.92f}, 0.3f, Shade(base, -0.35f));
    // The same raised look as the round button, with a lip of 0.1 below and 0.02 above.
    pen.RoundRect({0.0f, 0.04f}, {0.94f, 0.8f}, 0.26f, base);
    pen.RoundRect({0.0f, 0.24f}, {0.82f, 0.26f}, 0.12f, Shade(base, 0.25f));
}

void DrawPill(Pen& pen, const eng::SpriteParams&) {
    // Both layers are partly clear, so what lies behind the pill shows through and the two colours
    // mix where they overlap.
    pen.RoundRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.45f, {40, 50, 30, 170});
    pen.RoundRect({0.0f, 0.05f}, {0.97f, 0.8f}, 0.4f, {70, 86, 50, 150});
}

void DrawBadge(Pen& pen, const eng::SpriteParams&) {
    pen.Circle({0.0f, 0.0f}, 0.5f, kWhite);
    pen.Circle({0.0f, 0.0f}, 0.42f, kRed);
}

void DrawShop(Pen& pen, const eng::SpriteParams&) {
    pen.Rect({0.0f, -0.12f}, {0.62f, 0.44f}, {240, 226, 196, 255});
    pen.Rect({0.0f, -0.2f}, {0.18f, 0.28f}, {150, 96, 56, 255});
    for (int i = 0; i < 4; ++i) {
        // Stripe centres are one stripe width apart, from -0.27 to 0.27, so the awning has no gaps
        // and spans 0.72, a little wider than the 0.62 wall.
        const float x = -0.27f + 0.18f * i;
        // The half disc from 180 to 360 degrees hangs down from y 0.16, exactly where the stripe
        // above it ends, and gives the awning its scalloped edge.
        pen.Pie({x, 0.16f}, 0.1f, 180.0f, 180.0f, i % 2 ? kWhite : kRed);
        pen.Rect({x, 0.22f}, {0.18f, 0.12f}, i % 2 ? kWhite : kRed);
    }
}

// The three panels share their corner points at x -0.12 and 0.12; move a fold in one panel and its
// neighbour has to follow, or a gap opens. The darker middle panel makes the folds visible.
void DrawMap(Pen& pen, const eng::SpriteParams&) {
    pen.Poly({{-0.34f, -0.28f}, {-0.12f, -0.2f}, {-0.12f, 0.32f}, {-0.34f, 0.24f}},
             {236, 220, 170, 255});
    pen.Poly({{-0.12f, -0.2f}, {0.12f, -0.28f}, {0.12f, 0.24f}, {-0.12f, 0.32f}},
             {214, 196, 140, 255});
    pen.Poly({{0.12f, -0.28f}, {0.34f, -0.2f}, {0.34f, 0.32f}, {0.12f, 0.24f}},
             {236, 220, 170, 255});
    pen.Line({-0.24f, 0.1f}, {0.0f, -0.02f}, 0.03f, kRed);
    pen.Line({0.0f, -0.02f}, {0.22f, 0.12f}, 0.03f, kRed);
    pen.Circle({0.22f, 0.12f}, 0.05f, kRed);
}

void DrawMission(Pen& pen, const eng::SpriteParams&) {
    pen.RoundRect({0.0f, 0.0f}, {0.52f, 0.66f}, 0.06f, {250, 244, 226, 255});
    pen.Rect({0.0f, 0.3f}, {0.26f, 0.1f}, {150, 110, 70, 255});
    for (int i = 0; i < 3; ++i) {
        // Rows lie at 0.14, -0.03 and -0.2. The two strokes of a tick meet at its low point, 0.05
        // under the row.
        const float y = 0.14f - 0.17f * i;
        pen.Line({-0.17f, y}, {-0.12f, y - 0.05f}, 0.03f, kGreen);
        pen.Line({-0.12f, y - 0.05f}, {-0.05f, y + 0.04f}, 0.03f, kGreen);
        pen.Line({0.0f, y}, {0.18f, y}, 0.03f, kInk);
    }
}

void DrawEvent(Pen& pen, const eng::SpriteParams&) {
    pen.Rect({0.0f, -0.1f}, {0.56f, 0.42f}, {230, 80, 120, 255});
    pen.Rect({0.0f, 0.14f}, {0.64f, 0.14f}, {246, 110, 150, 255});
    // Drawn after box and lid so that it crosses both: it runs from the box's bottom at -0.31 to
    // 0.25, just above the lid, where the two bow loops take over.
    pen.Rect({0.0f, -0.03f}, {0.1f, 0.56f}, kGold);
    pen.Ellipse({-0.1f, 0.26f}, {0.11f, 0.07f}, kGold, 20.0f);
    pen.Ellipse({0.1f, 0.26f}, {0.11f, 0.07f}, kGold, -20.0f);
}

void DrawSettings(Pen& pen, const eng::SpriteParams&) {
    const Color metal{226, 232, 240, 255};
    for (int i = 0; i < 8; ++i) {
        const float a = i * art::kPi / 4.0f;
        // The eight squares are placed around a circle but not turned themselves. The disc drawn
        // next, in the same metal, hides their inner parts, so just the outer ends show as teeth.
        pen.Rect({std::cos(a) * 0.27f, std::sin(a) * 0.27f}, {0.13f, 0.13f}, metal);
    }
    pen.Circle({0.0f, 0.0f}, 0.27f, metal);
    pen.Circle({0.0f, 0.0f}, 0.11f, {90, 100, 120, 255});
}

void DrawHarvest(Pen& pen, const eng::SpriteParams&) {
    pen.Poly({{-0.32f, 0.0f}, {0.32f, 0.0f}, {0.24f, -0.3f}, {-0.24f, -0.3f}}, {176, 120, 64, 255});
    pen.Line({-0.3f, -0.1f}, {0.3f, -0.1f}, 0.03f, {130, 84, 40, 255});
    // The fruit is painted after the basket and overlaps its rim, so it appears heaped over the
    // edge.
    pen.Circle({-0.14f, 0.08f}, 0.12f, kRed);
    pen.Circle({0.1f, 0.1f}, 0.13f, {250, 150, 40, 255});
    pen.Circle({0.0f, 0.2f}, 0.1f, kGreen);
}

void DrawSeed(Pen& pen, const eng::SpriteParams&) {
    pen.Ellipse({0.0f, -0.06f}, {0.2f, 0.28f}, {196, 140, 70, 255});
    pen.Ellipse({-0.05f, 0.02f}, {0.06f, 0.12f}, Shade({196, 140, 70, 255}, 0.3f));
    // The stem starts at 0.2, just inside the husk, whose top is at 0.22, so no gap shows between
    // them.
    pen.Capsule({0.0f, 0.2f}, {0.0f, 0.36f}, 0.04f, kGreen);
    pen.Ellipse({0.1f, 0.34f}, {0.1f, 0.05f}, kGreen, 20.0f);
}

void DrawAngry(Pen& pen, const eng::SpriteParams&) {
    pen.Circle({0.0f, 0.0f}, 0.32f, {240, 90, 50, 255});
    // Brows drop from 0.16 at the outer ends to 0.08 at the inner ones, which gives the scowl.
    pen.Line({-0.2f, 0.16f}, {-0.05f, 0.08f}, 0.05f, kInk);
    pen.Line({0.2f, 0.16f}, {0.05f, 0.08f}, 0.05f, kInk);
    pen.Circle({-0.11f, 0.02f}, 0.04f, kInk);
    pen.Circle({0.11f, 0.02f}, 0.04f, kInk);
    // The sweep from 0 to 180 degrees is the upper half of a disc, flat side down, so the mouth
    // turns downward.
    pen.Pie({0.0f, -0.17f}, 0.11f, 0.0f, 180.0f, kInk);
}

void DrawFastGen(Pen& pen, const eng::SpriteParams&) {
    // One outline with two inward corners, at (-0.02, -0.02) and (0.02, 0.06). The points have to
    // stay in walking order around the edge, or the bolt's sides would cross.
    pen.Poly({{0.08f, 0.4f},
              {-0.22f, -0.02f},
              {-0.02f, -0.02f},
              {-0.1f, -0.4f},
              {0.22f, 0.06f},
              {0.02f, 0.06f}},
             kGold);
}

void DrawDoubleRich(Pen& pen, const eng::SpriteParams&) {
    pen.Circle({-0.06f, 0.04f}, 0.26f, Shade(kGold, -0.3f));
    pen.Circle({-0.06f, 0.05f}, 0.22f, kGold);
    pen.Text("x2", {0.16f, -0.2f}, 0.26f, kWhite, kInk);
}

void DrawAutoMerge(Pen& pen, const eng::SpriteParams&) {
    pen.Ring({0.0f, 0.0f}, 0.26f, 0.08f, {120, 220, 250, 255});
    pen.Poly({{0.26f, 0.16f}, {0.4f, -0.02f}, {0.12f, -0.02f}}, {120, 220, 250, 255});
    // The other arrowhead with both signs flipped, that is, turned half round. One points up on
    // the right and one down on the left, so the ring reads as turning counter-clockwise.
    pen.Poly({{-0.26f, -0.16f}, {-0.4f, 0.02f}, {-0.12f, 0.02f}}, {120, 220, 250, 255});
    pen.Circle({0.0f, 0.0f}, 0.1f, kGreen);
}

void DrawSlowDown(Pen& pen, const eng::SpriteParams&) {
    const Color ice{200, 236, 255, 255};
    for (int i = 0; i < 3; ++i) {
        // Three strokes 60 degrees apart are enough for six arms, because each runs through the
        // centre from -d to d.
        const float a = i * art::kPi / 3.0f;
        const Vec2 d{std::cos(a) * 0.34f, std::sin(a) * 0.34f};
        pen.Line(-d, d, 0.06f, ice);
    }
    pen.Circle({0.0f, 0.0f}, 0.08f, ice);
}

void DrawStarter(Pen& pen, const eng::SpriteParams&) {
    pen.Ellipse({0.0f, 0.04f}, {0.14f, 0.32f}, {236, 240, 248, 255});
    pen.Circle({0.0f, 0.1f}, 0.06f, kBlue);
    pen.Poly({{-0.14f, -0.12f}, {-0.26f, -0.3f}, {-0.08f, -0.22f}}, kRed);
    pen.Poly({{0.14f, -0.12f}, {0.26f, -0.3f}, {0.08f, -0.22f}}, kRed);
    // The flame's flat top is at -0.28, the lowest point of the hull, so the two touch.
    pen.Poly({{-0.06f, -0.28f}, {0.06f, -0.28f}, {0.0f, -0.42f}}, kGold);
}

// Draws a gem around the given point. The scale applies to the corner offsets and not to the
// point, so the gem grows in place: at 1.3 its half width goes from 0.22 to 0.286.
void DrawGemShape(Pen& pen, Vec2 at, float s) {
    pen.Poly({at + Vec2{-0.22f, 0.08f} * s, at + Vec2{-0.1f, 0.2f} * s, at + Vec2{0.1f, 0.2f} * s,
              at + Vec2{0.22f, 0.08f} * s, at + Vec2{0.0f, -0.24f} * s},
             {90, 200, 250, 255});
    pen.Poly({at + Vec2{-0.1f, 0.2f} * s, at + Vec2{0.1f, 0.2f} * s, at + Vec2{0.0f, 0.08f} * s},
             {190, 240, 255, 255});
}

void DrawFreeGem(Pen& pen, const eng::SpriteParams&) {
    DrawGemShape(pen, {-0.04f, 0.04f}, 1.3f);
    pen.Circle({0.2f, -0.2f}, 0.13f, kWhite);
    // The triangle's corners average to (0.2, -0.2), the centre of the white disc, so the play
    // mark looks centred in it.
    pen.Poly({{0.16f, -0.13f}, {0.16f, -0.27f}, {0.28f, -0.2f}}, kRed);
}

void DrawRemoveAds(Pen& pen, const eng::SpriteParams&) {
    pen.Text("AD", {0.0f, 0.0f}, 0.34f, kWhite, kInk);
    // Ring and slash come after the letters so that they strike them out. The slash ends about
    // 0.34 from the centre, right on the ring.
    pen.Ring({0.0f, 0.0f}, 0.34f, 0.06f, kRed);
    pen.Line({-0.24f, 0.24f}, {0.24f, -0.24f}, 0.06f, kRed);
}

void DrawAdsIcon(Pen& pen, const eng::SpriteParams&) {
    pen.RoundRect({0.0f, 0.0f}, {0.8f, 0.6f}, 0.14f, kRed);
    pen.Poly({{-0.12f, 0.16f}, {-0.12f, -0.16f}, {0.18f, 0.0f}}, kWhite);
}

void DrawSale(Pen& pen, const eng::SpriteParams&) {
    pen.Poly({{-0.3f, 0.1f}, {-0.1f, 0.32f}, {0.32f, 0.32f}, {0.32f, -0.3f}, {-0.1f, -0.3f}},
             {40, 170, 90, 255});
    // A white dot near the slanted left end stands for the tag's hole; it is painted on, not cut
    // out.
    pen.Circle({-0.08f, 0.02f}, 0.05f, kWhite);
    pen.Text("%", {0.14f, 0.0f}, 0.3f, kWhite);
}

void DrawDrone(Pen& pen, const eng::SpriteParams&) {
    const Color body{90, 100, 120, 255};
    pen.Line({-0.36f, 0.12f}, {0.36f, 0.12f}, 0.05f, body);
    for (float x : {-0.36f, 0.36f}) pen.Ellipse({x, 0.2f}, {0.14f, 0.03f}, {200, 210, 220, 200});
    pen.RoundRect({0.0f, 0.02f}, {0.4f, 0.2f}, 0.08f, {250, 190, 60, 255});
    pen.Circle({0.12f, 0.03f}, 0.05f, kBlue);
    // The cable joins two edges: the hull's bottom at -0.08 and the crate's top at -0.2. Moving
    // either part means changing an end here.
    pen.Line({0.0f, -0.08f}, {0.0f, -0.2f}, 0.03f, body);
    pen.RoundRect({0.0f, -0.3f}, {0.26f, 0.2f}, 0.04f, {176, 120, 64, 255});
}

void DrawHand(Pen& pen, const eng::SpriteParams&) {
    const Color skin{255, 220, 190, 255};
    pen.RoundRect({0.02f, -0.14f}, {0.4f, 0.4f}, 0.14f, skin);
    pen.Capsule({-0.06f, 0.0f}, {-0.06f, 0.36f}, 0.13f, skin);
    pen.Capsule({0.24f, -0.06f}, {0.3f, -0.2f}, 0.1f, skin);
    // The ring marks the fingertip, near (-0.06, 0.38), so the point the hand touches is well off
    // the centre of the picture.
    pen.Ring({-0.06f, 0.38f}, 0.1f, 0.02f, kWhite);
}

void DrawNextMap(Pen& pen, const eng::SpriteParams&) {
    pen.Line({-0.18f, -0.36f}, {-0.18f, 0.36f}, 0.05f, {120, 80, 40, 255});
    // The flag's left edge at -0.16 lies just inside the pole's right edge at -0.155, so no gap
    // shows between them.
    pen.Poly({{-0.16f, 0.36f}, {0.3f, 0.22f}, {-0.16f, 0.06f}}, kRed);
}

void DrawChapterBar(Pen& pen, const eng::SpriteParams& p) {
    // Six colours are on hand, so variant 6 starts again with the first.
    const Color base = ByVariant(kChapterColors, p.variant);
    pen.Rect({0.0f, 0.0f}, {1.0f, 1.0f}, Shade(base, -0.2f));
    // Covers y 0.44 to 0.5, a lighter strip along the bar's upper edge.
    pen.Rect({0.0f, 0.47f}, {1.0f, 0.06f}, Shade(base, 0.25f));
    // Specks are spread evenly from x -0.46 to about 0.46, while their height comes from a hash of
    // the index, so the pattern stays the same from frame to frame.
    for (int i = 0; i < 12; ++i)
        pen.Circle({-0.46f + 0.084f * i, -0.3f + 0.2f * art::Hash01(i + 7)}, 0.012f,
                   Shade(base, 0.1f));
}

}  // namespace

// Files the functions under the names that sprites ask for; nothing is drawn yet. A renamed entry
// has to be renamed wherever a sprite uses it too, since the link between the two is the plain
// string.
void RegisterHudArt() {
    art::RegisterPenRecipe("hud_button", DrawButton);
    art::RegisterPenRecipe("hud_wide_button", DrawWideButton);
    art::RegisterPenRecipe("hud_pill", DrawPill);
    art::RegisterPenRecipe("hud_badge", DrawBadge);
    art::RegisterPenRecipe("hud_bg_chapter", DrawChapterBar);
    art::RegisterPenRecipe("icon_shop", DrawShop);
    art::RegisterPenRecipe("icon_map", DrawMap);
    art::RegisterPenRecipe("icon_mission", DrawMission);
    art::RegisterPenRecipe("icon_event", DrawEvent);
    art::RegisterPenRecipe("icon_settings", DrawSettings);
    art::RegisterPenRecipe("icon_harvest", DrawHarvest);
    art::RegisterPenRecipe("icon_seed", DrawSeed);
    art::RegisterPenRecipe("icon_angry", DrawAngry);
    art::RegisterPenRecipe("icon_fastgen", DrawFastGen);
    art::RegisterPenRecipe("icon_doublerich", DrawDoubleRich);
    art::RegisterPenRecipe("icon_automerge", DrawAutoMerge);
    art::RegisterPenRecipe("icon_slowdown", DrawSlowDown);
    art::RegisterPenRecipe("icon_starter", DrawStarter);
    art::RegisterPenRecipe("icon_freegem", DrawFreeGem);
    art::RegisterPenRecipe("icon_removeads", DrawRemoveAds);
    art::RegisterPenRecipe("icon_ads", DrawAdsIcon);
    art::RegisterPenRecipe("icon_sale", DrawSale);
    art::RegisterPenRecipe("hud_drone", DrawDrone);
    art::RegisterPenRecipe("hud_hand", DrawHand);
    art::RegisterPenRecipe("next_map", DrawNextMap);
}

}  // namespace hud_art

}  // namespace sproutwar
