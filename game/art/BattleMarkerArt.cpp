/*
 * Draws three looping battlefield signs, with motion computed from the sprite's clock alone, so
 * nothing is remembered between frames. The screen border and the stun stars work in world units
 * and fit themselves to the sprite's size, while the crit marker is laid out in fractions of its
 * box and scales with it. Registration ties each draw function to its name in the recipe book, and
 * the remaining helpers build repeated shapes such as frames, stars and arcs.
 */
#include "game/art/BattleMarkerArt.h"

#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace battle_marker_art {

namespace {

using art::Direction;
using art::Fade;
using art::Pen;
using art::Shade;
using art::WorldUnits;
using art::palette::kAlarmRed;
using art::palette::kStarGold;
using eng::Color;
using eng::Vec2;

// One frame-shaped band between `inset` and `inset + depth` from the box edge.
void DrawFrameBand(Pen& pen, Vec2 half, float inset, float depth, Color color) {
    // The top and bottom strips run the full width and the side strips fill only the height
    // between them. Overlapping corners would show darker with a translucent colour. For half {5,
    // 3}, inset 0 and depth 1, the sides are 4 tall.
    float outerX = half.x - inset, outerY = half.y - inset;
    float innerY = outerY - depth;
    pen.Rect({0.0f, outerY - depth * 0.5f}, {outerX * 2.0f, depth}, color);
    pen.Rect({0.0f, -outerY + depth * 0.5f}, {outerX * 2.0f, depth}, color);
    pen.Rect({-outerX + depth * 0.5f, 0.0f}, {depth, innerY * 2.0f}, color);
    pen.Rect({outerX - depth * 0.5f, 0.0f}, {depth, innerY * 2.0f}, color);
}

// A red glow soaking in from every edge, breathing; the image's opacity fades all of it.
void DrawWarnBound(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, WorldUnits(params));
    float time = static_cast<float>(params.time);
    float pulse = 0.5f + 0.5f * std::sin(time * 6.0f);
    Vec2 half = params.size * 0.5f;
    float depth = 0.75f + 0.2f * pulse;
    // The gradient is made of 12 nested frames that touch without overlapping. Squaring `fall`
    // makes it drop quickly inward: at full pulse the outermost has opacity 0.5, the seventh
    // 0.125.
    constexpr int kBands = 12;
    for (int i = 0; i < kBands; ++i) {
        float fall = 1.0f - static_cast<float>(i) / kBands;
        DrawFrameBand(pen, half, depth * i / kBands, depth / kBands,
                      Fade(kAlarmRed, (0.32f + 0.18f * pulse) * fall * fall));
    }
    // Bit by bit the index picks a corner: odd is right, and below 2 is top. The glows round off
    // the square look of the nested frames.
    for (int corner = 0; corner < 4; ++corner) {
        Vec2 at{corner % 2 ? half.x : -half.x, corner < 2 ? half.y : -half.y};
        pen.Glow(at, 1.4f + 0.3f * pulse, Fade(kAlarmRed, 0.45f), Fade(kAlarmRed, 0.0f));
    }
    DrawFrameBand(pen, half, 0.0f, 0.07f, Fade({255, 96, 72, 255}, 0.7f + 0.3f * pulse));
}

// A darker, larger star under the gold one serves as its outline; both take the same `spin` so
// their points stay aligned.
void DrawDizzyStar(Pen& pen, Vec2 at, float size, float spin, float alpha) {
    pen.Star(at, size, size * 0.45f, 5, Fade(Shade(kStarGold, -0.35f), alpha), spin);
    pen.Star(at + Vec2{0.0f, size * 0.08f}, size * 0.78f, size * 0.36f, 5, Fade(kStarGold, alpha),
             spin);
    pen.Circle(at + Vec2{-size * 0.2f, size * 0.25f}, size * 0.14f,
               Fade(Color::White(), 0.8f * alpha));
}

