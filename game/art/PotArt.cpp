/*
 * Paints the pots a plant arrives in, their fall, idle and burst, the open pot reused under
 * plants, and a countdown clock. DrawPot first lays a ground shadow, then either hands over to
 * DrawBurst or sets the pose from PotPose and draws one of four looks; three of those build on
 * DrawFlowerPot and DrawLid. The burst starts at 0.35 of the clip, and that number is shared by
 * PotPose, Bursting and DrawBurst. Drawing keeps no state between frames: time, clip progress and
 * hashes decide everything.
 */
#include "game/art/PotArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace pot_art {

namespace {

using art::Fade;
using art::Pen;
using art::Pose;
using art::Shade;
using art::palette::kGold;
using eng::Color;
using eng::Vec2;

// The values are the sprite's variant numbers. Adding a look also means raising the clamp in
// DrawPot and extending its switch and ShardColour.
enum PotLook { kAutoPot = 0, kShopPot = 1, kDroneCrate = 2, kGoldenPot = 3 };

// Ground contact point. PotPose uses it as the pivot, so squash and wobble leave the foot in
// place, and DrawPot centres the shadow on it.
const Vec2 kBase{0.0f, -0.48f};

// Closed-pot pose: the drop with its landing squash, the idle wobble, the shake before the
// burst.
Pose PotPose(const eng::SpriteParams& params) {
    Pose pose;
    pose.pivot = kBase;
    float p = params.clipProgress;
    if (art::ClipIs(params, "fall")) {
        float drop = art::Window(p, 0.0f, 0.5f);
        // Squaring `drop` makes the pot speed up as it falls: halfway through the drop it has come
        // down a quarter of the way, to 1.5 * 0.75 = 1.125. It reaches the ground at p = 0.5.
        pose.offset = {0.0f, 1.5f * (1.0f - drop * drop)};
        float land = art::Window(p, 0.5f, 1.0f);
        // One full sine wave with shrinking strength. At land = 0.25 squash is 0.75 * 0.22 =
        // 0.165, so the pot is 1.165 wide and 0.835 high; at 0.75 it rebounds slightly tall. It is
        // zero at the end, so the pose settles at normal size.
        float squash = std::sin(land * art::kPi * 2.0f) * (1.0f - land) * 0.22f;
        if (p >= 0.5f)
            pose.scale = {1.0f + squash, 1.0f - squash};
        else
            pose.scale = {0.92f, 1.1f};
        return pose;
    }
    if (art::ClipIs(params, "open") || art::ClipIs(params, "explode")) {
        float shake = art::Window(p, 0.0f, 0.35f);
        // The shaking swells to 9 degrees and 12 percent growth by p = 0.35, the moment the burst
        // replaces the closed pot.
        pose.rotation = std::sin(p * 90.0f) * 9.0f * shake;
        pose.scale = {1.0f + 0.12f * shake, 1.0f + 0.12f * shake};
        return pose;
    }
    // The idle wobble of 2 degrees either way follows params.time rather than the clip's progress,
    // so a looping clip doesn't make it jump.
    pose.rotation = std::sin(static_cast<float>(params.time) * 3.0f) * 2.0f;
    return pose;
}

// True from the moment the closed pot should vanish. Changing 0.35 here means changing it in
// PotPose's shake and DrawBurst's window too.
bool Bursting(const eng::SpriteParams& params) {
    return (art::ClipIs(params, "open") || art::ClipIs(params, "explode")) &&
           params.clipProgress >= 0.35f;
}

// Must follow the pot: the half disc, 0.25 in radius at y = -0.18, covers the soil ellipse
// DrawFlowerPot leaves on top, which reaches 0.23 to either side. The knob at y = 0.08 sits on the
// dome's crown.
void DrawLid(Pen& pen, Color lid, Color knob) {
    pen.Pie({0.0f, -0.18f}, 0.25f, 0.0f, 180.0f, Shade(lid, -0.2f));
    pen.Pie({-0.005f, -0.17f}, 0.235f, 0.0f, 180.0f, lid);
    pen.Ellipse({-0.08f, -0.05f}, {0.08f, 0.035f}, Fade(Color::White(), 0.35f), 20.0f);
    pen.Circle({0.0f, 0.08f}, 0.045f, Shade(knob, -0.25f));
    pen.Circle({-0.005f, 0.085f}, 0.035f, knob);
}

void DrawQuestionMark(Pen& pen, Vec2 at) {
    pen.Text("?", at, 0.16f, Color::White(), {80, 40, 20, 255});
}

void DrawAutoPot(Pen& pen) {
    Color clay{206, 112, 70, 255};
    DrawFlowerPot(pen, clay, Shade(clay, 0.15f));
    DrawLid(pen, {222, 140, 92, 255}, {110, 190, 70, 255});
    pen.Ellipse({0.04f, 0.13f}, {0.05f, 0.022f}, {110, 190, 70, 255}, 30.0f);
    DrawQuestionMark(pen, {0.0f, -0.33f});
}

void DrawShopPot(Pen& pen) {
    Color blue{74, 140, 220, 255}, ribbon{240, 80, 120, 255};
    DrawFlowerPot(pen, blue, Shade(blue, 0.2f));
    DrawLid(pen, Shade(blue, 0.15f), ribbon);
    // The ribbon is two overlapping strips, the lower over the pot (-0.47 to -0.09) and a lighter
    // one over the lid (-0.18 to 0). The bow comes last and covers the lid's knob.
    pen.Rect({0.0f, -0.28f}, {0.07f, 0.38f}, ribbon);
    pen.Rect({0.0f, -0.09f}, {0.07f, 0.18f}, Shade(ribbon, 0.1f));
    pen.Ellipse({-0.08f, 0.1f}, {0.09f, 0.05f}, ribbon, 25.0f);
    pen.Ellipse({0.08f, 0.1f}, {0.09f, 0.05f}, ribbon, -25.0f);
    pen.Circle({0.0f, 0.09f}, 0.035f, Shade(ribbon, -0.2f));
}

void DrawDroneCrate(Pen& pen) {
    Color wood{196, 142, 84, 255}, plank = Shade(wood, -0.25f), metal{150, 160, 172, 255};
    pen.RoundRect({0.0f, -0.22f}, {0.54f, 0.52f}, 0.04f, plank);
    pen.RoundRect({0.0f, -0.22f}, {0.48f, 0.46f}, 0.02f, wood);
    for (float y : {-0.36f, -0.22f, -0.08f}) pen.Rect({0.0f, y}, {0.48f, 0.012f}, plank);
    pen.Line({-0.22f, -0.43f}, {0.22f, -0.01f}, 0.06f, plank);
    // Steps of 2 give the signs -1 and 1, so the four metal corners land at x = -0.24 and 0.24, y
    // = -0.45 and 0.01.
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2)
            pen.Rect({sx * 0.24f, -0.22f + sy * 0.23f}, {0.07f, 0.07f}, metal);
    }
    pen.RoundRect({0.0f, -0.22f}, {0.18f, 0.12f}, 0.03f, {70, 160, 80, 255});
    pen.Ellipse({0.0f, -0.22f}, {0.05f, 0.025f}, {170, 230, 120, 255}, 30.0f);
    pen.Line({-0.18f, 0.04f}, {0.0f, 0.2f}, 0.02f, {90, 90, 100, 255});
    pen.Line({0.18f, 0.04f}, {0.0f, 0.2f}, 0.02f, {90, 90, 100, 255});
    pen.Circle({0.0f, 0.2f}, 0.03f, metal);
}

