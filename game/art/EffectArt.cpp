/*
 * Draws shots, their trails, one-off bursts, the health bar and the two currency icons. Shots and
 * trails take their colour from the sprite's tint, the bursts share one progress value that drives
 * growth and fading, and the icons loop on the sprite's clock. The health bar is the exception in
 * layout: it works at its real size, whereas the others use fractions of their box. No state is
 * kept between draws, and registration links each function to its recipe name.
 */
#include "game/art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"

namespace sproutwar {

namespace effect_art {

namespace {

using art::Direction;
using art::Fade;
using art::Pen;
using art::Shade;
using eng::Color;
using eng::Vec2;

// The trail colour arrives as the tint; the shot's own shading is built from it.
Color Opaque(Color color) {
    // Dropping the tint's alpha means the strengths passed to Fade start from a fully opaque
    // colour.
    return {color.r, color.g, color.b, 255};
}

void DrawBullet(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params, false);
    art::Pose noseAhead;
    // The shapes below are drawn nose up along +y; this quarter turn lays them along the x axis,
    // the line DrawTrail uses.
    noseAhead.rotation = 90.0f;
    pen.SetPose(noseAhead);
    Color base = Opaque(params.tint), core = Shade(base, 0.55f), rim = Shade(base, -0.35f);
    // The variant carries two choices: its last digit picks the shape, and 100 or more adds a
    // pulsing ring. So 103 is a ringed spore, 12 a plain spine, and 0, 10 or a negative value a
    // pea.
    int level = std::max(0, params.variant);
    float time = static_cast<float>(params.time);
    pen.Glow({0.0f, 0.0f}, 0.5f, Fade(base, 0.55f), Fade(base, 0.0f));
    if (level >= 100)
        pen.Ring({0.0f, 0.0f}, 0.42f, 0.05f, Fade(core, 0.6f + 0.3f * std::sin(time * 12.0f)));
    switch (level % 10) {
        case 1:  // seed
            pen.Ellipse({0.0f, 0.0f}, {0.2f, 0.32f}, rim);
            pen.Ellipse({0.0f, 0.03f}, {0.15f, 0.25f}, base);
            break;
        case 2:  // spine
            pen.Poly({{0.0f, 0.48f}, {0.1f, -0.2f}, {0.0f, -0.35f}, {-0.1f, -0.2f}}, rim);
            pen.Poly({{0.0f, 0.42f}, {0.05f, -0.18f}, {-0.05f, -0.18f}}, core);
            break;
        case 3:  // spore
            for (int i = 0; i < 6; ++i)
                pen.Circle(Direction(i * 60.0f + time * 90.0f) * 0.16f, 0.12f, base);
            // Painted last to cover the middle, where the six circling lobes overlap.
            pen.Circle({0.0f, 0.0f}, 0.18f, core);
            break;
        case 4:  // spinning leaf
            pen.Ellipse({0.0f, 0.0f}, {0.34f, 0.16f}, base, time * 720.0f);
            // Uses the same angle as the leaf, two turns a second, so the vein stays on its long
            // axis.
            pen.Line(Direction(time * 720.0f) * -0.3f, Direction(time * 720.0f) * 0.3f, 0.04f, rim);
            break;
        case 5:  // fireball
            // The flame tapers toward -y, away from the nose, and goes under the ball.
            pen.Poly({{-0.22f, 0.05f}, {0.22f, 0.05f}, {0.0f, -0.5f}},
                     Fade(Shade(base, 0.2f), 0.8f));
            pen.Circle({0.0f, 0.08f}, 0.24f, base);
            pen.Circle({0.0f, 0.12f}, 0.13f, {255, 250, 200, 255});
            break;
        case 6:  // dart
            pen.RoundRect({0.0f, 0.0f}, {0.14f, 0.7f}, 0.06f, rim);
            pen.RoundRect({0.0f, 0.0f}, {0.1f, 0.66f}, 0.05f, base);
            pen.Poly({{-0.1f, 0.3f}, {0.1f, 0.3f}, {0.0f, 0.5f}}, core);
            break;
        case 7:  // berry
            pen.Circle({0.0f, 0.0f}, 0.26f, rim);
            pen.Circle({0.02f, 0.02f}, 0.22f, base);
            pen.Star({0.0f, 0.2f}, 0.1f, 0.04f, 5, {90, 160, 70, 255});
            break;
        case 8:  // petal
            pen.Ellipse({0.0f, 0.0f}, {0.16f, 0.34f}, base, std::sin(time * 10.0f) * 25.0f);
            pen.Ellipse({0.0f, 0.1f}, {0.08f, 0.16f}, core, std::sin(time * 10.0f) * 25.0f);
            break;
        case 9:  // crystal shard
            pen.Poly({{0.0f, 0.46f}, {0.16f, 0.0f}, {0.0f, -0.36f}, {-0.16f, 0.0f}}, base);
            pen.Poly({{0.0f, 0.46f}, {0.16f, 0.0f}, {0.0f, 0.0f}}, core);
            break;
        default:  // pea
            pen.Circle({0.0f, 0.0f}, 0.28f, rim);
            pen.Circle({0.0f, 0.02f}, 0.24f, base);
            break;
    }
    // A highlight common to every shape, so it has to come after the switch.
    pen.Circle({-0.07f, 0.1f}, 0.06f, Fade(Color::White(), 0.75f));
}

// A streak from the shot at the left end of its box (full height) fading to a point at the
// right end, where the shot has been.
void DrawTrail(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params, false);
    Color colour = Opaque(params.tint);
    // The fill amount sets the streak's opacity here, not its length.
    float strength = art::Clamp01(params.fillAmount);
    constexpr int kPieces = 5;
    // Each piece has one flat opacity, so the fade goes in steps: 0.75, 0.6, 0.45, 0.3 and 0.15 at
    // full strength. Each piece starts at the height where the last one ended, and the final one
    // closes to a point.
    for (int i = 0; i < kPieces; ++i) {
        float t0 = static_cast<float>(i) / kPieces, t1 = static_cast<float>(i + 1) / kPieces;
        float h0 = 0.5f * (1.0f - t0), h1 = 0.5f * (1.0f - t1);
        float x0 = t0 - 0.5f, x1 = t1 - 0.5f;
        pen.Poly({{x0, -h0}, {x1, -h1}, {x1, h1}, {x0, h0}},
                 Fade(colour, strength * 0.75f * (1.0f - t0)));
    }
    pen.Poly({{-0.5f, -0.15f}, {0.1f, 0.0f}, {-0.5f, 0.15f}},
             Fade(Shade(colour, 0.6f), strength * 0.8f));
}

// Burst progress: the playing clip's, or, for a picture drawn without a clip, a self-timed
// loop so the effect still moves.
float BurstProgress(const eng::SpriteParams& params, float loopSeconds) {
    // A playing clip is clamped, so it holds at 1, where each burst below has faded to zero
    // opacity. Without a clip the time wraps: 0.75 seconds in a 0.3 second loop gives 0.5.
    // `loopSeconds` must not be zero.
    if (!params.clip.empty()) return art::Clamp01(params.clipProgress);
    return static_cast<float>(std::fmod(params.time, static_cast<double>(loopSeconds)) /
                              loopSeconds);
}

void DrawHit(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float t = BurstProgress(params, 0.3f), fade = 1.0f - t;
    Color hot{255, 236, 140, 255};
    pen.Glow({0.0f, 0.0f}, 0.2f + 0.2f * t, Fade(Color::White(), fade), Fade(hot, 0.0f));
    // The ring grows from 0.1 to 0.45, staying inside the half box of 0.5. The extra 0.01 keeps
    // its line from reaching zero width before it has faded.
    pen.Ring({0.0f, 0.0f}, 0.1f + 0.35f * art::EaseOutCubic(t), 0.06f * fade + 0.01f,
             Fade(hot, fade));
    for (int i = 0; i < 6; ++i) {
        Vec2 dir = Direction(i * 60.0f + 15.0f);
        // The rays slide outward while they shorten: at t = 0.5 they run from 0.245 to 0.325, and
        // at the end their length is zero.
        float from = 0.12f + 0.25f * t, to = from + 0.16f * fade;
        pen.Line(dir * from, dir * to, 0.05f * fade + 0.01f, Fade({255, 200, 90, 255}, fade));
    }
}

void DrawDeath(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    // The puffs stay solid for the first 40% and only then fade, so the cloud has time to spread.
    float t = BurstProgress(params, 0.9f), fade = 1.0f - art::Window(t, 0.4f, 1.0f);
    float grow = art::EaseOutCubic(t);
    pen.Glow({0.0f, 0.0f}, 0.25f + 0.2f * grow, Fade({200, 255, 160, 255}, 0.8f * (1.0f - t)),
             Fade({120, 200, 90, 255}, 0.0f));
    for (int i = 0; i < 7; ++i) {
        // 51.4 degrees is about a seventh of a turn, which spaces the puffs evenly. The added 0.2
        // t makes the cloud rise as it spreads.
        Vec2 dir = Direction(i * 51.4f + 10.0f);
        Vec2 at = dir * (0.12f + 0.25f * grow) + Vec2{0.0f, 0.2f * t};
        // Hashing the index gives each puff its own size that stays the same from frame to frame,
        // so nothing flickers.
        float r = 0.1f + 0.08f * art::Hash01(i) + 0.06f * grow;
        pen.Circle(
            at, r,
            Fade(i % 2 ? Color{170, 180, 160, 255} : Color{140, 160, 130, 255}, 0.85f * fade));
        pen.Circle(at + Vec2{-0.02f, 0.03f}, r * 0.6f, Fade({215, 225, 205, 255}, 0.7f * fade));
    }
    for (int i = 0; i < 3; ++i) {
        // Three stars fan out upward at 55, 90 and 125 degrees.
        Vec2 at = Direction(90.0f + (i - 1) * 35.0f) * (0.2f + 0.28f * grow);
        pen.Star(at, 0.07f * fade, 0.03f * fade, 5, Fade({255, 240, 120, 255}, fade), t * 180.0f);
    }
}

void DrawMerge(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float t = BurstProgress(params, 0.6f), fade = 1.0f - art::Window(t, 0.35f, 1.0f);
    Color gold{255, 214, 90, 255};
    pen.Glow({0.0f, 0.0f}, 0.3f + 0.15f * t, Fade(Color::White(), 0.9f * (1.0f - t)),
             Fade(gold, 0.0f));
    for (int i = 0; i < 10; ++i) {
        // Ten rays 36 degrees apart turn by 60 degrees over the burst. `side` is the
        // perpendicular, scaled to half the ray's width at its base.
        Vec2 dir = Direction(i * 36.0f + t * 60.0f), side{-dir.y * 0.04f, dir.x * 0.04f};
        float reach = 0.2f + 0.3f * art::EaseOutCubic(t);
        pen.Poly({dir * 0.08f + side, dir * reach, dir * 0.08f - side}, Fade(gold, 0.75f * fade));
    }
    // Ends at radius 0.48, just inside the box, as the sparkles below do.
    pen.Ring({0.0f, 0.0f}, 0.12f + 0.36f * art::EaseOutCubic(t), 0.05f * fade,
             Fade(Color::White(), fade));
    for (int i = 0; i < 6; ++i) {
        Vec2 at = Direction(i * 60.0f + 30.0f) * (0.1f + 0.38f * art::EaseOutCubic(t));
        pen.Star(at, 0.06f * fade, 0.02f * fade, 4, Fade({255, 255, 230, 255}, fade));
    }
}

void DrawPotOpen(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float t = BurstProgress(params, 0.6f), fade = 1.0f - t;
    pen.Glow({0.0f, 0.0f}, 0.2f + 0.3f * t, Fade({255, 252, 220, 255}, fade),
             Fade({255, 230, 150, 255}, 0.0f));
    pen.Ring({0.0f, -0.1f}, 0.15f + 0.32f * art::EaseOutCubic(t), 0.07f * fade,
             Fade({230, 210, 170, 255}, 0.8f * fade));
    for (int i = 0; i < 8; ++i) {
        float angle = i * 45.0f + 20.0f;
        Vec2 dir = Direction(angle);
        // The eased distance throws the leaves out fast, and the squared term pulls them down like
        // gravity: at t = 0.5 they are 0.415 out and 0.0625 lower, at the end 0.46 out and 0.25
        // lower.
        Vec2 at = dir * (0.1f + 0.36f * art::EaseOutCubic(t)) + Vec2{0.0f, -0.25f * t * t};
        pen.Ellipse(at, {0.06f, 0.03f},
                    Fade(i % 2 ? Color{110, 196, 80, 255} : Color{150, 220, 100, 255}, fade),
                    angle + t * 360.0f);
    }
    for (int i = 0; i < 4; ++i) {
        Vec2 at = Direction(i * 90.0f + 45.0f) * (0.15f + 0.25f * t);
        pen.Star(at, 0.07f * fade, 0.02f, 4, Fade(Color::White(), fade));
    }
}

// Drawn at the bar's true proportions, so the rounded ends stay round at any width.
void DrawHpBar(eng::Painter& painter, const eng::SpriteParams& params) {
    // With a size of 1 by 1 the pen's units match those of `params.size`, so the width and height
    // can be used directly. Clearing the flip keeps the bar filling from the left.
    eng::SpriteParams actual = params;
    actual.size = {1.0f, 1.0f};
    actual.flipX = false;
    Pen pen(painter, actual);
    float w = params.size.x, h = params.size.y, fill = art::Clamp01(params.fillAmount);
    pen.RoundRect({0.0f, 0.0f}, {w, h}, h * 0.5f, {30, 24, 28, 230});
    // Leaves a dark rim of 0.15 h on each side of the trough.
    float innerW = w - h * 0.3f, innerH = h * 0.7f;
    pen.RoundRect({0.0f, 0.0f}, {innerW, innerH}, innerH * 0.5f, {70, 50, 52, 255});
    // An empty bar shows just the trough.
    if (fill <= 0.0f) return;
    // Red turns to yellow up to half and yellow to green above it. Both branches give the same
    // yellow at 0.5, so the colour never jumps.
    Color colour = fill > 0.5f
                       ? Color::Lerp({250, 200, 60, 255}, {110, 210, 80, 255}, (fill - 0.5f) * 2.0f)
                       : Color::Lerp({230, 60, 50, 255}, {250, 200, 60, 255}, fill * 2.0f);
    // The fill ends where a cut at the fill amount across the whole bar would end, so a
    // picture that its image cuts to the fill amount shows no empty sliver.
    float left = -innerW * 0.5f;
    // For w = 100 and h = 10 the trough is 97 wide and starts at -48.5. A fill of 0.5 gives 48.5,
    // ending at the bar's centre; 0.01 gives -0.5, held at 0; and 1 gives 98.5, held at 97. The
    // trough's width must not be negative.
    float width = std::clamp(w * (fill - 0.5f) - left, 0.0f, innerW);
    // The corner radius is limited by the narrower side, so a short fill does not get corners
    // larger than itself.
    pen.RoundRect({left + width * 0.5f, 0.0f}, {width, innerH}, std::min(innerH, width) * 0.5f,
                  colour);
    // The gloss is shorter than the fill to stay clear of its rounded ends, and the max keeps a
    // short fill from giving a negative width.
    pen.RoundRect({left + width * 0.5f, innerH * 0.2f},
                  {std::max(0.0f, width - innerH * 0.5f), innerH * 0.25f}, innerH * 0.12f,
                  Fade(Color::White(), 0.35f));
}

void DrawCoin(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float time = static_cast<float>(params.time);
    float turn = std::cos(time * 3.0f);
    art::Pose spin;
    // Narrowing the coin by the cosine looks like spinning. The absolute value keeps the shine
    // from swapping sides, and the floor of 0.2 leaves a visible edge when the coin is side on.
    spin.scale = {std::max(0.2f, std::fabs(turn)), 1.0f};
    pen.SetPose(spin);
    Color gold{250, 196, 50, 255};
    pen.Circle({0.0f, 0.0f}, 0.48f, Shade(gold, -0.35f));
    pen.Circle({0.0f, 0.02f}, 0.44f, gold);
    pen.Circle({0.0f, 0.02f}, 0.34f, Shade(gold, -0.12f));
    pen.Star({0.0f, 0.02f}, 0.24f, 0.11f, 5, Shade(gold, 0.3f));
    pen.Ellipse({-0.16f, 0.22f}, {0.12f, 0.06f}, Fade(Color::White(), 0.5f), 35.0f);
}

void DrawGem(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float time = static_cast<float>(params.time);
    Color gem{80, 200, 120, 255};
    const Vec2 tl{-0.28f, 0.3f}, tr{0.28f, 0.3f}, l{-0.46f, 0.08f}, r{0.46f, 0.08f},
        bottom{0.0f, -0.46f};
    const Vec2 il{-0.15f, 0.08f}, ir{0.15f, 0.08f};
    // The dark outline goes down first. The six facets after it share corners and together cover
    // it completely, so shifting a shared point such as `il` moves its neighbours too and opens no
    // hole.
    pen.Poly({tl, tr, r, bottom, l}, Shade(gem, -0.4f));
    pen.Poly({tl, tr, ir, il}, Shade(gem, 0.45f));
    pen.Poly({tl, il, l}, Shade(gem, 0.2f));
    pen.Poly({tr, r, ir}, gem);
    pen.Poly({l, il, bottom}, Shade(gem, -0.1f));
    pen.Poly({il, ir, bottom}, Shade(gem, 0.1f));
    pen.Poly({ir, r, bottom}, Shade(gem, -0.25f));
    float twinkle = 0.5f + 0.5f * std::sin(time * 5.0f);
    pen.Star({-0.12f, 0.22f}, 0.08f + 0.07f * twinkle, 0.02f, 4,
             Fade(Color::White(), 0.6f + 0.4f * twinkle));
}

}  // namespace

// These names are the link between sprites and the functions above, so a rename has to be made on
// both sides.
void RegisterEffectArt() {
    auto& book = eng::RecipeBook::Instance();
    book.Register("bullet", DrawBullet);
    book.Register("trail", DrawTrail);
    book.Register("fx_hit", DrawHit);
    book.Register("fx_death", DrawDeath);
    book.Register("fx_merge", DrawMerge);
    book.Register("fx_pot_open", DrawPotOpen);
    book.Register("hp_bar", DrawHpBar);
    book.Register("coin", DrawCoin);
    book.Register("gem", DrawGem);
}

}  // namespace effect_art

}  // namespace sproutwar
