/*
 * Draws a grid tile in three states and a trash can with a moving lid. DrawSlot picks the tile by
 * variant and lays a glow over it when the look asks for one; DrawTrash takes its lid angle and
 * bounce from the clip name and progress. Movement is worked out afresh from the time or clip
 * progress passed in, so nothing is remembered between frames. Both entry points build their own
 * Pen, and the helpers draw through it in back-to-front order.
 */
#include "game/art/GardenTileArt.h"

#include <cmath>

#include "game/art/ArtKit.h"

namespace sproutwar {

namespace garden_tile_art {

namespace {

using art::Fade;
using art::Pen;
using art::Pose;
using art::Shade;
using eng::Color;
using eng::Vec2;

// These numbers are compared with the sprite's variant, so whoever sets the variant has to use the
// same ones.
enum SlotState { kLocked = 0, kNextToUnlock = 1, kUnlocked = 2 };

void DrawSoilBed(Pen& pen) {
    Color grass{120, 196, 84, 255}, soil{128, 84, 52, 255};
    pen.RoundRect({0.0f, -0.03f}, {0.96f, 0.94f}, 0.16f, {54, 96, 44, 120});
    pen.RoundRect({0.0f, 0.0f}, {0.94f, 0.92f}, 0.16f, Shade(grass, -0.15f));
    pen.RoundRect({0.0f, 0.01f}, {0.9f, 0.88f}, 0.15f, grass);
    pen.RoundRect({0.0f, -0.005f}, {0.76f, 0.74f}, 0.12f, Shade(soil, -0.25f));
    pen.RoundRect({0.0f, 0.0f}, {0.74f, 0.7f}, 0.11f, soil);
    pen.Ellipse({-0.1f, 0.12f}, {0.26f, 0.16f}, Shade(soil, 0.06f), 15.0f);
    for (int i = 0; i < 9; ++i) {
        // Each speck uses its own pair of hash indices, 1 and 2 for the first up to 17 and 18 for
        // the last, so x and y do not follow each other and the pattern is the same on each draw.
        Vec2 at{-0.28f + 0.56f * art::Hash01(i * 2 + 1), -0.28f + 0.56f * art::Hash01(i * 2 + 2)};
        pen.Ellipse(at, {0.035f, 0.022f}, i % 3 == 0 ? Shade(soil, 0.22f) : Shade(soil, -0.2f),
                    i * 40.0f);
    }
    pen.Circle({-0.38f, 0.36f}, 0.035f, {240, 240, 250, 255});
    pen.Circle({0.37f, -0.37f}, 0.03f, {250, 220, 90, 255});
}

// Draws a lock centred on its body at the given point; offsets and sizes are multiplied by scale,
// so the parts stay together when it grows.
void DrawPadlock(Pen& pen, Vec2 at, float scale, bool open) {
    Color metal{250, 200, 70, 255};
    // Closed, the shackle's centre lies on the body's top edge at 0.1, so the body painted next
    // hides its lower half. Open, it moves 0.06 aside and up to 0.14, yet its foot still reaches
    // behind the body.
    Vec2 shackle = at + Vec2{open ? 0.06f * scale : 0.0f, (open ? 0.14f : 0.1f) * scale};
    pen.Ring(shackle, 0.085f * scale, 0.04f * scale, {150, 156, 170, 255});
    pen.RoundRect(at, Vec2{0.26f, 0.2f} * scale, 0.04f * scale, Shade(metal, -0.3f));
    pen.RoundRect(at + Vec2{0.0f, 0.005f * scale}, Vec2{0.24f, 0.18f} * scale, 0.035f * scale,
                  metal);
    pen.Circle(at + Vec2{0.0f, 0.015f * scale}, 0.03f * scale, {90, 60, 20, 255});
    pen.Rect(at + Vec2{0.0f, -0.03f * scale}, Vec2{0.02f, 0.05f} * scale, {90, 60, 20, 255});
}

void DrawStoneTile(Pen& pen, Color stone) {
    pen.RoundRect({0.0f, -0.03f}, {0.96f, 0.94f}, 0.16f, {20, 30, 20, 110});
    pen.RoundRect({0.0f, 0.0f}, {0.94f, 0.92f}, 0.16f, Shade(stone, -0.3f));
    pen.RoundRect({0.0f, 0.01f}, {0.9f, 0.88f}, 0.15f, stone);
    pen.RoundRect({0.0f, 0.02f}, {0.8f, 0.76f}, 0.12f, Shade(stone, 0.08f));
    // This line and the next share the point (-0.18, 0.2), which makes them one bent crack.
    pen.Line({-0.3f, 0.32f}, {-0.18f, 0.2f}, 0.015f, Shade(stone, -0.25f));
    pen.Line({-0.18f, 0.2f}, {-0.22f, 0.08f}, 0.015f, Shade(stone, -0.25f));
    pen.Line({0.34f, -0.3f}, {0.22f, -0.22f}, 0.015f, Shade(stone, -0.25f));
}

void DrawLocked(Pen& pen) {
    DrawStoneTile(pen, {104, 116, 110, 255});
    DrawPadlock(pen, {0.0f, 0.0f}, 1.2f, false);
}

void DrawNextToUnlock(Pen& pen, float time) {
    // Swings between 0 and 1 and drives both the dots' opacity and the padlock's size, so they
    // beat together.
    float pulse = 0.5f + 0.5f * std::sin(time * 4.0f);
    DrawStoneTile(pen, {132, 150, 122, 255});
    for (int i = 0; i < 12; ++i) {
        // Twelve dots 30 degrees apart turn by 20 degrees per unit of time, so the ring looks the
        // same again after 1.5 units.
        float a = (i * 30.0f + time * 20.0f) * art::kPi / 180.0f;
        pen.Circle(Vec2{std::cos(a) * 0.4f, 0.01f + std::sin(a) * 0.4f}, 0.022f,
                   Fade({255, 226, 110, 255}, 0.5f + 0.5f * pulse));
    }
    // Raised to y 0.1 to clear the dark plate below: the lock's body ends near y 0, the plate's
    // top is at -0.15.
    DrawPadlock(pen, {0.0f, 0.1f}, 1.0f + 0.06f * pulse, true);
    pen.RoundRect({0.0f, -0.24f}, {0.66f, 0.18f}, 0.09f, {40, 44, 40, 200});
}

void DrawMergeGlow(Pen& pen, float time) {
    float pulse = 0.5f + 0.5f * std::sin(time * 7.0f);
    Color glow{255, 246, 120, 255};
    pen.RoundRect({0.0f, 0.0f}, {1.0f, 0.98f}, 0.18f, Fade(glow, 0.18f + 0.2f * pulse));
    pen.Ring({-0.4f, 0.39f}, 0.05f, 0.03f, Fade(Color::White(), pulse));
    // Runs against the ring in the opposite corner: one is brightest when the other has faded out,
    // which reads as a twinkle.
    pen.Ring({0.4f, -0.39f}, 0.05f, 0.03f, Fade(Color::White(), 1.0f - pulse));
    // Sides 0 and 1 are the upright left and right bars, 2 and 3 the flat bottom and top ones.
    for (int side = 0; side < 4; ++side) {
        float x = side < 2 ? (side == 0 ? -0.47f : 0.47f) : 0.0f;
        float y = side >= 2 ? (side == 2 ? -0.46f : 0.46f) : 0.0f;
        Vec2 size = side < 2 ? Vec2{0.05f, 0.7f} : Vec2{0.7f, 0.05f};
        pen.RoundRect({x, y}, size, 0.025f, Fade(glow, 0.6f + 0.4f * pulse));
    }
}

void DrawSlot(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float time = static_cast<float>(params.time);
    switch (params.variant) {
        case kLocked:
            DrawLocked(pen);
            break;
        case kNextToUnlock:
            DrawNextToUnlock(pen, time);
            break;
        // Takes in kUnlocked and also variants outside the enum.
        default:
            DrawSoilBed(pen);
            break;
    }
    // Comes after the switch so that the glow lies over the tile; it goes by the look, not the
    // state, so a tile in another state can glow too.
    if (params.look == "glow") DrawMergeGlow(pen, time);
}

// Lid angle in degrees: opening while a drag hovers, closing as the can finishes.
float LidAngle(const eng::SpriteParams& params) {
    constexpr float kOpen = 70.0f;
    float p = params.clipProgress;
    // At progress 1 this gives 70 degrees, the angle the closing branch starts from at progress 0,
    // so the lid does not jump between the two clips. The easing runs a little past 70 on the way
    // and settles back.
    if (art::ClipIs(params, "open") || art::ClipIs(params, "start"))
        return kOpen * art::EaseOutBack(p);
    if (art::ClipIs(params, "close") || art::ClipIs(params, "end"))
        return kOpen * (1.0f - art::EaseOutCubic(p));
    // A short flap: 0 at the start, 25 degrees halfway and 0 again at the end.
    if (art::ClipIs(params, "click")) return 25.0f * std::sin(p * art::kPi);
    return 0.0f;
}

void DrawTrash(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    Color body{90, 170, 120, 255}, dark = Shade(body, -0.3f);
    float bounce =
        art::ClipIs(params, "click") ? 0.1f * std::sin(params.clipProgress * art::kPi) : 0.0f;
    Pose whole;
    // The pivot is at the can's foot, so the squash leaves it standing on the ground. Halfway
    // through a click bounce is 0.1, which makes the can 1.1 wide and 0.94 high.
    whole.pivot = {0.0f, -0.45f};
    whole.scale = {1.0f + bounce, 1.0f - bounce * 0.6f};
    pen.SetPose(whole);
    pen.Ellipse({0.0f, -0.46f}, {0.34f, 0.05f}, {0, 0, 0, 70});
    float angle = LidAngle(params);
    // The dark mouth has to come before the body, which covers its lower half and leaves the upper
    // half as the far rim; with the lid nearly shut it is left out.
    if (angle > 5.0f) pen.Ellipse({0.0f, 0.2f}, {0.33f, 0.07f}, {30, 40, 34, 255});
    pen.Poly({{-0.34f, 0.2f}, {0.34f, 0.2f}, {0.27f, -0.45f}, {-0.27f, -0.45f}}, dark);
    pen.Poly({{-0.31f, 0.19f}, {0.31f, 0.19f}, {0.25f, -0.43f}, {-0.25f, -0.43f}}, body);
    for (float x : {-0.15f, 0.0f, 0.15f})
        pen.Line({x * 1.05f, 0.12f}, {x * 0.85f, -0.37f}, 0.04f, Shade(body, -0.15f));
    pen.Poly({{-0.22f, 0.0f}, {-0.12f, 0.0f}, {-0.1f, -0.3f}, {-0.16f, -0.3f}},
             Fade(Color::White(), 0.15f));
    pen.Circle({0.0f, -0.13f}, 0.1f, {240, 250, 240, 255});
    pen.Star({0.0f, -0.13f}, 0.08f, 0.035f, 3, {70, 150, 100, 255}, 180.0f);
    // Starts from the can's pose to keep its bounce scale, then swaps the pivot for a hinge at the
    // right end of the rim. The new pose applies to the shapes drawn after SetPose, so the lid has
    // to come last.
    Pose lid = whole;
    lid.pivot = {0.34f, 0.22f};
    lid.rotation = angle;
    pen.SetPose(lid);
    pen.RoundRect({0.0f, 0.24f}, {0.76f, 0.09f}, 0.04f, dark);
    pen.RoundRect({0.0f, 0.25f}, {0.72f, 0.07f}, 0.035f, Shade(body, 0.1f));
    pen.RoundRect({0.0f, 0.31f}, {0.2f, 0.06f}, 0.03f, dark);
}

}  // namespace

// These two go to the recipe book directly because they take a Painter and make their own Pen.
void RegisterGardenTileArt() {
    eng::RecipeBook::Instance().Register("slot", DrawSlot);
    eng::RecipeBook::Instance().Register("trash", DrawTrash);
}

}  // namespace garden_tile_art

}  // namespace sproutwar