void DrawGoldenPot(Pen& pen, float time) {
    float shine = 0.5f + 0.5f * std::sin(time * 4.0f);
    pen.Glow({0.0f, -0.2f}, 0.45f, Fade({255, 230, 120, 255}, 0.35f + 0.2f * shine),
             Fade({255, 200, 60, 255}, 0.0f));
    DrawFlowerPot(pen, kGold, Shade(kGold, 0.3f));
    DrawLid(pen, Shade(kGold, 0.15f), {230, 50, 90, 255});
    pen.Star({0.0f, -0.33f}, 0.07f, 0.035f, 4, {230, 50, 90, 255});
    // The shine repeats every 4 units of time: `sweep` runs 0 to 2, the streak crosses during the
    // first half and rests during the second. The sine in its opacity is zero at both ends, so it
    // doesn't pop in or out.
    float sweep = std::fmod(time * 0.5f, 2.0f);
    if (sweep < 1.0f) {
        float x = -0.14f + 0.22f * sweep;
        pen.Line({x - 0.03f, -0.44f}, {x + 0.06f, -0.22f}, 0.05f,
                 Fade(Color::White(), 0.45f * std::sin(sweep * art::kPi)));
    }
    for (int i = 0; i < 3; ++i) {
        // Offsets of 2.1 radians, about a third of a turn, keep the three sparkles from peaking
        // together.
        float twinkle = 0.5f + 0.5f * std::sin(time * 6.0f + i * 2.1f);
        Vec2 at{-0.24f + i * 0.24f, 0.05f + 0.1f * (i % 2)};
        pen.Star(at, 0.05f * twinkle, 0.012f, 4, Fade(Color::White(), twinkle));
    }
}