// Stars circling the head on a tilted orbit: those on the far side are smaller and dimmer.
void DrawStunMarker(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, WorldUnits(params));
    float time = static_cast<float>(params.time);
    // A height radius smaller than the width radius is what makes the circle look tilted.
    Vec2 radii{params.size.x * 0.38f, params.size.y * 0.2f};
    constexpr int kOrbitDots = 18;
    for (int i = 0; i < kOrbitDots; ++i) {
        Vec2 dir = Direction(i * 360.0f / kOrbitDots + time * 60.0f);
        pen.Circle({dir.x * radii.x, dir.y * radii.y}, 0.012f, Fade(Color::White(), 0.35f));
    }
    constexpr int kStars = 3;
    // Two passes give depth: the far stars, on the upper half of the orbit, are painted first so
    // that near ones cover them. Each star is drawn in just one pass, and one exactly level counts
    // as near.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kStars; ++i) {
            Vec2 dir = Direction(time * 220.0f + i * 360.0f / kStars);
            bool behind = dir.y > 0.0f;
            if (behind != (pass == 0)) continue;
            // Runs from 0 at the top of the orbit to 1 at the bottom, so size goes from 0.09 to
            // 0.15 and opacity from 0.55 to 1.
            float near = 0.5f - 0.5f * dir.y;
            DrawDizzyStar(pen, {dir.x * radii.x, dir.y * radii.y}, 0.09f + 0.06f * near,
                          time * 200.0f + i * 40.0f, 0.55f + 0.45f * near);
        }
    }
}

// A thick arc as a strip of small quads, each convex.
void DrawArc(Pen& pen, float radius, float width, float startDegrees, float sweepDegrees,
             Color color) {
    // Neighbouring quads share an edge, so the strip has no gaps; a 66 degree sweep turns 8.25
    // degrees per quad.
    constexpr int kSteps = 8;
    float inner = radius - width * 0.5f, outer = radius + width * 0.5f;
    for (int i = 0; i < kSteps; ++i) {
        Vec2 a = Direction(startDegrees + sweepDegrees * i / kSteps);
        Vec2 b = Direction(startDegrees + sweepDegrees * (i + 1) / kSteps);
        pen.Poly({a * inner, a * outer, b * outer, b * inner}, color);
    }
}

void DrawReticle(Pen& pen, float time, Color red) {
    pen.Glow({0.0f, 0.0f}, 0.36f, Fade(red, 0.25f), Fade(red, 0.0f));
    for (int i = 0; i < 4; ++i) {
        // Each arc covers 66 of its 90 degrees, leaving a 24 degree gap centred on the angles
        // where the pointers sit. The two loops must therefore use the same `a`.
        float a = i * 90.0f + time * 45.0f;
        DrawArc(pen, 0.4f, 0.075f, a + 12.0f, 66.0f, Shade(red, -0.3f));
        // One degree shorter at each end and 0.03 thinner than the dark arc, so that one shows as
        // an outline all round.
        DrawArc(pen, 0.4f, 0.045f, a + 13.0f, 64.0f, red);
    }
    for (int i = 0; i < 4; ++i) {
        float a = i * 90.0f + time * 45.0f;
        Vec2 dir = Direction(a), side{-dir.y, dir.x};
        pen.Poly({dir * 0.19f, dir * 0.3f + side * 0.06f, dir * 0.3f - side * 0.06f}, red);
    }
    pen.Ring({0.0f, 0.0f}, 0.24f, 0.02f, Fade(red, 0.7f));
    // The inner cross turns against the outer ring, at twice its speed.
    float inner = -time * 90.0f;
    for (int i = 0; i < 4; ++i) {
        Vec2 dir = Direction(inner + i * 90.0f);
        pen.Line(dir * 0.08f, dir * 0.15f, 0.03f, Fade(Color::White(), 0.9f));
    }
    pen.Circle({0.0f, 0.0f}, 0.03f, red);
}

// A spinning target on the zombie's body with a pulsing "x2" badge at its shoulder.
void DrawCritMarker(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float time = static_cast<float>(params.time);
    Color red{255, 64, 48, 255};
    DrawReticle(pen, time, red);
    Vec2 badge{0.3f, 0.33f};
    // One factor drives both stars and the text, so the label always fits its badge while it
    // swells by 10%.
    float pulse = 1.0f + 0.1f * std::sin(time * 8.0f);
    pen.Star(badge, 0.16f * pulse, 0.11f * pulse, 10, Shade(red, -0.35f), time * 30.0f);
    pen.Star(badge, 0.14f * pulse, 0.095f * pulse, 10, kStarGold, time * 30.0f);
    pen.Text("x2", badge + Vec2{0.0f, -0.005f}, 0.13f * pulse, {210, 40, 30, 255},
             {255, 250, 230, 255});
}

}  // namespace

// Must run before a sprite asks for one of these names.
void RegisterBattleMarkerArt() {
    auto& book = eng::RecipeBook::Instance();
    book.Register("warn_bound", DrawWarnBound);
    book.Register("stun_marker", DrawStunMarker);
    book.Register("crit_marker", DrawCritMarker);
}

}  // namespace battle_marker_art

}  // namespace sproutwar
