/*
 * Draws what zombies wear on their heads, plus the boss's cape. DrawHeadgear chooses one of eight
 * small functions from the stage, while the mini-boss and boss pieces have entry points of their
 * own. Head pieces are laid out in multiples of the radius `r` around the head centre, so they fit
 * any build, with positive x on the facing side. They are drawn over a finished head; the cape
 * uses body coordinates and must be drawn before the body.
 */
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/ZombieArt.h"

namespace sproutwar {

namespace zombie_art {

namespace {

using art::Fade;
using art::Pen;
using art::Shade;
using eng::Color;
using eng::Vec2;

// Must match the switch in DrawHeadgear: cases 1 to 7, plus 0, which falls to the default. A
// larger count without a new case would only show bare hair more often.
constexpr int kHeadgearCount = 8;

// The strokes start at 0.9 to 0.95 r above the centre, just inside the skull's edge, so the tufts
// look rooted.
void Hair(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color hair = Paint(look, {60, 52, 48, 255});
    pen.Line(head + Vec2{-0.3f * r, 0.9f * r}, head + Vec2{-0.5f * r, 1.35f * r}, 0.12f * r, hair);
    pen.Line(head + Vec2{0.0f, 0.95f * r}, head + Vec2{0.1f * r, 1.45f * r}, 0.12f * r, hair);
    pen.Line(head + Vec2{0.3f * r, 0.9f * r}, head + Vec2{0.55f * r, 1.25f * r}, 0.12f * r, hair);
}

void TrafficCone(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color orange = Paint(look, {250, 130, 40, 255});
    pen.Poly({head + Vec2{-0.8f * r, 0.6f * r}, head + Vec2{0.8f * r, 0.6f * r},
              head + Vec2{0.08f * r, 2.1f * r}, head + Vec2{-0.08f * r, 2.1f * r}},
             orange);
    // The stripe is cut to the cone's slope. At height 1.1 r the cone is 0.56 r to each side and
    // the stripe 0.52 r; at 1.4 r they are about 0.42 r and 0.4 r. Changing the cone's corners
    // means recomputing these.
    pen.Poly({head + Vec2{-0.52f * r, 1.1f * r}, head + Vec2{0.52f * r, 1.1f * r},
              head + Vec2{0.4f * r, 1.4f * r}, head + Vec2{-0.4f * r, 1.4f * r}},
             Paint(look, {250, 250, 245, 255}));
    pen.RoundRect(head + Vec2{0.0f, 0.6f * r}, Vec2{2.0f, 0.22f} * r, 0.08f * r,
                  Shade(orange, -0.2f));
}

// An upturned bucket: the wide mouth, 0.95 r to each side, sits low on the head and narrows to
// 0.75 r at the top. Darker and lighter bands hide the two cut edges.
void Bucket(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color metal = Paint(look, {170, 178, 190, 255});
    pen.Poly({head + Vec2{-0.95f * r, 0.45f * r}, head + Vec2{0.95f * r, 0.45f * r},
              head + Vec2{0.75f * r, 1.5f * r}, head + Vec2{-0.75f * r, 1.5f * r}},
             metal);
    pen.Rect(head + Vec2{0.0f, 0.55f * r}, Vec2{1.95f, 0.16f} * r, Shade(metal, -0.25f));
    pen.Rect(head + Vec2{0.0f, 1.45f * r}, Vec2{1.55f, 0.12f} * r, Shade(metal, 0.2f));
    pen.Line(head + Vec2{-0.45f * r, 0.7f * r}, head + Vec2{-0.35f * r, 1.4f * r}, 0.18f * r,
             Fade(Color::White(), 0.35f));
}

void Cap(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color cap = Paint(look, look.accent);
    pen.Pie(head + Vec2{0.0f, 0.35f * r}, 0.95f * r, 0.0f, 180.0f, cap);
    pen.RoundRect(head + Vec2{0.85f * r, 0.38f * r}, Vec2{0.95f, 0.16f} * r, 0.08f * r,
                  Shade(cap, -0.25f));
    // The button sits exactly on top of the dome: 0.35 r for its centre plus 0.95 r for its radius
    // gives 1.3 r.
    pen.Circle(head + Vec2{0.0f, 1.3f * r}, 0.12f * r, Shade(cap, 0.3f));
}

void TopHat(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color hat = Paint(look, {44, 40, 48, 255});
    pen.RoundRect(head + Vec2{0.0f, 0.72f * r}, Vec2{2.0f, 0.2f} * r, 0.08f * r, hat);
    pen.Rect(head + Vec2{0.0f, 1.35f * r}, Vec2{1.2f, 1.2f} * r, hat);
    // Spans 0.84 r to 1.06 r, just above the brim, whose upper edge is at 0.82 r.
    pen.Rect(head + Vec2{0.0f, 0.95f * r}, Vec2{1.2f, 0.22f} * r, Paint(look, look.accent));
}

void PartyHat(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color a = Paint(look, look.accent), b = Paint(look, {250, 240, 120, 255});
    // The tip is 0.25 r forward of the centre, so the hat leans. The stripe's corners are skewed
    // to follow the leaning sides, and the pompom is drawn last to cover the sharp point.
    Vec2 tip = head + Vec2{0.25f * r, 2.1f * r};
    pen.Poly({head + Vec2{-0.6f * r, 0.75f * r}, head + Vec2{0.65f * r, 0.75f * r}, tip}, a);
    pen.Poly({head + Vec2{-0.3f * r, 1.25f * r}, head + Vec2{0.45f * r, 1.25f * r},
              head + Vec2{0.36f * r, 1.5f * r}, head + Vec2{-0.14f * r, 1.5f * r}},
             b);
    pen.Circle(tip, 0.2f * r, b);
}

void FootballHelmet(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color shell = Paint(look, look.accent);
    // Turning the half disc by 10 degrees raises its front edge and lowers its back one, which
    // covers the nape and leaves the face open for the guard.
    pen.Pie(head + Vec2{-0.05f * r, 0.1f * r}, 1.12f * r, 10.0f, 190.0f, shell);
    pen.Line(head + Vec2{-0.9f * r, 0.5f * r}, head + Vec2{0.6f * r, 1.0f * r}, 0.16f * r,
             Shade(shell, 0.35f));
    Color guard = Paint(look, {220, 220, 228, 255});
    pen.Line(head + Vec2{0.6f * r, 0.2f * r}, head + Vec2{1.15f * r, -0.4f * r}, 0.1f * r, guard);
    pen.Line(head + Vec2{0.75f * r, -0.05f * r}, head + Vec2{1.2f * r, -0.05f * r}, 0.1f * r,
             guard);
}

void Bandana(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color cloth = Paint(look, {210, 50, 60, 255});
    pen.Pie(head + Vec2{0.0f, 0.3f * r}, 0.98f * r, 0.0f, 180.0f, cloth);
    for (int i = 0; i < 3; ++i)
        pen.Circle(head + Vec2{(-0.45f + i * 0.45f) * r, 0.75f * r}, 0.1f * r,
                   Paint(look, {250, 240, 240, 255}));
    // One offset moves both loose corners of the tail together by up to 0.15 r, while the corner
    // at the knot stays fixed to the cloth.
    float flutter = std::sin(look.time * 8.0f) * 0.15f * r;
    pen.Poly({head + Vec2{-0.9f * r, 0.4f * r}, head + Vec2{-1.5f * r, 0.1f * r + flutter},
              head + Vec2{-1.35f * r, 0.5f * r + flutter}},
             Shade(cloth, -0.15f));
}

}  // namespace

// The stage picks the piece by remainder: 13 % 8 = 5 gives the party hat, and 8 starts again with
// hair. It relies on MakeLook keeping the stage at 0 or above.
void DrawHeadgear(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    switch (look.stage % kHeadgearCount) {
        case 1:
            TrafficCone(pen, look, head, r);
            break;
        case 2:
            Bucket(pen, look, head, r);
            break;
        case 3:
            Cap(pen, look, head, r);
            break;
        case 4:
            TopHat(pen, look, head, r);
            break;
        case 5:
            PartyHat(pen, look, head, r);
            break;
        case 6:
            FootballHelmet(pen, look, head, r);
            break;
        case 7:
            Bandana(pen, look, head, r);
            break;
        default:
            Hair(pen, look, head, r);
            break;
    }
}

void DrawMiniBossHelmet(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color iron = Paint(look, {132, 140, 156, 255});
    // The larger dark dome goes under the iron one and shows only as a rim around it.
    pen.Pie(head + Vec2{0.0f, 0.15f * r}, 1.1f * r, 0.0f, 180.0f, Shade(iron, -0.2f));
    pen.Pie(head + Vec2{0.0f, 0.2f * r}, 1.02f * r, 0.0f, 180.0f, iron);
    pen.Rect(head + Vec2{0.0f, 0.2f * r}, Vec2{2.15f, 0.22f} * r, Shade(iron, -0.3f));
    for (int i = -1; i <= 1; ++i) {
        // The outer spikes start 0.25 r lower than the middle one, at 0.7 r against 0.95 r, to
        // follow the curve of the dome. All three bases lie inside the dome, so none appears to
        // float.
        Vec2 base = head + Vec2{i * 0.55f * r, 0.95f * r - std::abs(i) * 0.25f * r};
        pen.Poly({base + Vec2{-0.16f * r, 0.0f}, base + Vec2{0.16f * r, 0.0f},
                  base + Vec2{0.0f, 0.55f * r}},
                 Paint(look, {220, 224, 232, 255}));
    }
    pen.Line(head + Vec2{-0.55f * r, 0.6f * r}, head + Vec2{-0.2f * r, 0.95f * r}, 0.14f * r,
             Fade(Color::White(), 0.35f));
    pen.Circle(head + Vec2{0.0f, 0.2f * r}, 0.1f * r, Paint(look, look.accent));
}

void DrawBossCrown(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Color horn = Paint(look, {236, 226, 200, 255});
    // `side` mirrors the horns: it flips both the base position and the outward lean of the tip.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 base = head + Vec2{side * 0.75f * r, 0.55f * r};
        pen.Poly({base + Vec2{-0.18f * r, 0.0f}, base + Vec2{0.18f * r, 0.0f},
                  base + Vec2{side * 0.55f * r, 0.95f * r}},
                 horn);
    }
    Color gold = Paint(look, {252, 200, 50, 255});
    Vec2 c = head + Vec2{0.0f, 0.95f * r};
    // The outline runs along the base and back over three peaks with two dips between them. It is
    // concave, so the points must stay in this order to keep the dips open.
    pen.Poly(
        {c + Vec2{-0.6f * r, -0.15f * r}, c + Vec2{0.6f * r, -0.15f * r},
         c + Vec2{0.7f * r, 0.5f * r}, c + Vec2{0.33f * r, 0.15f * r}, c + Vec2{0.0f, 0.6f * r},
         c + Vec2{-0.33f * r, 0.15f * r}, c + Vec2{-0.7f * r, 0.5f * r}},
        gold);
    pen.Rect(c + Vec2{0.0f, -0.08f * r}, Vec2{1.2f, 0.16f} * r, Shade(gold, -0.25f));
    float glint = 0.5f + 0.5f * std::sin(look.time * 5.0f);
    pen.Circle(c + Vec2{0.0f, 0.12f * r}, 0.12f * r, Paint(look, {230, 40, 70, 255}));
    // The glint drives both size and opacity, so the sparkle disappears completely at the low
    // point of the pulse instead of leaving its small core visible.
    pen.Star(c + Vec2{0.45f * r, 0.35f * r}, 0.25f * r * glint, 0.05f * r, 4,
             Fade(Color::White(), glint));
}

// Uses unit-box coordinates rather than head-relative ones. Only the trailing lower corners take
// `wave`, up to 0.03 either way, so the cape stays fixed at the shoulders.
void DrawBossCape(Pen& pen, const ZombieLook& look) {
    Color cape = Paint(look, Shade(look.accent, -0.35f));
    float wave = std::sin(look.time * 3.0f) * 0.03f;
    pen.Poly({{-0.18f, 0.22f},
              {0.12f, 0.22f},
              {-0.05f, -0.42f},
              {-0.3f + wave, -0.46f},
              {-0.42f + wave, -0.3f}},
             cape);
    // The darker fold uses the same `wave` as the cape, which keeps it moving with the cloth.
    pen.Poly({{-0.2f, 0.18f}, {-0.05f, 0.2f}, {-0.3f + wave, -0.4f}, {-0.4f + wave, -0.3f}},
             Shade(cape, -0.2f));
}

}  // namespace zombie_art

}  // namespace sproutwar
