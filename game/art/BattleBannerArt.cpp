/*
 * Paints three animated announcement banners purely from the sprite's time, size and clip
 * progress, keeping no animation state between frames. Registration hands the draw functions to
 * the recipe book by name; each draw then builds its own Pen in world units and layers shapes from
 * back to front, so the order of calls decides what covers what. The two ribbon banners share the
 * ribbon and badge helpers, while the boss strip has its own stripes, emblems and timeline. The
 * words come from one shared text object read afresh at each draw, so a change of language needs
 * no new registration.
 */
#include "game/art/BattleBannerArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace battle_banner_art {

namespace {

using art::Direction;
using art::Fade;
using art::Pen;
using art::Pose;
using art::Shade;
using art::WorldUnits;
using art::palette::kAlarmRed;
using art::palette::kCream;
using art::palette::kGold;
using art::palette::kHazardYellow;
using art::palette::kLeaf;
using eng::Color;
using eng::Vec2;

// Centre line of the ribbon. With the height below, the body spans y from -0.46 to 0.26, and the
// cracks in DrawDefeat are placed by hand to fit that span.
constexpr float kRibbonY = -0.1f;
constexpr float kRibbonHeight = 0.72f;
// Length of one loop when no clip plays, and the factor that turns progress into seconds in
// DrawBossWarning.
constexpr float kBossSeconds = 2.0f;

// Pose that scales and turns about `pivot`, with the rotation in degrees. Callers that only want
// to turn pass a scale of {1, 1}.
Pose ScaledAbout(Vec2 pivot, Vec2 scale, float rotation = 0.0f) {
    Pose pose;
    pose.pivot = pivot;
    pose.scale = scale;
    pose.rotation = rotation;
    return pose;
}

// A tail tucked behind one end of the ribbon, notched at its tip; `side` is -1 or 1.
void DrawRibbonTail(Pen& pen, float side, float halfWidth, Color body) {
    // Multiplying by `side` mirrors the tail: with halfWidth 1.95 the right one runs from x 1.7 to
    // 2.45, the left from -1.7 to -2.45. The inner 0.25 lies under the ribbon body, so no gap
    // opens at the joint.
    float x0 = side * (halfWidth - 0.25f), x1 = side * (halfWidth + 0.5f);
    float notch = x1 - side * 0.22f;
    // The tail hangs 0.16 lower than the ribbon, from y 0.10 down to -0.62.
    float top = kRibbonY + kRibbonHeight * 0.5f - 0.16f, bottom = top - kRibbonHeight;
    float mid = (top + bottom) * 0.5f;
    Color tail = Shade(body, -0.22f);
    // The notch makes the whole outline concave, so it is split at mid height into two convex
    // quads.
    pen.Poly({{x0, top}, {x1, top}, {notch, mid}, {x0, mid}}, tail);
    pen.Poly({{x0, mid}, {notch, mid}, {x1, bottom}, {x0, bottom}}, tail);
    // The dark fold drops from the ribbon's bottom corner by the same 0.16 as the tail, so its tip
    // meets the tail's lower edge. The two offsets must change together.
    float edge = side * halfWidth, ribbonBottom = kRibbonY - kRibbonHeight * 0.5f;
    pen.Poly(
        {{edge, ribbonBottom}, {edge, ribbonBottom - 0.16f}, {edge - side * 0.25f, ribbonBottom}},
        Shade(body, -0.45f));
}

// The tails go first so that the body hides their inner ends. The coloured body is 0.08 smaller
// each way than the dark shape beneath it, which leaves a border about 0.04 wide.
void DrawRibbon(Pen& pen, float halfWidth, Color body) {
    DrawRibbonTail(pen, -1.0f, halfWidth, body);
    DrawRibbonTail(pen, 1.0f, halfWidth, body);
    Vec2 centre{0.0f, kRibbonY};
    pen.RoundRect(centre + Vec2{0.0f, -0.04f}, {halfWidth * 2.0f, kRibbonHeight}, 0.12f,
                  {20, 20, 20, 80});
    pen.RoundRect(centre, {halfWidth * 2.0f, kRibbonHeight}, 0.12f, Shade(body, -0.35f));
    pen.RoundRect(centre + Vec2{0.0f, 0.01f}, {halfWidth * 2.0f - 0.08f, kRibbonHeight - 0.08f},
                  0.1f, body);
    pen.RoundRect(centre + Vec2{0.0f, kRibbonHeight * 0.22f},
                  {halfWidth * 2.0f - 0.3f, kRibbonHeight * 0.2f}, 0.06f,
                  Fade(Color::White(), 0.16f));
    // Stitches are 0.1 long and 0.2 apart, in rows 0.26 above and below the centre line. Their
    // count follows the width: at halfWidth 1.95, x runs from -1.75 to 1.65, which gives 18 in a
    // row.
    for (float x = -halfWidth + 0.2f; x < halfWidth - 0.15f; x += 0.2f) {
        for (float y : {kRibbonHeight * 0.5f - 0.1f, -kRibbonHeight * 0.5f + 0.1f})
            pen.Rect({x, kRibbonY + y}, {0.1f, 0.022f}, Fade(Color::White(), 0.3f));
    }
}

// Concentric discs, each covering the middle of the last, leave rings of colour: for r = 0.3 the
// radii are 0.3, 0.258 and 0.21.
void DrawBadgeDisc(Pen& pen, Vec2 c, float r, Color rim, Color face) {
    pen.Circle(c + Vec2{0.0f, -0.03f}, r, {20, 20, 20, 80});
    pen.Circle(c, r, Shade(rim, -0.3f));
    pen.Circle(c, r * 0.86f, rim);
    pen.Circle(c, r * 0.7f, face);
    pen.Ellipse(c + Vec2{-r * 0.35f, r * 0.4f}, {r * 0.28f, r * 0.12f}, Fade(Color::White(), 0.5f),
                30.0f);
}

// Both branches use the same four angles. Flipping x and the leaf's rotation together by `side`
// makes them true mirror images. The leaves sit at 1.18 r, so the badge disc painted afterwards
// covers only their inner parts.
void DrawLaurel(Pen& pen, Vec2 c, float r, Color leaf) {
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            float angle = 200.0f + i * 28.0f;
            Vec2 dir = Direction(angle);
            Vec2 at = c + Vec2{side * dir.x, dir.y} * (r * 1.18f);
            pen.Ellipse(at, {0.1f, 0.045f}, i % 2 ? leaf : Shade(leaf, -0.15f),
                        side * (angle + 70.0f));
        }
    }
}

