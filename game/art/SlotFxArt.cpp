/*
 * Paints the overlay on a garden slot while it is bought, waits, becomes ready and opens.
 * DrawSlotFx chooses one drawer by clip name, and the drawers combine shared pieces:
 * DrawWaitingCard for the stopwatch stage, DrawReady for the open padlock, DrawBurst for the
 * accents. Clip progress times the transitions, while clip time or running time drives ticking,
 * bobbing and twinkling. A drawer that sets a pose resets it before painting parts that must stay
 * still. No state is kept between frames.
 */
#include "game/art/SlotFxArt.h"

#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace slot_fx_art {

namespace {

using art::Direction;
using art::Fade;
using art::Pen;
using art::Pose;
using art::Shade;
using art::palette::kGold;
using art::palette::kRay;
using art::palette::kReadyCard;
using art::palette::kSteel;
using art::palette::kStoneCard;
using eng::Color;
using eng::Vec2;

// The wait text and the "Open now!" label sit on the slot's upper band; the card leaves it
// a plate of its own there.
constexpr Vec2 kLabelPlate{0.0f, 0.237f};
// Used as the stopwatch's place and also as the pivot for its bump and shrink, so that it scales
// without drifting.
constexpr Vec2 kWatchCentre{0.0f, -0.06f};
// Padlock, rays, sparkles and the lock's bursts share this centre; moving it moves the group.
constexpr Vec2 kLockCentre{0.0f, -0.1f};

// Grows or turns a drawing around `pivot`, which stays where it is. The offset is left at its
// default for callers such as DrawUnlockNow to fill in.
Pose ScaledAbout(Vec2 pivot, float scale, float rotation = 0.0f) {
    Pose pose;
    pose.pivot = pivot;
    pose.scale = {scale, scale};
    pose.rotation = rotation;
    return pose;
}

// The card hides the tile's own padlock and price plate while the overlay has something to
// say, so the slot never shows two padlocks.
void DrawCard(Pen& pen, Color face) {
    pen.RoundRect({0.0f, -0.015f}, {0.76f, 0.7f}, 0.13f, {20, 30, 20, 90});
    pen.RoundRect({0.0f, 0.0f}, {0.74f, 0.68f}, 0.12f, Shade(face, -0.3f));
    pen.RoundRect({0.0f, 0.008f}, {0.7f, 0.64f}, 0.11f, face);
    pen.RoundRect({0.0f, 0.17f}, {0.6f, 0.22f}, 0.09f, Fade(Color::White(), 0.1f));
}

void DrawLabelPlate(Pen& pen, Color fill, Color rim) {
    // The corner radius is half the height (0.095 of 0.19), which makes round ends. The rim goes
    // first and shows around the smaller fill.
    pen.RoundRect(kLabelPlate, {0.82f, 0.19f}, 0.095f, rim);
    pen.RoundRect(kLabelPlate, {0.78f, 0.16f}, 0.08f, fill);
}

// Sizes are multiples of `r`, so the watch keeps its proportions at other sizes. `handTurns` is
// the share of one clockwise turn, 0 to 1.
void DrawStopwatch(Pen& pen, Vec2 c, float r, float handTurns) {
    Color brass = Shade(kGold, -0.32f), hand{220, 70, 60, 255};
    pen.RoundRect(c + Vec2{0.0f, r * 1.14f}, {r * 0.4f, r * 0.22f}, r * 0.08f, brass);
    pen.Rect(c + Vec2{0.0f, r * 0.98f}, {r * 0.16f, r * 0.22f}, brass);
    pen.Capsule(c + Direction(50.0f) * (r * 0.9f), c + Direction(50.0f) * (r * 1.16f), r * 0.2f,
                brass);
    pen.Circle(c + Vec2{0.0f, -0.018f}, r * 1.02f, {30, 40, 30, 90});
    pen.Circle(c, r, brass);
    pen.Circle(c, r * 0.88f, kGold);
    pen.Circle(c, r * 0.76f, {255, 248, 228, 255});
    // Leaves out the blue wedge while the hand is practically at 12.
    if (handTurns > 0.005f)
        pen.Pie(c, r * 0.7f, 90.0f, -360.0f * handTurns, Fade({120, 190, 255, 255}, 0.45f));
    for (int i = 0; i < 12; ++i) {
        Vec2 dir = Direction(i * 30.0f);
        // Every third mark starts closer to the centre and is longer, marking 12, 3, 6 and 9.
        float inner = i % 3 == 0 ? 0.52f : 0.6f;
        pen.Line(c + dir * (r * inner), c + dir * (r * 0.7f), r * 0.07f, {110, 70, 30, 255});
    }
    // Angles count anticlockwise from the right, so the turn is subtracted from 90: 0.25 gives 0
    // degrees, 3 o'clock, at the edge of the wedge.
    pen.Capsule(c, c + Direction(90.0f - 360.0f * handTurns) * (r * 0.6f), r * 0.1f, hand);
    pen.Circle(c, r * 0.12f, Shade(hand, -0.3f));
    pen.Ellipse(c + Vec2{-r * 0.38f, r * 0.42f}, {r * 0.26f, r * 0.12f},
                Fade(Color::White(), 0.55f), 35.0f);
}

// `lift` 0..1 raises and swings the shackle out of the body.
void DrawPadlock(Pen& pen, Vec2 c, float s, float lift) {
    // At lift 1 the shackle moves by (0.07, 0.07) * s, up and to the right. It is painted before
    // the body, which hides its lower part. The lift can pass 1 briefly when DrawOpen eases it
    // with an overshoot.
    Vec2 shackle = c + Vec2{0.07f * lift, 0.1f + 0.07f * lift} * s;
    pen.Ring(shackle, 0.085f * s, 0.045f * s, Shade(kSteel, -0.3f));
    pen.Ring(shackle, 0.085f * s, 0.028f * s, kSteel);
    pen.RoundRect(c, Vec2{0.26f, 0.2f} * s, 0.045f * s, Shade(kGold, -0.3f));
    pen.RoundRect(c + Vec2{0.0f, 0.006f * s}, Vec2{0.24f, 0.18f} * s, 0.04f * s, kGold);
    pen.RoundRect(c + Vec2{-0.07f, 0.04f} * s, Vec2{0.05f, 0.08f} * s, 0.02f * s,
                  Fade(Color::White(), 0.4f));
    pen.Circle(c + Vec2{0.0f, 0.015f * s}, 0.03f * s, {90, 60, 20, 255});
    pen.Rect(c + Vec2{0.0f, -0.03f * s}, Vec2{0.02f, 0.05f} * s, {90, 60, 20, 255});
}

void DrawRays(Pen& pen, Vec2 c, float reach, float spin, float strength) {
    pen.Glow(c, reach * 0.85f, Fade(kRay, 0.75f * strength), Fade(kRay, 0.0f));
    for (int i = 0; i < 10; ++i) {
        // Ten rays 36 degrees apart and 14 wide leave gaps of 22 degrees.
        float a = i * 36.0f + spin;
        pen.Poly({c + Direction(a) * (reach * 0.12f), c + Direction(a - 7.0f) * reach,
                  c + Direction(a + 7.0f) * reach},
                 Fade(kRay, 0.4f * strength));
    }
}

void DrawSparkles(Pen& pen, float time, float strength) {
    for (int i = 0; i < 5; ++i) {
        // The hash shifts a sparkle by up to 40 degrees from its 72-degree step, so neighbours
        // keep at least 32 degrees apart. The places stay fixed from frame to frame; time changes
        // just the size and opacity.
        Vec2 at = Direction(30.0f + i * 72.0f + 40.0f * art::Hash01(i)) *
                  (0.27f + 0.06f * art::Hash01(i + 7));
        float twinkle = 0.5f + 0.5f * std::sin(time * 5.0f + i * 1.7f);
        pen.Star(at + kLockCentre, 0.025f + 0.03f * twinkle, 0.01f, 4,
                 Fade(Color::White(), strength * (0.4f + 0.6f * twinkle)));
    }
}

// A ring and sparks thrown out from `c`; `t` runs 0..1 through the burst.
void DrawBurst(Pen& pen, Vec2 c, float t, float reach) {
    // Opacity falls evenly while the radius grows fast and then slows, so the ring is fully
    // transparent when it reaches its widest at t = 1.
    float fade = 1.0f - art::Clamp01(t), grow = art::EaseOutCubic(t);
    pen.Ring(c, 0.06f + reach * grow, 0.05f * fade + 0.005f, Fade(Color::White(), fade));
    for (int i = 0; i < 8; ++i) {
        Vec2 at = c + Direction(i * 45.0f + 22.5f) * (0.05f + reach * 1.1f * grow);
        pen.Star(at, 0.05f * fade, 0.018f * fade, 4, Fade(kRay, fade), t * 90.0f);
    }
}

void DrawWaitDots(Pen& pen, float clipTime) {
    for (int i = 0; i < 3; ++i) {
        // The dots run a third of a wave apart, and the negative half is cut to zero, so a dot
        // rests between pulses. At clip time 0 the third one is lit: sin(-240 degrees) is about
        // 0.87.
        float wave = std::sin((clipTime * 1.5f - i / 3.0f) * 2.0f * art::kPi);
        float pulse = wave > 0.0f ? wave : 0.0f;
        pen.Circle({-0.09f + 0.09f * i, -0.27f + 0.015f * pulse}, 0.026f * (1.0f + 0.3f * pulse),
                   Color::Lerp(Shade(kStoneCard, -0.35f), {120, 190, 255, 255}, pulse));
    }
}

// The waiting card: stopwatch, the plate for the time left and the ticking dots.
void DrawWaitingCard(Pen& pen, float handTurns, float clipTime, float tick) {
    DrawCard(pen, kStoneCard);
    DrawLabelPlate(pen, {40, 44, 40, 210}, Shade(kStoneCard, -0.3f));
    // The bump enlarges the stopwatch by at most 5 percent; the pose is reset before the dots so
    // that they don't jump with it.
    Pose bump = ScaledAbout(kWatchCentre, 1.0f + 0.05f * tick);
    pen.SetPose(bump);
    DrawStopwatch(pen, kWatchCentre, 0.16f, handTurns);
    pen.ResetPose();
    DrawWaitDots(pen, clipTime);
}

// The card springs up during the first 0.7 of the clip, with the hand at 12 and no tick, which is
// how a cooldown begins. The burst spans the whole clip.
void DrawBuy(Pen& pen, const eng::SpriteParams& params) {
    float p = art::Clamp01(params.clipProgress);
    pen.SetPose(ScaledAbout({0.0f, 0.0f}, art::EaseOutBack(art::Window(p, 0.0f, 0.7f))));
    DrawWaitingCard(pen, 0.0f, 0.0f, 0.0f);
    pen.ResetPose();
    DrawBurst(pen, kWatchCentre, p, 0.36f);
}

void DrawCooldown(Pen& pen, const eng::SpriteParams& params) {
    float halfSecond = std::fmod(params.clipTime * 2.0f, 1.0f);
    // A tick starts at 1 twice per unit of clip time and dies away within a fifth of the beat. At
    // clip time 0.55 the beat is at 0.1, so tick is 0.5 and the watch is 2.5 percent larger.
    float tick = art::Clamp01(1.0f - halfSecond * 5.0f);
    // Clip progress is the hand's position, so the whole wait is one turn of the watch.
    DrawWaitingCard(pen, art::Clamp01(params.clipProgress), params.clipTime, tick);
}

// The wait is over: an open padlock in a sunburst, bobbing, with a bright plate for the
// "Open now!" label when `withPlate`.
void DrawReady(Pen& pen, float time, float lockScale, float lift, bool withPlate) {
    DrawCard(pen, kReadyCard);
    // The lock's scale comes from an easing that overshoots 1. The size may follow it, but
    // strength is clamped because it becomes opacity.
    DrawRays(pen, kLockCentre, 0.3f * lockScale, time * 30.0f, art::Clamp01(lockScale));
    float bob = 0.012f * std::sin(time * 4.0f);
    DrawPadlock(pen, kLockCentre + Vec2{0.0f, bob}, 1.1f * lockScale, lift);
    DrawSparkles(pen, time, art::Clamp01(lockScale));
    if (!withPlate) return;
    float pulse = 0.5f + 0.5f * std::sin(time * 5.0f);
    DrawLabelPlate(pen, Color::Lerp({60, 130, 60, 235}, {80, 160, 70, 235}, pulse),
                   Color::Lerp(Shade(kGold, -0.2f), kGold, pulse));
}

// The stopwatch rings and drops away, the open padlock pops up in its place.
void DrawDone(Pen& pen, const eng::SpriteParams& params) {
    float p = art::Clamp01(params.clipProgress);
    // The watch leaves between 0.25 and 0.45 and the lock arrives from 0.35 to 0.85, so for a
    // tenth of the clip both are drawn, with the ready card on top.
    float watchOut = art::Window(p, 0.25f, 0.45f);
    float lockIn = art::EaseOutBack(art::Window(p, 0.35f, 0.85f));
    if (watchOut < 1.0f) {
        DrawWaitingCard(pen, 1.0f, 0.0f, 0.0f);
        float ring = 14.0f * std::sin(p * 60.0f) * (1.0f - watchOut);
        pen.SetPose(ScaledAbout(kWatchCentre, 1.0f - watchOut, ring));
        DrawStopwatch(pen, kWatchCentre, 0.16f, 1.0f);
        pen.ResetPose();
    }
    if (lockIn > 0.0f) {
        // The card grows from 0.6 and is held at 1, while the padlock inside still overshoots:
        // lockIn 0.5 gives 0.8, lockIn 1.1 stays at 1.
        pen.SetPose(ScaledAbout({0.0f, 0.0f}, std::fmin(1.0f, 0.6f + 0.4f * lockIn)));
        DrawReady(pen, params.clipTime, lockIn, art::Window(p, 0.6f, 1.0f), true);
        pen.ResetPose();
    }
    DrawBurst(pen, kLockCentre, art::Window(p, 0.35f, 1.0f), 0.4f);
}

void DrawDoneIdle(Pen& pen, const eng::SpriteParams& params) {
    // Scale 1 and lift 1 are the values DrawDone ends on, so the padlock keeps its size and open
    // shackle when the idle clip takes over.
    DrawReady(pen, static_cast<float>(params.time), 1.0f, 1.0f, true);
}

// Opening without a wait: the closed padlock hops, its shackle springs free; the open look
// stays afterwards, still shimmering.
void DrawOpen(Pen& pen, const eng::SpriteParams& params) {
    float p = art::Clamp01(params.clipProgress);
    // Half a sine wave over the first 0.4 of the clip: the pose swells to 1.15 and returns to 1.
    float hop = std::sin(art::Window(p, 0.0f, 0.4f) * art::kPi);
    pen.SetPose(ScaledAbout(kLockCentre, 1.0f + 0.15f * hop));
    // The lock finishes growing at 0.3, where the shackle starts to spring and the burst begins.
    // The label plate is left out because no wait has ended here.
    DrawReady(pen, static_cast<float>(params.time), art::EaseOutBack(art::Window(p, 0.0f, 0.3f)),
              art::EaseOutBack(art::Window(p, 0.3f, 0.7f)), false);
    pen.ResetPose();
    DrawBurst(pen, kLockCentre, art::Window(p, 0.3f, 1.0f), 0.42f);
}

// The slot turns to soil under this flash: the padlock flies off, leaves spray out.
void DrawUnlockNow(Pen& pen, const eng::SpriteParams& params) {
    float p = art::Clamp01(params.clipProgress), fade = 1.0f - p, grow = art::EaseOutCubic(p);
    pen.Glow({0.0f, 0.0f}, 0.4f + 0.15f * grow, Fade(Color::White(), 0.95f * fade),
             Fade(kRay, 0.0f));
    Pose flying = ScaledAbout(kLockCentre, 1.0f + 0.5f * grow, -25.0f * grow);
    flying.offset = {0.08f * grow, 0.25f * grow};
    pen.SetPose(flying);
    // The padlock keeps its size for the first half and then shrinks to nothing, while the flying
    // pose carries it up, enlarges it and tilts it by 25 degrees.
    DrawPadlock(pen, kLockCentre, 1.1f * (1.0f - art::Window(p, 0.5f, 1.0f)), 1.0f);
    pen.ResetPose();
    for (int i = 0; i < 10; ++i) {
        // Leaves leave at 36-degree steps with up to 15 degrees of hashed shift, so they stay
        // apart. The squared term lets them sink by 0.12 by the end.
        float angle = i * 36.0f + 15.0f * art::Hash01(i);
        Vec2 at = Direction(angle) * (0.08f + 0.42f * grow) + Vec2{0.0f, -0.12f * p * p};
        Color leaf = i % 2 ? Color{110, 196, 80, 255} : Color{160, 224, 100, 255};
        pen.Ellipse(at, {0.06f, 0.028f}, Fade(leaf, fade), angle + p * 300.0f);
    }
    DrawBurst(pen, {0.0f, 0.0f}, p, 0.42f);
}

// Runs at most one drawer per call; a clip name that matches none paints nothing, which leaves the
// slot below uncovered.
void DrawSlotFx(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    if (art::ClipIs(params, "buy"))
        DrawBuy(pen, params);
    else if (art::ClipIs(params, "cooldown"))
        DrawCooldown(pen, params);
    else if (art::ClipIs(params, "done_idle"))
        DrawDoneIdle(pen, params);
    else if (art::ClipIs(params, "done"))
        DrawDone(pen, params);
    else if (art::ClipIs(params, "open"))
        DrawOpen(pen, params);
    else if (art::ClipIs(params, "unlock_now"))
        DrawUnlockNow(pen, params);
}

}  // namespace

// One recipe serves the whole sequence, since the clip name picks the stage. A new stage needs a
// branch in DrawSlotFx, not another registration.
void RegisterSlotFxArt() {
    eng::RecipeBook::Instance().Register("slot_fx", DrawSlotFx);
}

}  // namespace slot_fx_art

}  // namespace sproutwar