// Repeats the main colours set in the Draw functions for the shop pot, crate and clay pot; keep
// them equal, or the pieces won't match the pot that broke.
Color ShardColour(int look) {
    switch (look) {
        case kShopPot:
            return {74, 140, 220, 255};
        case kDroneCrate:
            return {196, 142, 84, 255};
        case kGoldenPot:
            return kGold;
        default:
            return {206, 112, 70, 255};
    }
}

// The pot bursting open: a flash, light rays and shards flung outwards under gravity.
void DrawBurst(Pen& pen, int look, float progress) {
    float t = art::Window(progress, 0.35f, 1.0f);
    float fade = 1.0f - t;
    Vec2 centre{0.0f, -0.25f};
    pen.Glow(centre, 0.3f + 0.4f * t, Fade({255, 250, 210, 255}, 0.9f * fade),
             Fade({255, 220, 120, 255}, 0.0f));
    for (int i = 0; i < 8; ++i) {
        // Eight thin triangles, 45 degrees apart, with their bases 0.1 from the centre. The tips
        // start at 0.2 and reach 0.65, quickly at first because of the easing.
        float a = (i * 45.0f + 20.0f) * art::kPi / 180.0f;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 side{-dir.y * 0.035f, dir.x * 0.035f};
        float reach = 0.2f + 0.45f * art::EaseOutCubic(t);
        pen.Poly({centre + dir * 0.1f + side, centre + dir * reach, centre + dir * 0.1f - side},
                 Fade({255, 245, 200, 255}, 0.7f * fade));
    }
    Color shard = ShardColour(look);
    for (int i = 0; i < 7; ++i) {
        float a = (i * 51.0f + 10.0f) * art::kPi / 180.0f;
        // Hashing the index instead of drawing random numbers gives a shard the same speed in each
        // frame, which its path needs. Adding the look varies the scatter between pots.
        float speed = 0.55f + 0.3f * art::Hash01(i + look * 13);
        // The extra 0.3 throws shards upwards before the squared term pulls them down. With speed
        // 0.7, the first shard (10 degrees) ends at 0.7 * 0.474 - 0.9, about 0.57 below the
        // centre.
        Vec2 at = centre + Vec2{std::cos(a), std::sin(a) + 0.3f} * (speed * t) +
                  Vec2{0.0f, -0.9f * t * t};
        Vec2 half{0.05f, 0.035f};
        float spin = t * (300.0f + 200.0f * art::Hash01(i * 3));
        pen.Ellipse(at, half, Fade(i % 2 ? Shade(shard, -0.2f) : shard, fade), spin);
    }
}