// `base` is the foot of the stem, and the offsets and sizes all scale with `s`, so the sprout
// grows upward from that point.
void DrawSprout(Pen& pen, Vec2 base, float s) {
    Color stem = Shade(kLeaf, -0.2f);
    pen.Capsule(base, base + Vec2{0.0f, 0.2f * s}, 0.04f * s, stem);
    pen.Ellipse(base + Vec2{-0.09f, 0.2f} * s, {0.1f * s, 0.05f * s}, kLeaf, 25.0f);
    pen.Ellipse(base + Vec2{0.09f, 0.24f} * s, {0.11f * s, 0.055f * s}, Shade(kLeaf, 0.12f),
                -25.0f);
}

void DrawConfetti(Pen& pen, float time, float halfWidth) {
    const Color colours[] = {
        {255, 214, 90, 255}, {120, 200, 255, 255}, {255, 130, 150, 255}, {150, 220, 100, 255}};
    for (int i = 0; i < 14; ++i) {
        // The hash of the index gives each piece a fixed speed and starting phase, and the offsets
        // 20 and 40 keep its column and phase independent of its speed. With hashes from 0 to 1, a
        // fall takes between 2 and about 2.9 seconds.
        float fall = std::fmod(time * (0.35f + 0.15f * art::Hash01(i)) + art::Hash01(i + 40), 1.0f);
        Vec2 at{(art::Hash01(i + 20) * 2.0f - 1.0f) * halfWidth + 0.1f * std::sin(time * 3.0f + i),
                0.8f - 1.5f * fall};
        // Fading over the last 30% of the fall hides the jump from the bottom back to the top.
        float alpha = 1.0f - art::Window(fall, 0.7f, 1.0f);
        // A thin diamond whose corners are taken from one spinning direction and its
        // perpendicular; 50 degrees per index keeps the pieces from turning in step.
        pen.Poly({at + Direction(time * 200.0f + i * 50.0f) * 0.05f,
                  at + Direction(time * 200.0f + i * 50.0f + 90.0f) * 0.025f,
                  at - Direction(time * 200.0f + i * 50.0f) * 0.05f,
                  at - Direction(time * 200.0f + i * 50.0f + 90.0f) * 0.025f},
                 Fade(colours[i % 4], alpha));
    }
}

