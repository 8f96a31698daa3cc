/*
 * Draws the body of a plant for one of ten species and reports where its face, crown and shots
 * belong. DrawSpecies picks a drawer from a table by species number; the drawer paints with the
 * caller's Pen in unit-box coordinates and returns a Face in those same coordinates. Later shapes
 * cover earlier ones, so the drawers work from back to front. Nothing is kept between calls:
 * movement comes from look.time and growth from look.tier, so the same look gives the same
 * picture.
 */
#include "game/art/PlantSpeciesArt.h"

#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace plant_art {

namespace {

using art::Pen;
using art::Shade;
using art::palette::kHighlight;
using eng::Color;
using eng::Vec2;

// Drawers call this first so that the head painted afterwards hides the stem's upper end. `top` is
// the height where the stem stops; it starts at the pot line, y = -0.19.
void Stem(Pen& pen, const PlantLook& look, float top) {
    pen.Capsule({0.0f, -0.19f}, {0.0f, top}, 0.06f, Shade(look.leaf, -0.15f));
}

// The barrel goes down before the head, so the head circle hides where they join. The muzzle at x
// = 0.34 lies in the dark mouth ellipse centred at x = 0.31; move them together or shots will
// leave from beside the barrel.
Face PeaPod(Pen& pen, const PlantLook& look) {
    Stem(pen, look, 0.0f);
    Vec2 head{0.0f, 0.13f};
    pen.Ellipse({-0.13f, 0.31f}, {0.11f, 0.045f}, Shade(look.leaf, -0.1f), 40.0f);
    pen.Capsule({0.1f, 0.15f}, {0.29f, 0.17f}, 0.14f, Shade(look.feature, -0.08f));
    pen.Ellipse({0.31f, 0.17f}, {0.035f, 0.07f}, Shade(look.feature, -0.45f));
    pen.Circle(head, 0.2f, Shade(look.feature, -0.2f));
    pen.Circle(head + Vec2{-0.01f, 0.015f}, 0.185f, look.feature);
    pen.Ellipse(head + Vec2{-0.07f, 0.1f}, {0.07f, 0.04f}, kHighlight, 25.0f);
    return {head + Vec2{0.0f, 0.04f}, 0.05f, head + Vec2{0.0f, 0.19f}, {0.34f, 0.17f}};
}

Face Sunflower(Pen& pen, const PlantLook& look) {
    Stem(pen, look, 0.05f);
    Vec2 centre{0.0f, 0.16f};
    // Integer division adds a petal every four tiers: tiers 0 to 3 give 10, tier 7 gives 11, tier
    // 16 gives 14.
    int petals = 10 + look.tier / 4;
    for (int i = 0; i < petals; ++i) {
        // Degrees, because the Ellipse call takes its tilt that way; `a` is the same angle in
        // radians for cos and sin. Using one angle for both place and tilt keeps the petal's long
        // axis pointing outwards while the flower turns 6 degrees per unit of time.
        float angle = 360.0f * i / petals + look.time * 6.0f;
        float a = angle * art::kPi / 180.0f;
        Color petal = i % 2 == 0 ? look.feature : Shade(look.feature, -0.12f);
        pen.Ellipse(centre + Vec2{std::cos(a), std::sin(a)} * 0.175f, {0.09f, 0.045f}, petal,
                    angle);
    }
    // The disc comes after the petals to cover their inner ends, and the six seeds follow at
    // 60-degree steps.
    pen.Circle(centre, 0.135f, {112, 66, 34, 255});
    pen.Circle(centre, 0.11f, {140, 86, 44, 255});
    for (int i = 0; i < 6; ++i) {
        float a = i * art::kPi / 3.0f;
        pen.Circle(centre + Vec2{std::cos(a), std::sin(a)} * 0.085f, 0.012f, {90, 52, 26, 255});
    }
    return {centre + Vec2{-0.01f, 0.02f}, 0.042f, centre + Vec2{0.0f, 0.22f}, {0.14f, 0.13f}};
}

// Stands without a Stem, since the trunk itself reaches down to the pot. The arms are painted
// first so that the trunk covers their inner ends.
Face Cactus(Pen& pen, const PlantLook& look) {
    Color body = look.feature, dark = Shade(look.feature, -0.25f);
    pen.Capsule({-0.13f, 0.04f}, {-0.23f, 0.04f}, 0.08f, dark);
    pen.Capsule({-0.23f, 0.03f}, {-0.23f, 0.17f}, 0.08f, dark);
    pen.Capsule({0.13f, 0.0f}, {0.22f, 0.0f}, 0.08f, body);
    pen.Capsule({0.22f, -0.01f}, {0.22f, 0.1f}, 0.08f, body);
    pen.RoundRect({0.0f, 0.07f}, {0.27f, 0.52f}, 0.13f, dark);
    pen.RoundRect({0.01f, 0.075f}, {0.24f, 0.5f}, 0.12f, body);
    for (float x : {-0.06f, 0.06f}) pen.Line({x, -0.12f}, {x, 0.27f}, 0.012f, Shade(body, -0.18f));
    for (int i = 0; i < 6; ++i) {
        // Spines alternate sides while climbing: i = 0 sits at (-0.135, -0.1), i = 5 at (0.14,
        // 0.25). The sign of x then decides which way the spine points, so it sticks out from the
        // trunk on both sides.
        float y = -0.1f + i * 0.07f, x = (i % 2 == 0 ? -0.135f : 0.14f);
        pen.Line({x, y}, {x + (x < 0 ? -0.035f : 0.035f), y + 0.02f}, 0.01f, {255, 250, 220, 255});
    }
    pen.Ellipse({-0.05f, 0.24f}, {0.035f, 0.08f}, kHighlight);
    // The flower takes the accent colour, which the other species leave unused here. The crown
    // point in the returned Face, y = 0.37, is set above the flower's centre.
    pen.Star({0.0f, 0.34f}, 0.06f, 0.03f, 5, look.accent, look.time * 10.0f);
    pen.Circle({0.0f, 0.34f}, 0.02f, {255, 230, 90, 255});
    return {{0.01f, 0.14f}, 0.045f, {0.0f, 0.37f}, {0.15f, 0.1f}};
}

// The stalk is the body, so the face sits on it at y = -0.01, below the cap, and the crown point
// is the top of the cap: 0.1 + 0.28 = 0.38.
Face Mushroom(Pen& pen, const PlantLook& look) {
    Color cream{246, 232, 204, 255};
    pen.RoundRect({0.0f, -0.04f}, {0.24f, 0.3f}, 0.1f, Shade(cream, -0.12f));
    pen.RoundRect({0.01f, -0.035f}, {0.21f, 0.28f}, 0.09f, cream);
    Vec2 cap{0.0f, 0.1f};
    // The cap is a half disc with a flat lower edge; this dark ellipse behind it shows below that
    // edge as the underside.
    pen.Ellipse(cap + Vec2{0.0f, -0.005f}, {0.29f, 0.06f}, Shade(look.feature, -0.35f));
    pen.Pie(cap, 0.28f, 0.0f, 180.0f, Shade(look.feature, -0.1f));
    pen.Pie(cap + Vec2{-0.01f, 0.01f}, 0.26f, 0.0f, 180.0f, look.feature);
    // Spots and radii are paired by index and the loop count of 4 must match both. The spots stay
    // inside the cap: the lowest edge is 0.15 - 0.035 = 0.115, just above the lit half disc's flat
    // side at 0.11.
    const Vec2 spots[] = {{-0.13f, 0.17f}, {0.04f, 0.27f}, {0.15f, 0.15f}, {-0.02f, 0.15f}};
    const float radii[] = {0.045f, 0.04f, 0.035f, 0.025f};
    for (int i = 0; i < 4; ++i) pen.Circle(spots[i], radii[i], {255, 250, 240, 235});
    pen.Ellipse({-0.12f, 0.26f}, {0.06f, 0.03f}, kHighlight, 30.0f);
    return {{0.0f, -0.01f}, 0.04f, {0.0f, 0.38f}, {0.13f, -0.05f}};
}

Face Cabbage(Pen& pen, const PlantLook& look) {
    Color back = Shade(look.leaf, -0.2f);
    pen.Circle({-0.15f, 0.05f}, 0.15f, back);
    pen.Circle({0.15f, 0.05f}, 0.15f, back);
    Vec2 head{0.0f, 0.1f};
    pen.Circle(head, 0.21f, Shade(look.feature, -0.2f));
    pen.Circle(head + Vec2{0.0f, 0.01f}, 0.195f, look.feature);
    // A wedge hanging from the top of the head: it starts at 200 degrees and sweeps 140 to 340,
    // which is even about straight down (270).
    pen.Pie(head + Vec2{0.0f, 0.21f}, 0.16f, 200.0f, 140.0f, Shade(look.feature, -0.12f));
    for (int side = -1; side <= 1; side += 2)
        pen.Line(head + Vec2{0.0f, 0.18f}, head + Vec2{side * 0.15f, 0.05f}, 0.012f,
                 Shade(look.feature, 0.35f));
    // The front leaves are painted last so that they wrap over the lower part of the head, while
    // the two back circles stay behind it.
    pen.Ellipse({-0.1f, -0.05f}, {0.12f, 0.06f}, look.leaf, 20.0f);
    pen.Ellipse({0.1f, -0.05f}, {0.12f, 0.06f}, Shade(look.leaf, 0.1f), -20.0f);
    return {head + Vec2{0.0f, 0.0f}, 0.048f, head + Vec2{0.0f, 0.22f}, {0.22f, 0.08f}};
}

Face Chili(Pen& pen, const PlantLook& look) {
    Stem(pen, look, -0.12f);
    Color body = look.feature;
    pen.Ellipse({0.05f, -0.09f}, {0.07f, 0.07f}, Shade(body, -0.2f));
    pen.Ellipse({0.0f, 0.09f}, {0.15f, 0.25f}, Shade(body, -0.25f), -12.0f);
    pen.Ellipse({0.005f, 0.095f}, {0.135f, 0.235f}, body, -12.0f);
    pen.Ellipse({-0.06f, 0.16f}, {0.03f, 0.1f}, kHighlight, -12.0f);
    Color cap = Shade(look.leaf, -0.05f);
    pen.Star({0.03f, 0.31f}, 0.1f, 0.045f, 5, cap);
    pen.Capsule({0.03f, 0.32f}, {0.08f, 0.41f}, 0.035f, Shade(cap, -0.2f));
    // From tier 2 a flame burns at the stalk's tip. The flicker runs from 0.2 to 1.0, so the
    // glow's radius moves between 0.064 and 0.08.
    if (look.tier >= 2) {
        float flicker = 0.6f + 0.4f * std::sin(look.time * 11.0f);
        pen.Glow({0.1f, 0.44f}, 0.06f + 0.02f * flicker, art::Fade({255, 200, 60, 255}, 0.9f),
                 art::Fade({255, 80, 20, 255}, 0.0f));
    }
    return {{0.02f, 0.1f}, 0.045f, {0.03f, 0.42f}, {0.15f, 0.06f}};
}

Face Bamboo(Pen& pen, const PlantLook& look) {
    Color stalk = look.feature, dark = Shade(stalk, -0.3f);
    pen.RoundRect({-0.15f, -0.01f}, {0.1f, 0.36f}, 0.04f, Shade(stalk, -0.15f));
    pen.RoundRect({0.0f, 0.07f}, {0.16f, 0.54f}, 0.06f, dark);
    pen.RoundRect({0.005f, 0.07f}, {0.14f, 0.52f}, 0.05f, stalk);
    // The dark joints are as wide as the outer stalk (0.16), so they cross its outline as well as
    // its lighter face. The middle joint at y = 0.12 leaves room for the face at 0.19.
    for (float y : {-0.05f, 0.12f, 0.28f}) pen.Rect({0.0f, y}, {0.16f, 0.02f}, dark);
    pen.Rect({-0.15f, 0.05f}, {0.1f, 0.018f}, dark);
    pen.Line({-0.035f, -0.15f}, {-0.035f, 0.3f}, 0.02f, kHighlight);
    pen.Ellipse({0.13f, 0.3f}, {0.12f, 0.035f}, look.leaf, 25.0f);
    pen.Ellipse({-0.13f, 0.36f}, {0.11f, 0.032f}, Shade(look.leaf, -0.1f), -30.0f);
    pen.Ellipse({-0.24f, 0.14f}, {0.09f, 0.03f}, look.leaf, 30.0f);
    return {{0.0f, 0.19f}, 0.036f, {0.0f, 0.36f}, {0.09f, 0.2f}};
}

Face BerryBush(Pen& pen, const PlantLook& look) {
    Color bush = Shade(look.leaf, -0.1f);
    pen.Circle({-0.15f, 0.0f}, 0.15f, Shade(bush, -0.15f));
    pen.Circle({0.15f, 0.0f}, 0.15f, Shade(bush, -0.15f));
    pen.Circle({0.0f, 0.1f}, 0.2f, bush);
    pen.Circle({-0.08f, 0.2f}, 0.1f, Shade(bush, 0.1f));
    // Order matters: lower tiers show just the first entries, so the first three must look
    // balanced without the rest.
    const Vec2 berries[] = {{-0.2f, 0.06f}, {0.2f, 0.1f},    {-0.1f, 0.27f},
                            {0.12f, 0.25f}, {0.22f, -0.04f}, {-0.22f, -0.06f}};
    // One berry more per three tiers, from 3 at tier 0 to 6 at tier 9. The inner limit of 3 keeps
    // the index within the six positions at higher tiers.
    int count = 3 + std::min(3, look.tier / 3);
    for (int i = 0; i < count; ++i) {
        pen.Circle(berries[i], 0.05f, Shade(look.feature, -0.25f));
        pen.Circle(berries[i] + Vec2{0.004f, 0.004f}, 0.042f, look.feature);
        pen.Circle(berries[i] + Vec2{-0.012f, 0.014f}, 0.012f, Color::White());
    }
    return {{0.0f, 0.08f}, 0.046f, {0.0f, 0.3f}, {0.22f, 0.08f}};
}

Face Lotus(Pen& pen, const PlantLook& look) {
    pen.Ellipse({0.0f, -0.12f}, {0.27f, 0.08f}, Shade(look.leaf, -0.1f));
    pen.Pie({0.0f, -0.12f}, 0.09f, 60.0f, 40.0f, Shade(look.leaf, -0.4f));
    Color petal = look.feature, tip = Shade(look.feature, 0.45f);
    for (int i = 0; i < 5; ++i) {
        // Petals lean -64, -32, 0, 32 and 64 degrees from upright; adding 90 turns that into the
        // angle cos and sin expect, so i = 2 points straight up.
        float angle = -64.0f + i * 32.0f;
        float a = (angle + 90.0f) * art::kPi / 180.0f;
        Vec2 base{0.0f, -0.06f};
        Vec2 dir{std::cos(a), std::sin(a)};
        // `side` is `dir` turned by 90 degrees and 0.075 long. The outline runs from the base to
        // one side, to the tip at 0.34 and back by the other side, around a fan centre at 0.16
        // that lies inside it.
        Vec2 side{-dir.y * 0.075f, dir.x * 0.075f};
        Color shade = i % 2 == 0 ? petal : Shade(petal, -0.12f);
        pen.Fan(base + dir * 0.16f,
                {base, base + dir * 0.14f + side, base + dir * 0.34f, base + dir * 0.14f - side},
                tip, shade);
    }
    Vec2 heart{0.0f, 0.06f};
    pen.Circle(heart, 0.1f, {250, 210, 80, 255});
    pen.Circle(heart + Vec2{-0.02f, 0.03f}, 0.04f, art::Fade(Color::White(), 0.4f));
    return {heart + Vec2{-0.01f, 0.0f}, 0.034f, {0.0f, 0.32f}, {0.1f, 0.07f}};
}

Face Crystal(Pen& pen, const PlantLook& look) {
    Stem(pen, look, 0.0f);
    Color gem = look.feature;
    // One pulse from 0 to 1 drives both the glow's strength and the glint's size, so they brighten
    // together.
    float pulse = 0.5f + 0.5f * std::sin(look.time * 3.0f);
    pen.Glow({0.0f, 0.15f}, 0.3f, art::Fade(gem, 0.35f + 0.2f * pulse), art::Fade(gem, 0.0f));
    pen.Poly({{-0.2f, 0.02f}, {-0.14f, 0.18f}, {-0.1f, 0.02f}}, Shade(gem, -0.3f));
    pen.Poly({{0.2f, 0.04f}, {0.15f, 0.2f}, {0.1f, 0.02f}}, Shade(gem, -0.2f));
    // Four facets share the off-centre point `inner`, so they close without gaps as long as they
    // use the same corners. The shades put the light at the upper right (0.35) and the deepest
    // shadow at the lower left (-0.35).
    const Vec2 top{0.0f, 0.42f}, right{0.15f, 0.2f}, left{-0.15f, 0.2f}, bottom{0.0f, -0.02f};
    const Vec2 inner{0.02f, 0.17f};
    pen.Poly({top, right, inner}, Shade(gem, 0.35f));
    pen.Poly({right, bottom, inner}, Shade(gem, -0.15f));
    pen.Poly({bottom, left, inner}, Shade(gem, -0.35f));
    pen.Poly({left, top, inner}, gem);
    pen.Star({-0.05f, 0.32f}, 0.04f * (0.5f + pulse), 0.01f, 4, Color::White());
    return {{0.0f, 0.16f}, 0.036f, {0.0f, 0.42f}, {0.16f, 0.2f}};
}

using SpeciesDrawer = Face (*)(Pen&, const PlantLook&);
// The index is the species number, so reordering the table changes which plant a level shows.
// Raising kSpeciesCount without adding a drawer would leave a null entry that DrawSpecies would
// call.
const SpeciesDrawer kDrawers[kSpeciesCount] = {PeaPod, Sunflower, Cactus,    Mushroom, Cabbage,
                                               Chili,  Bamboo,    BerryBush, Lotus,    Crystal};

}  // namespace

// The remainder wraps large numbers, so species 12 draws entry 2, the cactus. It keeps the sign of
// a negative number, so species must be zero or more.
Face DrawSpecies(Pen& pen, const PlantLook& look) {
    return kDrawers[look.species % kSpeciesCount](pen, look);
}

}  // namespace plant_art

}  // namespace sproutwar
