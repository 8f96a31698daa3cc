/*
 * Builds one frame of a zombie from simple pen shapes, working from the sprite parameters alone.
 * DrawZombie picks fixed proportions for the kind, has MakeLook settle colours, flash and fade,
 * then gets limb angles and a whole-body pose as two separate results. The part functions draw
 * from back to front, so later shapes cover earlier ones and the call order matters. Nothing is
 * stored between frames: motion comes from clipProgress or time. Colours mostly go through Paint,
 * which applies the slow tint, hit flash and death fade in one place.
 */
#include "game/art/ZombieArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"

namespace sproutwar {

namespace zombie_art {

namespace {

using art::Fade;
using art::Pen;
using art::Pose;
using art::Shade;
using eng::Color;
using eng::Vec2;

// Angles are written in degrees here, but std::sin and std::cos take radians.
constexpr float kDegToRad = art::kPi / 180.0f;

// Body proportions of one kind of zombie in the unit box.
struct Build {
    // Keep hipY - legLength equal across the builds: all three give -0.47 (normal -0.2 - 0.27),
    // which leaves room for the shoe above the ground line at -0.5.
    float hipY, legLength, legWidth;
    Vec2 torsoCentre, torsoSize;
    float shoulderY, armLength, armWidth;
    Vec2 head;
    float headRadius;
};
const Build kNormalBuild{-0.2f, 0.27f, 0.09f, {0.0f, -0.02f}, {0.3f, 0.34f},
                         0.1f,  0.27f, 0.08f, {0.05f, 0.27f}, 0.16f};
const Build kMiniBossBuild{-0.18f, 0.29f, 0.12f, {0.0f, 0.0f},   {0.42f, 0.4f},
                           0.13f,  0.3f,  0.12f, {0.06f, 0.31f}, 0.17f};
const Build kBossBuild{-0.22f, 0.25f, 0.15f, {0.0f, 0.02f},  {0.6f, 0.5f},
                       0.1f,   0.34f, 0.16f, {0.05f, 0.38f}, 0.19f};

// MakeLook indexes the three palettes with the literal sizes 6, 10 and 5, so adding or removing a
// colour means changing the matching modulus there.
const Color kSkins[] = {{142, 192, 118, 255}, {150, 172, 138, 255}, {128, 176, 182, 255},
                        {176, 154, 196, 255}, {186, 194, 110, 255}, {196, 204, 172, 255}};
const Color kShirts[] = {{92, 120, 180, 255}, {170, 74, 64, 255},  {120, 96, 70, 255},
                         {90, 150, 110, 255}, {200, 160, 70, 255}, {130, 90, 160, 255},
                         {70, 70, 84, 255},   {210, 110, 50, 255}, {60, 140, 160, 255},
                         {180, 80, 130, 255}};
const Color kPants[] = {{70, 64, 96, 255},
                        {90, 70, 50, 255},
                        {50, 80, 110, 255},
                        {80, 84, 80, 255},
                        {110, 60, 60, 255}};

// Returns a reference to a constant that lives for the whole program, so callers may hold it while
// drawing. Normal is served by the default case.
const Build& BuildOf(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::MiniBoss:
            return kMiniBossBuild;
        case ZombieKind::Boss:
            return kBossBuild;
        default:
            return kNormalBuild;
    }
}

// Where the limbs are this frame: leg angles from straight down (forward positive), arm
// angles from straight ahead (up positive).
struct Limbs {
    float frontLeg = 0.0f, backLeg = 0.0f;
    // Resting arms reach forward and a little down. Clips that neither walk nor attack, such as
    // "hit" and "die", keep these defaults with both legs straight.
    float frontArm = -12.0f, backArm = -18.0f;
};

// A sprite with no clip counts as walking, so it moves by the clock instead of standing still.
// LimbsFor and BodyPose both rely on this test and must agree on it.
bool IsWalking(const eng::SpriteParams& params) {
    return params.clip.empty() || art::ClipIs(params, "walk") || art::ClipIs(params, "run");
}

// The attack is tested first and returns early. Other clips that are not a walk get the resting
// limbs. `stride` is the largest leg angle in degrees and affects only the walk.
Limbs LimbsFor(const eng::SpriteParams& params, float stride) {
    Limbs limbs;
    if (art::ClipIs(params, "attack")) {
        float p = params.clipProgress;
        // The arms rise from 0 to 60 degrees by p = 0.45, then chop down by 100 to -40 at p = 0.6.
        // The line below adds 40 back between 0.7 and 1.0, ending at 0. The windows match those of
        // the lunge in BodyPose, so a timing change belongs in both.
        float swing = p < 0.45f ? 60.0f * art::Smooth(p / 0.45f)
                                : 60.0f - 100.0f * art::Smooth(art::Window(p, 0.45f, 0.6f));
        swing += 40.0f * art::Smooth(art::Window(p, 0.7f, 1.0f));
        limbs.frontArm = swing;
        limbs.backArm = swing - 10.0f;
        limbs.frontLeg = 12.0f;
        limbs.backLeg = -12.0f;
        return limbs;
    }
    if (!IsWalking(params)) return limbs;
    // One full stride per clip, or one per second of time when there is no clip. BodyPose computes
    // the same phase, and the two must match or the bob drifts away from the steps.
    float phase = params.clip.empty() ? static_cast<float>(params.time) * 2.0f * art::kPi
                                      : params.clipProgress * 2.0f * art::kPi;
    limbs.frontLeg = std::sin(phase) * stride;
    limbs.backLeg = -limbs.frontLeg;
    // Half a turn of phase sets the front arm against the front leg, and the back arm likewise
    // opposes the back leg. The front arm swings between -22 and 2 degrees.
    limbs.frontArm = -10.0f + std::sin(phase + art::kPi) * 12.0f;
    limbs.backArm = -16.0f + std::sin(phase) * 12.0f;
    return limbs;
}

// Moves the body as a whole, on top of the angles from LimbsFor. Positive rotation goes with
// moving back, as in the hit, and negative with moving forward, as in the lunge. A clip not
// handled here gets no offset or rotation.
Pose BodyPose(const eng::SpriteParams& params, const Build& build) {
    Pose pose;
    float p = params.clipProgress;
    if (art::ClipIs(params, "die")) {
        // The fall turns about a point at ground level behind the centre, not about the hips, so
        // the body tips over its heels.
        pose.pivot = {-0.12f, -0.5f};
        float fall = art::Window(p, 0.0f, 0.55f);
        float bounce = std::sin(art::Window(p, 0.55f, 0.75f) * art::kPi) * 6.0f;
        // Squaring makes the fall speed up: halfway through it, at p = 0.275, the tilt is only
        // 21.5 degrees, and it reaches 86 at p = 0.55. The bounce then lifts it to 80 at p = 0.65
        // and lets it settle at 86 by p = 0.75.
        pose.rotation = 86.0f * fall * fall - bounce;
        return pose;
    }
    pose.pivot = {0.0f, build.hipY};
    if (art::ClipIs(params, "hit")) {
        // The knock is strongest on the first frame and eases to nothing by the end of the clip,
        // in step with the white flash set in MakeLook.
        float kick = 1.0f - p;
        pose.offset = {-0.05f * kick, 0.0f};
        pose.rotation = 8.0f * kick;
        return pose;
    }
    if (art::ClipIs(params, "attack")) {
        // Goes from 0 to 1 while the arms chop, holds until p = 0.7, then returns to 0. The tilt
        // therefore runs from 6 to -12 degrees and back to 6.
        float lunge = art::Window(p, 0.45f, 0.6f) * (1.0f - art::Window(p, 0.7f, 1.0f));
        pose.rotation = 6.0f - 18.0f * lunge;
        pose.offset = {0.05f * lunge, 0.0f};
        return pose;
    }
    if (IsWalking(params)) {
        float phase = params.clip.empty() ? static_cast<float>(params.time) * 2.0f * art::kPi
                                          : params.clipProgress * 2.0f * art::kPi;
        // The body is highest when the legs pass each other (sine 0, cosine 1 or -1) and lowest
        // when they are furthest apart. The absolute value gives two bobs per stride, one for each
        // step.
        pose.offset = {0.0f, 0.018f * std::fabs(std::cos(phase))};
        pose.rotation = -5.0f + 2.0f * std::sin(phase * 2.0f);
    }
    return pose;
}

// Derives everything that depends on stage, look and clip once per frame, so the part functions
// need only read the result.
ZombieLook MakeLook(ZombieKind kind, const eng::SpriteParams& params) {
    ZombieLook look;
    look.kind = kind;
    // The clamp also protects the palette lookups below: a negative stage would give a negative
    // remainder and index before the arrays.
    look.stage = std::clamp(params.variant, 0, 159);
    int s = look.stage;
    // Skin changes every 8 stages, the same length as the headgear cycle, so one skin colour goes
    // through all eight kinds of headgear before the next begins.
    look.skin = kSkins[(s / 8) % 6];
    // Steps of 7 through 10 shirts visit every colour before repeating, and neighbouring stages
    // get distant entries: stages 0, 1 and 2 take 0, 7 and 4. The s / 8 term shifts the sequence
    // with each new skin.
    look.shirt = kShirts[(s * 7 + s / 8) % 10];
    look.pants = kPants[(s + s / 10) % 5];
    // The hue passes 1 from stage 6 on (0.07 + 6 * 0.173 = 1.108), so this relies on Hsv accepting
    // hues above one full turn.
    look.accent = art::Hsv(0.07f + s * 0.173f, 0.7f, 0.9f);
    if (kind == ZombieKind::Boss) look.skin = Shade(look.skin, -0.2f);
    look.slowed = params.look == "slow" || params.look == "freeze" || params.look == "snow";
    // The stage offset keeps glints, pulses and fluttering cloth of different stages out of step.
    // The walk reads params.time directly and is not shifted.
    look.time = static_cast<float>(params.time) + s * 0.53f;
    if (art::ClipIs(params, "hit")) look.flash = 0.85f * (1.0f - params.clipProgress);
    if (art::ClipIs(params, "die")) {
        look.dead = true;
        // A short half-strength flash ends by p = 0.2. The fade waits until p = 0.7, when the fall
        // is over and the bounce nearly so.
        look.flash = 0.5f * (1.0f - art::Window(params.clipProgress, 0.0f, 0.2f));
        look.alpha = 1.0f - art::Window(params.clipProgress, 0.7f, 1.0f);
    }
    return look;
}

// The foot hangs from the hip at `angle`, with 0 pointing straight down. Skin is laid over the
// last 30 percent of the trouser leg as a bare shin, then the shoe is set slightly forward. The
// back leg is darker, to read as further away.
void DrawLeg(Pen& pen, const ZombieLook& look, const Build& build, float x, float angle,
             bool front) {
    Vec2 hip{x, build.hipY};
    float a = angle * kDegToRad;
    Vec2 foot = hip + Vec2{std::sin(a), -std::cos(a)} * build.legLength;
    Color pants = Paint(look, front ? look.pants : Shade(look.pants, -0.2f));
    pen.Capsule(hip, foot, build.legWidth, pants);
    pen.Capsule(Vec2::Lerp(hip, foot, 0.7f), foot, build.legWidth * 0.8f,
                Paint(look, front ? look.skin : Shade(look.skin, -0.2f)));
    pen.Ellipse(foot + Vec2{build.legWidth * 0.4f, -0.01f},
                {build.legWidth * 0.85f, build.legWidth * 0.45f}, Paint(look, {60, 50, 46, 255}));
}

// Draws the whole arm in skin first and covers the upper 45 percent with a slightly wider sleeve.
// Here angle 0 points straight ahead, unlike the legs.
void DrawArm(Pen& pen, const ZombieLook& look, const Build& build, float x, float angle,
             bool front) {
    Vec2 shoulder{x, build.shoulderY};
    float a = angle * kDegToRad;
    Vec2 hand = shoulder + Vec2{std::cos(a), std::sin(a)} * build.armLength;
    Color skin = Paint(look, front ? look.skin : Shade(look.skin, -0.2f));
    pen.Capsule(shoulder, hand, build.armWidth * 0.85f, skin);
    pen.Capsule(shoulder, Vec2::Lerp(shoulder, hand, 0.45f), build.armWidth,
                Paint(look, front ? look.shirt : Shade(look.shirt, -0.2f)));
    pen.Circle(hand, build.armWidth * 0.62f, skin);
    if (front && look.kind == ZombieKind::MiniBoss) {
        // The club is turned 1.4 radians, about 80 degrees, up from the arm, so it follows the
        // swing. With the arm resting at -12 degrees it stands at about 68.
        Vec2 up = Vec2{std::cos(a + 1.4f), std::sin(a + 1.4f)};
        Color wood = Paint(look, {130, 86, 50, 255});
        pen.Capsule(hand - up * 0.04f, hand + up * 0.3f, 0.07f, wood);
        pen.Circle(hand + up * 0.28f, 0.07f, Shade(wood, 0.1f));
        pen.Circle(hand + up * 0.3f + Vec2{0.04f, 0.0f}, 0.018f, Paint(look, {200, 200, 210, 255}));
    }
}

void DrawTorso(Pen& pen, const ZombieLook& look, const Build& build) {
    Vec2 c = build.torsoCentre, s = build.torsoSize;
    Color shirt = Paint(look, look.shirt);
    // A darker shape behind a slightly smaller, shifted one leaves a thin shaded edge.
    pen.RoundRect(c, s, s.x * 0.3f, Shade(shirt, -0.25f));
    pen.RoundRect(c + Vec2{0.01f, 0.01f}, s - Vec2{0.03f, 0.03f}, s.x * 0.28f, shirt);
    float bottom = c.y - s.y * 0.5f;
    // Four triangles make a torn hem across the middle 80 percent of the width. Their tops sit at
    // bottom + 0.03, where the belt drawn next covers the join.
    for (int i = 0; i < 4; ++i) {
        float x0 = c.x - s.x * 0.4f + i * s.x * 0.2f;
        pen.Poly({{x0, bottom + 0.03f},
                  {x0 + s.x * 0.2f, bottom + 0.03f},
                  {x0 + s.x * 0.1f, bottom - 0.025f}},
                 shirt);
    }
    pen.Rect({c.x, bottom + 0.045f}, {s.x * 0.92f, 0.035f}, Paint(look, Shade(look.pants, -0.1f)));
    // Only normal zombies wear the tie, at stages 0, 3, 6 and so on. The other two kinds have
    // chest pieces drawn over this area.
    if (look.kind == ZombieKind::Normal && look.stage % 3 == 0) {
        Color tie = Paint(look, look.accent);
        Vec2 knot = c + Vec2{s.x * 0.18f, s.y * 0.38f};
        pen.Poly({knot + Vec2{-0.025f, 0.0f}, knot + Vec2{0.025f, 0.0f}, knot + Vec2{0.04f, -0.2f},
                  knot + Vec2{0.0f, -0.24f}, knot + Vec2{-0.03f, -0.2f}},
                 tie);
    }
    pen.Circle(c + Vec2{-s.x * 0.2f, -s.y * 0.1f}, 0.03f, Paint(look, Shade(look.shirt, -0.35f)));
}

// Laid over the finished torso and sized from it. The front arm is drawn later and partly covers
// the shoulder plate.
void DrawArmour(Pen& pen, const ZombieLook& look, const Build& build) {
    Color iron = Paint(look, {150, 158, 172, 255});
    Vec2 c = build.torsoCentre + Vec2{0.02f, 0.03f};
    pen.RoundRect(c, {build.torsoSize.x * 0.75f, build.torsoSize.y * 0.6f}, 0.06f,
                  Shade(iron, -0.25f));
    pen.RoundRect(c + Vec2{0.0f, 0.01f}, {build.torsoSize.x * 0.7f, build.torsoSize.y * 0.55f},
                  0.05f, iron);
    pen.Rect(c + Vec2{0.0f, 0.0f}, {build.torsoSize.x * 0.7f, 0.03f}, Paint(look, look.accent));
    for (int i = -1; i <= 1; i += 2)
        pen.Circle(c + Vec2{i * 0.1f, 0.07f}, 0.018f, Shade(iron, 0.4f));
    pen.Circle({0.14f, build.shoulderY + 0.01f}, 0.09f, Shade(iron, 0.1f));
}

void DrawBossBody(Pen& pen, const ZombieLook& look, const Build& build) {
    pen.Ellipse(build.torsoCentre + Vec2{0.06f, -0.06f}, {0.2f, 0.16f},
                Paint(look, Shade(look.skin, 0.15f)));
    pen.Line(build.torsoCentre + Vec2{-0.22f, 0.16f}, build.torsoCentre + Vec2{0.22f, 0.0f}, 0.04f,
             Paint(look, {230, 190, 60, 255}));
    Color spikes = Paint(look, {80, 76, 90, 255});
    Vec2 pad{0.18f, build.shoulderY + 0.03f};
    pen.Circle(pad, 0.12f, spikes);
    for (int i = 0; i < 3; ++i) {
        // Spikes point at 50, 90 and 130 degrees. At 90, `dir` is (0, 1), so the base corners lie
        // 0.04 to either side at height 0.1 and the tip at 0.2. The base starts inside the pad's
        // radius of 0.12, so no gap shows.
        float a = (50.0f + i * 40.0f) * kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        pen.Poly({pad + Vec2{-dir.y, dir.x} * 0.04f + dir * 0.1f,
                  pad - Vec2{-dir.y, dir.x} * 0.04f + dir * 0.1f, pad + dir * 0.2f},
                 Paint(look, {220, 220, 230, 255}));
    }
}

// Death is checked before the kind, so a dying boss gets crossed-out eyes too. Offsets are
// fractions of `r`, and the larger eye sits on the facing side.
void DrawEyes(Pen& pen, const ZombieLook& look, Vec2 head, float r) {
    Vec2 big = head + Vec2{0.4f * r, 0.12f * r}, small = head + Vec2{-0.2f * r, 0.18f * r};
    if (look.dead) {
        for (Vec2 eye : {big, small}) {
            pen.Line(eye + Vec2{-0.2f, -0.2f} * r, eye + Vec2{0.2f, 0.2f} * r, 0.08f * r,
                     Paint(look, {40, 30, 30, 255}));
            pen.Line(eye + Vec2{-0.2f, 0.2f} * r, eye + Vec2{0.2f, -0.2f} * r, 0.08f * r,
                     Paint(look, {40, 30, 30, 255}));
        }
        return;
    }
    if (look.kind == ZombieKind::Boss) {
        float pulse = 0.5f + 0.5f * std::sin(look.time * 6.0f);
        for (Vec2 eye : {big, small}) {
            // The boss's eyes use Fade rather than Paint, so neither the slow tint nor a hit flash
            // changes their burning colour.
            pen.Glow(eye, 0.45f * r + 0.1f * r * pulse, Fade({255, 230, 90, 255}, look.alpha),
                     Fade({255, 40, 20, 255}, 0.0f));
            pen.Circle(eye, 0.13f * r, Fade({255, 255, 200, 255}, look.alpha));
        }
        return;
    }
    pen.Circle(big, 0.3f * r, Paint(look, {250, 248, 220, 255}));
    pen.Circle(big + Vec2{0.08f * r, -0.04f * r}, 0.1f * r, Paint(look, {40, 30, 30, 255}));
    pen.Circle(small, 0.2f * r, Paint(look, {250, 248, 220, 255}));
    pen.Circle(small + Vec2{0.06f * r, 0.0f}, 0.07f * r, Paint(look, {40, 30, 30, 255}));
    if (look.kind == ZombieKind::MiniBoss)
        pen.Line(small + Vec2{-0.3f * r, 0.35f * r}, big + Vec2{0.3f * r, 0.3f * r}, 0.1f * r,
                 Paint(look, {50, 40, 40, 255}));
}

// All sizes scale with the head radius, so one drawing serves every build. Headgear comes last
// because brims and helmets must lie over the skull and may overlap the eyes.
void DrawHead(Pen& pen, const ZombieLook& look, const Build& build) {
    Vec2 head = build.head;
    float r = build.headRadius;
    Color skin = Paint(look, look.skin);
    pen.Circle(head + Vec2{-0.85f * r, 0.0f}, 0.25f * r, Shade(skin, -0.2f));
    pen.Circle(head, r, Shade(skin, -0.22f));
    pen.Circle(head + Vec2{0.02f * r, 0.03f * r}, r * 0.94f, skin);
    pen.Ellipse(head + Vec2{0.35f * r, -0.5f * r}, {0.42f * r, 0.22f * r},
                Paint(look, {70, 30, 36, 255}));
    for (int i = 0; i < 2; ++i)
        pen.Rect(head + Vec2{(0.2f + i * 0.28f) * r, -0.36f * r}, Vec2{0.12f, 0.14f} * r,
                 Paint(look, {240, 236, 210, 255}));
    pen.Line(head + Vec2{-0.55f * r, 0.55f * r}, head + Vec2{-0.15f * r, 0.25f * r}, 0.06f * r,
             Paint(look, Shade(look.skin, -0.45f)));
    DrawEyes(pen, look, head, r);
    switch (look.kind) {
        case ZombieKind::MiniBoss:
            DrawMiniBossHelmet(pen, look, head, r);
            break;
        case ZombieKind::Boss:
            DrawBossCrown(pen, look, head, r);
            break;
        default:
            DrawHeadgear(pen, look, head, r);
            break;
    }
}

// Only the width follows the build: 0.64 for a normal zombie, 0.94 for the boss. The top edge is
// fixed at 0.43, level with a normal zombie's bare head.
void DrawIceBlock(Pen& pen, const Build& build, float time) {
    float w = build.torsoSize.x + 0.34f;
    pen.RoundRect({0.0f, -0.04f}, {w, 0.94f}, 0.08f, {170, 225, 255, 120});
    pen.RoundRect({0.0f, -0.04f}, {w - 0.06f, 0.88f}, 0.06f, {210, 240, 255, 70});
    pen.Line({-w * 0.35f, 0.3f}, {-w * 0.2f, 0.1f}, 0.03f, {255, 255, 255, 170});
    pen.Line({w * 0.3f, -0.2f}, {w * 0.38f, -0.35f}, 0.025f, {255, 255, 255, 140});
    float glint = 0.5f + 0.5f * std::sin(time * 4.0f);
    pen.Star({w * 0.35f, 0.36f}, 0.06f * glint + 0.02f, 0.015f, 4, {255, 255, 255, 230});
}

void DrawDoubleMark(Pen& pen, const Build& build, float time) {
    float pulse = 0.5f + 0.5f * std::sin(time * 8.0f);
    Color red{240, 40, 50, 255};
    pen.Glow({0.0f, 0.0f}, 0.45f, Fade(red, 0.25f + 0.15f * pulse), Fade(red, 0.0f));
    // Placed from the unposed head position, since the pose has been reset by now. The mark hovers
    // steadily while the body below it bobs or lunges.
    Vec2 mark = build.head + Vec2{0.0f, build.headRadius + 0.2f + 0.02f * pulse};
    pen.Ring(mark, 0.07f, 0.022f, red);
    pen.Line(mark + Vec2{-0.11f, 0.0f}, mark + Vec2{0.11f, 0.0f}, 0.018f, red);
    pen.Line(mark + Vec2{0.0f, -0.11f}, mark + Vec2{0.0f, 0.11f}, 0.018f, red);
}

void DrawZombie(ZombieKind kind, eng::Painter& painter, const eng::SpriteParams& params) {
    const Build& build = BuildOf(kind);
    ZombieLook look = MakeLook(kind, params);
    Pen pen(painter, params);
    if (look.alpha <= 0.0f) return;
    // The shadow is drawn before SetPose, so it stays flat on the ground while the body bobs,
    // leans or falls.
    pen.Ellipse({0.0f, -0.49f}, {build.torsoSize.x * 0.75f + 0.05f, 0.05f},
                Fade({0, 0, 0, 70}, look.alpha));
    float stride = kind == ZombieKind::Boss ? 18.0f : 26.0f;
    Limbs limbs = LimbsFor(params, stride);
    pen.SetPose(BodyPose(params, build));
    if (kind == ZombieKind::Boss) DrawBossCape(pen, look);
    float hipSpread = build.torsoSize.x * 0.22f;
    // Far limbs go first, then the near leg, torso and head, with the near arm last so it passes
    // in front of the body. The boss's cape comes before all of these to hang behind them.
    DrawArm(pen, look, build, -build.torsoSize.x * 0.2f, limbs.backArm, false);
    DrawLeg(pen, look, build, -hipSpread, limbs.backLeg, false);
    DrawLeg(pen, look, build, hipSpread, limbs.frontLeg, true);
    DrawTorso(pen, look, build);
    if (kind == ZombieKind::MiniBoss) DrawArmour(pen, look, build);
    if (kind == ZombieKind::Boss) DrawBossBody(pen, look, build);
    DrawHead(pen, look, build);
    DrawArm(pen, look, build, build.torsoSize.x * 0.25f, limbs.frontArm, true);
    // The overlays below are placed in the plain unit box. Without this reset the ice block would
    // tilt and slide with the body.
    pen.ResetPose();
    if (params.look == "freeze") DrawIceBlock(pen, build, look.time);
    if (params.look == "double" || params.look == "glow") DrawDoubleMark(pen, build, look.time);
}

}  // namespace

// Tint comes first, so a hit still whitens a slowed zombie. Skin (142, 192, 118) slowed becomes
// about (128, 182, 180). Both blends keep the colour's own alpha, leaving transparency to the
// final Fade. Pass a colour through once only: a second pass would tint and fade it again, which
// is why painted colours are later changed with Shade alone.
Color Paint(const ZombieLook& look, Color color) {
    if (look.slowed) color = Color::Lerp(color, {110, 170, 255, color.a}, 0.45f);
    if (look.flash > 0.0f) color = Color::Lerp(color, {255, 255, 255, color.a}, look.flash);
    return Fade(color, look.alpha);
}

// The recipe name fixes the kind, while the stage arrives per sprite in params.variant. All three
// names share DrawZombie, so a change there affects each of them.
void RegisterZombieArt() {
    auto& book = eng::RecipeBook::Instance();
    book.Register("zombie", [](eng::Painter& painter, const eng::SpriteParams& params) {
        DrawZombie(ZombieKind::Normal, painter, params);
    });
    book.Register("zombie_miniboss", [](eng::Painter& painter, const eng::SpriteParams& params) {
        DrawZombie(ZombieKind::MiniBoss, painter, params);
    });
    book.Register("zombie_boss", [](eng::Painter& painter, const eng::SpriteParams& params) {
        DrawZombie(ZombieKind::Boss, painter, params);
    });
}

}  // namespace zombie_art

}  // namespace sproutwar