// A light band sliding across the ribbon now and then.
void DrawShine(Pen& pen, float time, float halfWidth) {
    // The extra 3 units are travel outside the ribbon and make the pause between shines. At
    // halfWidth 1.95 the trip is 6.9 units, about 3.1 seconds, and the band shows for roughly 1.9
    // of them.
    float travel = halfWidth * 2.0f + 3.0f;
    float x = -halfWidth - 1.0f + std::fmod(time * 2.2f, travel);
    float top = kRibbonY + kRibbonHeight * 0.5f - 0.05f, bottom = top - kRibbonHeight + 0.1f;
    auto clampX = [halfWidth](float v) {
        // Beyond an end the corners land on the same x, so the band shrinks to nothing instead of
        // leaving the ribbon. std::clamp needs its low bound no higher than its high one, so
        // halfWidth must be at least 0.1, meaning a box at least 1.3 wide.
        return std::clamp(v, -halfWidth + 0.1f, halfWidth - 0.1f);
    };
    pen.Poly({{clampX(x), bottom},
              {clampX(x + 0.22f), bottom},
              {clampX(x + 0.5f), top},
              {clampX(x + 0.28f), top}},
             Fade(Color::White(), 0.28f));
}

void DrawWaveSuccess(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, WorldUnits(params));
    float time = static_cast<float>(params.time);
    // The tails reach 0.5 past halfWidth, so taking off 0.55 keeps them 0.05 inside the box. A box
    // 4 wide gives 1.45; from 5 upward the cap of 1.95 holds.
    float halfWidth = std::min(1.95f, params.size.x * 0.5f - 0.55f);
    Color ribbon{88, 176, 70, 255};
    // Drawn before the pose is set, so the confetti stays behind the ribbon and does not swell
    // with it.
    DrawConfetti(pen, time, params.size.x * 0.5f);
    pen.SetPose(
        ScaledAbout({0.0f, 0.0f}, Vec2{1.0f, 1.0f} * (1.0f + 0.02f * std::sin(time * 3.0f))));
    DrawRibbon(pen, halfWidth, ribbon);
    DrawShine(pen, time, halfWidth);
    Vec2 badge{0.0f, 0.45f};
    DrawLaurel(pen, badge, 0.3f, Shade(kLeaf, 0.05f));
    DrawBadgeDisc(pen, badge, 0.3f, kGold, kCream);
    DrawSprout(pen, badge + Vec2{0.0f, -0.14f}, 1.0f);
    for (int side = -1; side <= 1; side += 2) {
        // Adding `side` shifts the two stars' phases apart, so they do not twinkle in unison.
        float twinkle = 0.5f + 0.5f * std::sin(time * 5.0f + side);
        pen.Star(badge + Vec2{side * 0.62f, 0.02f}, 0.08f + 0.05f * twinkle, 0.035f, 5, kGold,
                 time * 40.0f * side);
    }
    // Comes after the shine, so the light band passes beneath the letters.
    pen.Text(Texts().waveCleared, {0.0f, kRibbonY - 0.02f}, 0.4f, Color::White(),
             {40, 90, 30, 255});
}

// The stem is two capsules: one rises to `bend`, the other drops 0.06 to `tip`, where the limp
// leaf hangs.
void DrawWiltedSprout(Pen& pen, Vec2 base) {
    Color stem{120, 130, 80, 255}, leaf{150, 140, 80, 255};
    Vec2 bend = base + Vec2{0.02f, 0.17f}, tip = bend + Vec2{0.13f, -0.06f};
    pen.Capsule(base, bend, 0.04f, stem);
    pen.Capsule(bend, tip, 0.035f, stem);
    pen.Ellipse(tip + Vec2{0.03f, -0.05f}, {0.05f, 0.09f}, leaf, 20.0f);
    pen.Ellipse(base + Vec2{-0.08f, 0.06f}, {0.09f, 0.04f}, Shade(leaf, -0.15f), -35.0f);
}