void DrawPot(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    // Variants outside the range fall to the nearest look: -1 draws the auto pot, 7 the golden
    // one.
    int look = std::clamp(params.variant, 0, 3);
    Pose pose = PotPose(params);
    float lift = pose.offset.y;
    // The shadow shrinks and fades with height: at the full lift of 1.5 the factor is 1 / 3.25,
    // about 0.31, and the opacity 21 instead of 70. It is drawn before SetPose so that it stays on
    // the ground while the pot falls.
    float shadow = 1.0f / (1.0f + lift * 1.5f);
    pen.Ellipse(kBase + Vec2{0.0f, 0.01f}, {0.27f * shadow, 0.045f * shadow},
                {0, 0, 0, static_cast<uint8_t>(70 * shadow)});
    if (Bursting(params)) {
        DrawBurst(pen, look, params.clipProgress);
        return;
    }
    pen.SetPose(pose);
    float time = static_cast<float>(params.time);
    switch (look) {
        case kShopPot:
            DrawShopPot(pen);
            break;
        case kDroneCrate:
            DrawDroneCrate(pen);
            break;
        case kGoldenPot:
            DrawGoldenPot(pen, time);
            break;
        default:
            DrawAutoPot(pen);
            break;
    }
}

// The golden pot's countdown: a clock face whose gold wedge is the time still left.
void DrawGoldenClock(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float fill = art::Clamp01(params.fillAmount);
    Vec2 c{0.0f, 0.0f};
    pen.Circle(c, 0.5f, {70, 44, 20, 230});
    pen.Circle(c, 0.44f, {255, 248, 228, 255});
    // The negative sweep runs clockwise from 12 o'clock. A fill of 0.25 covers 12 to 3 and is
    // still gold; below that the wedge turns red.
    pen.Pie(c, 0.4f, 90.0f, -360.0f * fill, fill < 0.25f ? Color{240, 90, 60, 255} : kGold);
    pen.Ring(c, 0.47f, 0.06f, Shade(kGold, -0.1f));
    for (int i = 0; i < 4; ++i) {
        float a = i * art::kPi * 0.5f;
        Vec2 dir{std::cos(a), std::sin(a)};
        pen.Line(dir * 0.33f, dir * 0.42f, 0.04f, {110, 70, 30, 255});
    }
    // Points along the wedge's moving edge: fill 0.25 gives 0 degrees, which is 3 o'clock. As time
    // runs out the hand travels back towards 12.
    float hand = (90.0f - 360.0f * fill) * art::kPi / 180.0f;
    pen.Capsule(c, Vec2{std::cos(hand), std::sin(hand)} * 0.34f, 0.06f, {90, 50, 20, 255});
    pen.Circle(c, 0.07f, {90, 50, 20, 255});
    pen.Rect({0.0f, 0.56f}, {0.16f, 0.1f}, Shade(kGold, -0.2f));
}

}  // namespace

// Sets no pose of its own, so it follows whatever the caller has put on the pen. The darker body
// is slightly larger and shows as an outline, and the soil comes last because it lies over the
// rim.
void DrawFlowerPot(Pen& pen, Color body, Color rim) {
    Color dark = Shade(body, -0.25f);
    pen.Poly({{-0.23f, -0.2f}, {0.23f, -0.2f}, {0.17f, -0.48f}, {-0.17f, -0.48f}}, dark);
    pen.Poly({{-0.21f, -0.2f}, {0.19f, -0.2f}, {0.145f, -0.47f}, {-0.155f, -0.47f}}, body);
    pen.Poly({{-0.13f, -0.22f}, {-0.07f, -0.22f}, {-0.06f, -0.45f}, {-0.1f, -0.45f}},
             Fade(Color::White(), 0.18f));
    pen.RoundRect({0.0f, -0.19f}, {0.56f, 0.09f}, 0.03f, Shade(rim, -0.2f));
    pen.RoundRect({0.0f, -0.185f}, {0.54f, 0.07f}, 0.03f, rim);
    pen.Ellipse({0.0f, -0.155f}, {0.23f, 0.025f}, {86, 56, 36, 255});
}

void RegisterPotArt() {
    eng::RecipeBook::Instance().Register("pot", DrawPot);
    eng::RecipeBook::Instance().Register("golden_clock", DrawGoldenClock);
}

}  // namespace pot_art

}  // namespace sproutwar