void DrawDefeat(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, WorldUnits(params));
    float time = static_cast<float>(params.time);
    float halfWidth = std::min(1.95f, params.size.x * 0.5f - 0.55f);
    Color ribbon{156, 52, 64, 255};
    // Turning about a point above the ribbon makes the banner swing by up to 1.5 degrees like a
    // hung sign.
    pen.SetPose(ScaledAbout({0.0f, 0.8f}, {1.0f, 1.0f}, 1.5f * std::sin(time * 1.6f)));
    DrawRibbon(pen, halfWidth, ribbon);
    Color crack = Shade(ribbon, -0.45f);
    // These cracks start just inside the ribbon's top and bottom edges, at y 0.24 and -0.42, so
    // they must move with kRibbonY and kRibbonHeight.
    pen.Line({-1.4f, 0.24f}, {-1.28f, 0.08f}, 0.03f, crack);
    pen.Line({-1.28f, 0.08f}, {-1.36f, -0.05f}, 0.03f, crack);
    pen.Line({1.5f, -0.42f}, {1.38f, -0.28f}, 0.03f, crack);
    Vec2 badge{0.0f, 0.45f};
    DrawBadgeDisc(pen, badge, 0.3f, {150, 150, 160, 255}, {214, 206, 196, 255});
    pen.Line(badge + Vec2{0.12f, 0.25f}, badge + Vec2{0.05f, 0.12f}, 0.025f, {110, 100, 100, 255});
    DrawWiltedSprout(pen, badge + Vec2{-0.03f, -0.15f});
    pen.Text(Texts().defeat, {0.0f, kRibbonY - 0.02f}, 0.5f, {255, 236, 230, 255},
             {90, 20, 30, 255});
    // The falling leaves must not swing with the banner.
    pen.ResetPose();
    for (int i = 0; i < 4; ++i) {
        // Quarter phases keep the four leaves evenly staggered. Opacity is 1 - fall, so a leaf has
        // vanished by the time it wraps to the top.
        float fall = std::fmod(time * 0.3f + i * 0.25f, 1.0f);
        Vec2 at{-1.6f + 1.05f * i + 0.12f * std::sin(fall * 7.0f + i), 0.1f - 0.7f * fall};
        pen.Ellipse(at, {0.07f, 0.035f}, Fade({150, 120, 80, 255}, 1.0f - fall),
                    fall * 240.0f + i * 60.0f);
    }
}

// Diagonal black stripes on a yellow band, scrolling sideways by `scroll` world units.
void DrawHazardStripes(Pen& pen, float top, float height, float halfWidth, float scroll,
                       float alpha) {
    constexpr float kPeriod = 0.36f, kStripe = 0.18f, kSlant = 0.16f;
    float bottom = top - height;
    pen.Rect({0.0f, top - height * 0.5f}, {halfWidth * 2.0f, height}, Fade(kHazardYellow, alpha));
    // The pattern repeats each kPeriod, so only the remainder matters. fmod keeps the sign of its
    // input, so a leftward scroll needs the added period: -0.1 becomes 0.26.
    float shift = std::fmod(scroll, kPeriod);
    if (shift < 0.0f) shift += kPeriod;
    auto clampX = [halfWidth](float v) { return std::clamp(v, -halfWidth, halfWidth); };
    // Starting a period and a slant early puts the first stripe's upper left corner at or left of
    // the band's end for any shift, so no bare patch appears there.
    for (float x = -halfWidth - kPeriod + shift - kSlant; x < halfWidth; x += kPeriod)
        pen.Poly({{clampX(x), bottom},
                  {clampX(x + kStripe), bottom},
                  {clampX(x + kStripe + kSlant), top},
                  {clampX(x + kSlant), top}},
                 Fade({34, 28, 30, 255}, alpha));
}

// Everything scales with `r`, and `flash` (0 to 1) changes only the eye colour. The horns come
// before the face, which then covers part of their roots, and their tips reach past the round
// badge.
void DrawBossHead(Pen& pen, Vec2 c, float r, float flash, float alpha) {
    Color skin{132, 150, 140, 255}, horn{236, 226, 200, 255};
    pen.Circle(c, r, Fade(Shade(kAlarmRed, -0.45f), alpha));
    pen.Ring(c, r * 0.95f, r * 0.1f, Fade(kHazardYellow, alpha));
    for (int side = -1; side <= 1; side += 2) {
        Vec2 root = c + Vec2{side * r * 0.42f, r * 0.3f};
        pen.Poly({root + Vec2{-side * r * 0.14f, 0.0f}, root + Vec2{side * r * 0.16f, -r * 0.05f},
                  root + Vec2{side * r * 0.32f, r * 0.55f}},
                 Fade(horn, alpha));
    }
    pen.Ellipse(c + Vec2{0.0f, -r * 0.05f}, {r * 0.55f, r * 0.6f}, Fade(skin, alpha));
    pen.Ellipse(c + Vec2{0.0f, r * 0.18f}, {r * 0.45f, r * 0.12f},
                Fade(Shade(skin, -0.25f), alpha));
    Color eye = Color::Lerp({255, 90, 60, 255}, {255, 240, 120, 255}, flash);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 at = c + Vec2{side * r * 0.22f, r * 0.05f};
        pen.Glow(at, r * 0.2f, Fade(eye, alpha), Fade(eye, 0.0f));
        pen.Circle(at, r * 0.08f, Fade(eye, alpha));
    }
    Vec2 mouth = c + Vec2{0.0f, -r * 0.33f};
    pen.RoundRect(mouth, {r * 0.6f, r * 0.18f}, r * 0.06f, Fade({60, 20, 24, 255}, alpha));
    for (int i = 0; i < 4; ++i) {
        // The four teeth are centred from -0.22 r to about 0.22 r, so with their half width of
        // 0.05 r they stay inside the mouth's half width of 0.3 r.
        float x = mouth.x - r * 0.22f + r * 0.147f * i;
        pen.Poly({{x - r * 0.05f, mouth.y + r * 0.09f},
                  {x + r * 0.05f, mouth.y + r * 0.09f},
                  {x, mouth.y - r * 0.02f}},
                 Fade(Color::White(), alpha));
    }
}

// The larger dark triangle behind forms the outline. Its margins are fixed world units, so it
// keeps its thickness when `r` changes.
void DrawWarningSign(Pen& pen, Vec2 c, float r, float flash, float alpha) {
    Vec2 top = c + Vec2{0.0f, r}, left = c + Vec2{-r * 1.0f, -r * 0.72f},
         right = c + Vec2{r * 1.0f, -r * 0.72f};
    pen.Poly({top + Vec2{0.0f, 0.06f}, left + Vec2{-0.07f, -0.04f}, right + Vec2{0.07f, -0.04f}},
             Fade({34, 28, 30, 255}, alpha));
    pen.Poly({top, left, right},
             Fade(Color::Lerp(kHazardYellow, {255, 246, 170, 255}, flash), alpha));
    Color ink{60, 20, 24, 255};
    pen.Capsule(c + Vec2{0.0f, r * 0.5f}, c + Vec2{0.0f, -r * 0.1f}, r * 0.2f, Fade(ink, alpha));
    pen.Circle(c + Vec2{0.0f, -r * 0.42f}, r * 0.12f, Fade(ink, alpha));
}

// Progress through "start"; drawn without a clip it repeats on its own, so it still moves.
float BossProgress(const eng::SpriteParams& params) {
    if (!params.clip.empty()) return art::Clamp01(params.clipProgress);
    // The remainder is taken in double and narrowed to float only once it is below two seconds,
    // which keeps motion smooth after a long run.
    return static_cast<float>(std::fmod(params.time, static_cast<double>(kBossSeconds)) /
                              kBossSeconds);
}

void DrawBossWarning(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, WorldUnits(params));
    // `t` follows progress and not the clock, so a clip of another length plays the flashes and
    // shakes faster or slower, still in step with the opening and closing.
    float p = BossProgress(params), t = p * kBossSeconds;
    // The strip springs open over the first 12% and folds shut over the last 12%; in between both
    // factors rest at 1.
    float open = art::EaseOutBack(art::Window(p, 0.0f, 0.12f)) *
                 (1.0f - art::Smooth(art::Window(p, 0.88f, 1.0f)));
    float alpha = 1.0f - art::Window(p, 0.9f, 1.0f);
    float flash = 0.5f + 0.5f * std::sin(t * 14.0f);
    float halfWidth = params.size.x * 0.5f, bandHeight = std::min(1.1f, params.size.y * 0.6f);
    // Squashing the round glow to 0.3 of its height turns it into a wide, flat halo behind the
    // strip.
    pen.SetPose(ScaledAbout({0.0f, 0.0f}, {1.0f, 0.3f * open}));
    pen.Glow({0.0f, 0.0f}, halfWidth, Fade(kAlarmRed, (0.35f + 0.25f * flash) * alpha),
             Fade(kAlarmRed, 0.0f));
    // Scaling only y makes the band unfold from its centre line at full width.
    pen.SetPose(ScaledAbout({0.0f, 0.0f}, {1.0f, open}));
    pen.Rect({0.0f, 0.0f}, {halfWidth * 2.0f, bandHeight}, Fade({44, 14, 18, 255}, 0.92f * alpha));
    pen.Rect({0.0f, 0.0f}, {halfWidth * 2.0f, bandHeight * 0.55f},
             Fade(kAlarmRed, (0.18f + 0.2f * flash) * alpha));
    constexpr float kStripeHeight = 0.16f;
    DrawHazardStripes(pen, bandHeight * 0.5f, kStripeHeight, halfWidth, t * 0.8f, alpha);
    // The helper takes the upper edge, so adding the stripe height rests this strip on the band's
    // bottom. The negated scroll sends it the opposite way.
    DrawHazardStripes(pen, -bandHeight * 0.5f + kStripeHeight, kStripeHeight, halfWidth, -t * 0.8f,
                      alpha);
    // The emblems pop slightly later than the band, and multiplying by `open` folds them away with
    // it.
    float emblem = art::EaseOutBack(art::Window(p, 0.06f, 0.22f)) * open;
    Vec2 head{-halfWidth + 0.5f, 0.0f}, sign{halfWidth - 0.5f, 0.0f};
    pen.SetPose(ScaledAbout(head, {emblem, emblem}, 8.0f * std::sin(t * 9.0f)));
    DrawBossHead(pen, head, 0.36f, flash, alpha);
    pen.SetPose(ScaledAbout(sign, {emblem, emblem}, -8.0f * std::sin(t * 9.0f)));
    DrawWarningSign(pen, sign, 0.3f, flash, alpha);
    float slam = art::Window(p, 0.1f, 0.22f);
    // The words land from 1.8 times their size while fading in: at p = 0.16, slam is 0.5, the
    // eased value 0.875 and the scale 1.1.
    float textScale = 1.8f - 0.8f * art::EaseOutCubic(slam);
    pen.SetPose(ScaledAbout({0.0f, 0.0f}, Vec2{textScale, textScale * open}));
    pen.Text(Texts().bossIncoming, {0.0f, -0.01f}, 0.37f,
             Fade(Color::Lerp(Color::White(), {255, 236, 120, 255}, flash), slam * alpha),
             {120, 10, 16, 255});
}

}  // namespace

// The strings are the names sprites ask for, so they must match the users' spelling exactly.
void RegisterBattleBannerArt() {
    auto& book = eng::RecipeBook::Instance();
    book.Register("wave_success", DrawWaveSuccess);
    book.Register("defeat", DrawDefeat);
    book.Register("boss_warning", DrawBossWarning);
}

// The one shared copy of the words, built on first use with the default English texts, so drawing
// before SetTexts still has something to show.
BannerTexts& CurrentTexts() {
    static BannerTexts texts;
    return texts;
}

// Replaces the three words together: a field the caller leaves untouched brings its English
// default, not the word set before. There is no lock, so it must not overlap with drawing on
// another thread.
void SetTexts(BannerTexts texts) {
    CurrentTexts() = std::move(texts);
}

// Read-only view of the shared copy. The reference stays valid, but its contents change at the
// next SetTexts.
const BannerTexts& Texts() {
    return CurrentTexts();
}

}  // namespace battle_banner_art

}  // namespace sproutwar
