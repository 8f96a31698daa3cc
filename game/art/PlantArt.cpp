/*
 * Draws a potted plant from its level alone, plus the current clip. MakeLook turns the level into
 * species, tier, grade and colours, and the drawing steps read that one PlantLook, adding leaves,
 * jewels, crown, aura and sparkles as the tier rises. DrawPlant switches between two poses: one
 * for the whole picture, which pops on arrival and merging, and one for the body, which sways and
 * recoils above a steady pot. The species drawing returns the face that places eyes, crown and
 * muzzle flash, so it has to come before them.
 */
#include "game/art/PlantArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/ArtKit.h"
#include "game/art/PlantSpeciesArt.h"
#include "game/art/PotArt.h"

namespace sproutwar {

namespace plant_art {

namespace {

using art::Pen;
using art::Pose;
using eng::Color;
using eng::Vec2;

// 170 levels at ten per tier give tiers 0 to 16, and four tiers per grade give grades 0 to 4, the
// last holding tier 16 alone. The leaf and grade tables are sized to match, so raising the level
// count means extending both.
constexpr int kLevelCount = 170;
constexpr int kLevelsPerTier = 10;
constexpr int kTiersPerGrade = 4;
// The moment within the attack clip at which the shot leaves: the "onatk" event of the
// plant's attack clips sits at this share of their duration.
constexpr float kFireShare = 0.25f / 0.6f;
// The body hinges here, and the base leaves are placed from it.
const Vec2 kStemBase{0.0f, -0.19f};

// One entry per tier, indexed without a check; the clamp in MakeLook keeps the index in range.
const Color kLeafByTier[] = {
    {98, 190, 70},  {60, 172, 96},   {150, 196, 58}, {48, 156, 126},  {84, 176, 60},
    {36, 140, 90},  {120, 170, 40},  {70, 160, 150}, {60, 130, 60},   {110, 190, 120},
    {40, 120, 110}, {150, 120, 200}, {60, 170, 190}, {200, 110, 150}, {70, 90, 170},
    {230, 170, 60}, {60, 200, 170},
};
// Natural colour of each species' signature part, as a hue in turns.
const float kSpeciesHue[kSpeciesCount] = {0.30f, 0.13f, 0.36f, 0.99f, 0.24f,
                                          0.0f,  0.22f, 0.64f, 0.91f, 0.52f};

struct GradeLook {
    Color potBody;
    Color potRim;
    Color badge;
};
const GradeLook kGrades[] = {
    {{206, 112, 70}, {226, 138, 90}, {205, 127, 50}},     // clay and bronze
    {{150, 162, 182}, {190, 200, 215}, {192, 200, 212}},  // stone and silver
    {{226, 172, 48}, {250, 210, 90}, {250, 196, 40}},     // gold
    {{132, 86, 200}, {176, 130, 236}, {190, 120, 255}},   // amethyst
    {{54, 44, 78}, {250, 206, 80}, {255, 90, 160}},       // legendary
};

// Levels count from 0, and values outside the range are clamped. Level 57, for example, is tier 5
// and grade 1. Species change with every level, so one tier runs through them while leaf and pot
// colours stay the same.
PlantLook MakeLook(int level, const eng::SpriteParams& params) {
    PlantLook look;
    look.level = std::clamp(level, 0, kLevelCount - 1);
    look.species = look.level % kSpeciesCount;
    look.tier = look.level / kLevelsPerTier;
    look.grade = look.tier / kTiersPerGrade;
    look.leaf = kLeafByTier[look.tier];
    // Steps of 0.618 turns keep the hues of successive tiers far apart. The sum is not wrapped
    // here and grows to nearly eleven turns, so Hsv has to accept hues above 1.
    float hue = kSpeciesHue[look.species] + look.tier * 0.618f;
    // Tier 0 keeps the natural hue at a fixed brightness; later tiers vary slightly between 0.88
    // and 0.98.
    float value = look.tier == 0 ? 0.95f : 0.88f + 0.1f * art::Hash01(look.tier * 7 + 1);
    look.feature = art::Hsv(hue, 0.72f, value);
    // Half a turn on the colour wheel gives the complementary hue, so the accent stands out from
    // the feature.
    look.accent = art::Hsv(hue + 0.5f, 0.55f, 1.0f);
    // Shifts the animation by level so that different plants do not sway together; plants of equal
    // level with equal time still do.
    look.time = static_cast<float>(params.time) + look.level * 0.37f;
    look.angry = params.look == "angry";
    look.attacking = art::ClipIs(params, "atk") || art::ClipIs(params, "attack");
    return look;
}

bool ClipFacesLeft(const eng::SpriteParams& params) {
    return art::ClipIs(params, "idleL") || art::ClipIs(params, "atkL");
}

// Whole-picture scale for the arrival pop and the merge bounce.
float PopScale(const eng::SpriteParams& params) {
    float p = params.clipProgress;
    // The lower bound keeps the picture from collapsing to zero size at the start of the clip.
    if (art::ClipIs(params, "appear") || art::ClipIs(params, "income"))
        return std::max(0.02f, art::EaseOutBack(p));
    // Starts and ends at 1, so the bounce joins the idle picture without a jump; halfway through
    // it is 1.21.
    if (art::ClipIs(params, "merge"))
        return 1.0f + 0.28f * std::sin(p * art::kPi) * (1.0f - p * 0.5f);
    return 1.0f;
}

// The plant above its pot: idle sway and breath, or the attack's wind-up, snap and recoil.
Pose BodyPose(const PlantLook& look, const eng::SpriteParams& params, float growth) {
    Pose pose;
    pose.pivot = kStemBase;
    float breath = std::sin(look.time * 3.1f);
    float sway = std::sin(look.time * 2.2f) * 2.5f;
    pose.rotation = sway;
    // Width and height move in opposite directions, so a breath reads as stretching and not as
    // growing.
    pose.scale = {growth * (1.0f - 0.012f * breath), growth * (1.0f + 0.025f * breath)};
    if (!look.attacking) return pose;
    float p = params.clipProgress;
    // Before the shot the body leans back by up to 7 degrees and squashes, easing in.
    if (p < kFireShare) {
        float windUp = art::Smooth(p / kFireShare);
        pose.rotation = 7.0f * windUp;
        pose.scale = {growth * (1.0f + 0.07f * windUp), growth * (1.0f - 0.07f * windUp)};
        return pose;
    }
    float after = (p - kFireShare) / (1.0f - kFireShare);
    // A damped swing: 1 at the shot, then alternating in sign and down to about 0.0025 by the end,
    // so the body is practically at rest when the clip finishes. The jump from 7 to -9 degrees at
    // the shot is the snap itself.
    float snap = std::exp(-after * 6.0f) * std::cos(after * 14.0f);
    pose.rotation = -9.0f * snap;
    pose.scale = {growth * (1.0f - 0.06f * snap), growth * (1.0f + 0.09f * snap)};
    pose.offset = {0.035f * snap, 0.0f};
    return pose;
}

void DrawBaseLeaves(Pen& pen, const PlantLook& look) {
    // Each true comparison adds one: a single pair at first, two from tier 3 and three from tier
    // 7.
    int pairs = 1 + (look.tier >= 3) + (look.tier >= 7);
    Color dark = art::Shade(look.leaf, -0.25f);
    for (int i = 0; i < pairs; ++i) {
        float lift = 0.05f * i, spread = 0.17f + 0.025f * i;
        float flutter = std::sin(look.time * 2.6f + i) * 4.0f;
        pen.Ellipse({-spread * 0.75f, kStemBase.y + 0.06f + lift}, {0.13f, 0.05f}, dark,
                    28.0f + flutter);
        pen.Ellipse({spread * 0.75f, kStemBase.y + 0.06f + lift}, {0.13f, 0.05f}, look.leaf,
                    -28.0f - flutter);
    }
}

// All measures are multiples of the eye radius, so the face scales with the species. Eyes, pupils
// and mouth sit slightly to the right, the way an unflipped plant looks.
void DrawEyes(Pen& pen, const PlantLook& look, const Face& face) {
    float r = face.eyeRadius;
    // Shuts the eyes for 0.12 out of every 3.7 seconds, at a moment that differs by level.
    bool blink = std::fmod(look.time + look.level * 1.37f + 1.9f, 3.7f) < 0.12f;
    for (int side = -1; side <= 1; side += 2) {
        Vec2 eye = face.centre + Vec2{side * r * 1.15f + r * 0.35f, 0.0f};
        if (blink) {
            pen.Line(eye - Vec2{r, 0}, eye + Vec2{r, 0}, r * 0.35f, {40, 30, 30, 255});
            continue;
        }
        pen.Circle(eye, r, Color::White());
        pen.Circle(eye + Vec2{r * 0.3f, -r * 0.05f}, r * 0.58f, {34, 26, 30, 255});
        pen.Circle(eye + Vec2{r * 0.45f, r * 0.25f}, r * 0.2f, Color::White());
        if (look.angry) {
            Vec2 brow = eye + Vec2{0.0f, r * 1.25f};
            // The sign flips with the side so that both brows slope down towards the nose.
            float tilt = side < 0 ? -r * 0.5f : r * 0.5f;
            pen.Line(brow + Vec2{-r, -tilt}, brow + Vec2{r, tilt}, r * 0.45f, {60, 20, 20, 255});
        }
    }
    Vec2 mouth = face.centre + Vec2{r * 0.5f, -r * 1.55f};
    if (look.attacking || look.angry) {
        pen.Ellipse(mouth, {r * 0.55f, r * 0.45f}, {90, 20, 30, 255});
    } else {
        pen.Pie(mouth + Vec2{0, r * 0.25f}, r * 0.6f, 200.0f, 140.0f, {90, 30, 40, 255});
    }
}

// Glow from tier 10, turning rays from tier 13. Drawn before the body so the plant stands in front
// of it.
void DrawAura(Pen& pen, const PlantLook& look, const GradeLook& grade) {
    if (look.tier < 10) return;
    Vec2 centre{0.0f, 0.08f};
    float pulse = 0.5f + 0.5f * std::sin(look.time * 2.0f);
    pen.Glow(centre, 0.42f + 0.03f * pulse, art::Fade(grade.badge, 0.45f + 0.15f * pulse),
             art::Fade(grade.badge, 0.0f));
    if (look.tier < 13) return;
    float spin = look.time * 25.0f;
    for (int i = 0; i < 6; ++i) {
        float a = (spin + i * 60.0f) * art::kPi / 180.0f;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 side{-dir.y * 0.05f, dir.x * 0.05f};
        // Each ray is a wedge with its point near the centre and its wide end outside.
        pen.Poly({centre + dir * 0.12f, centre + dir * 0.46f + side, centre + dir * 0.46f - side},
                 art::Fade(art::Shade(grade.badge, 0.5f), 0.28f));
    }
}

// Worn from tier 8, with a gem from tier 12. It sits on the top reported by the species drawing
// and bobs a little.
void DrawCrown(Pen& pen, const PlantLook& look, Vec2 top) {
    if (look.tier < 8) return;
    Color gold{252, 204, 64, 255};
    float bob = 0.012f * std::sin(look.time * 3.0f);
    Vec2 c = top + Vec2{0.0f, 0.05f + bob};
    pen.Poly({c + Vec2{-0.1f, -0.035f}, c + Vec2{0.1f, -0.035f}, c + Vec2{0.11f, 0.06f},
              c + Vec2{0.05f, 0.01f}, c + Vec2{0.0f, 0.08f}, c + Vec2{-0.05f, 0.01f},
              c + Vec2{-0.11f, 0.06f}},
             gold);
    pen.Rect(c + Vec2{0.0f, -0.025f}, {0.2f, 0.022f}, art::Shade(gold, -0.25f));
    if (look.tier >= 12) pen.Circle(c + Vec2{0.0f, 0.0f}, 0.022f, {230, 40, 90, 255});
}

void DrawSparkles(Pen& pen, const PlantLook& look) {
    if (look.tier < 16) return;
    for (int i = 0; i < 4; ++i) {
        // Four stars a quarter turn apart circle on a flat ellipse, reserved for the last tier.
        float a = look.time * 1.6f + i * art::kPi * 0.5f;
        Vec2 at{std::cos(a) * 0.34f, 0.08f + std::sin(a) * 0.2f};
        float twinkle = 0.5f + 0.5f * std::sin(look.time * 7.0f + i * 2.0f);
        pen.Star(at, 0.035f + 0.02f * twinkle, 0.012f, 4,
                 art::Fade({255, 250, 210, 255}, 0.6f + 0.4f * twinkle));
    }
}

void DrawMuzzleFlash(Pen& pen, const PlantLook& look, const eng::SpriteParams& params,
                     Vec2 muzzle) {
    if (!look.attacking) return;
    float flash = 1.0f - art::Window(params.clipProgress, kFireShare, kFireShare + 0.22f);
    // The first test is needed because the fade has not begun before the shot, so flash would be
    // at its full 1 during the wind-up.
    if (params.clipProgress < kFireShare || flash <= 0.0f) return;
    Color hot = art::Shade(look.feature, 0.6f);
    // The glow widens as it fades while the star shrinks, which reads as a burst.
    pen.Glow(muzzle, 0.13f * (1.3f - flash * 0.3f), art::Fade(hot, flash), art::Fade(hot, 0.0f));
    pen.Star(muzzle, 0.1f * flash + 0.03f, 0.03f, 5, art::Fade(Color::White(), flash),
             params.clipProgress * 200.0f);
}

void DrawPot(Pen& pen, const PlantLook& look, const GradeLook& grade) {
    pot_art::DrawFlowerPot(pen, grade.potBody, grade.potRim);
    // None up to tier 3, one for tiers 4 to 7, three from tier 8.
    int jewels = look.tier >= 8 ? 3 : (look.tier >= 4 ? 1 : 0);
    for (int i = 0; i < jewels; ++i) {
        // Centres the row for any count: three jewels land at -0.16, 0 and 0.16.
        float x = (i - (jewels - 1) * 0.5f) * 0.16f;
        pen.Circle({x, -0.19f}, 0.028f, art::Shade(look.accent, -0.1f));
        pen.Circle({x - 0.008f, -0.182f}, 0.01f, art::Fade(Color::White(), 0.8f));
    }
    // One to four stars show the tier within its grade and start over with the next one: tier 6
    // has three, tier 8 has one again.
    int stars = look.tier % kTiersPerGrade + 1;
    for (int i = 0; i < stars; ++i) {
        Vec2 at{(i - (stars - 1) * 0.5f) * 0.085f, -0.33f};
        pen.Star(at, 0.045f, 0.02f, 5, {70, 40, 30, 200});
        pen.Star(at, 0.034f, 0.015f, 5, grade.badge);
    }
}

void DrawBadge(Pen& pen, const PlantLook& look, const GradeLook& grade) {
    // Mirroring ends here so that the number stays readable and the badge keeps to the lower left
    // for plants facing either way. What is drawn afterwards is unflipped too.
    pen.SetFlip(false);
    Vec2 at{-0.33f, -0.36f};
    pen.Circle(at, 0.125f, {40, 32, 36, 230});
    pen.Circle(at, 0.105f, grade.badge);
    pen.Ellipse(at + Vec2{0.0f, 0.04f}, {0.075f, 0.04f}, art::Fade(Color::White(), 0.35f));
    // Shown from 1, so level 0 reads 1 and the highest reads 170.
    pen.Text(std::to_string(look.level + 1), at, 0.12f, Color::White(), {40, 25, 20, 255});
}

void DrawAngerGlow(Pen& pen, const PlantLook& look) {
    if (!look.angry) return;
    float pulse = 0.5f + 0.5f * std::sin(look.time * 9.0f);
    pen.Glow({0.0f, 0.06f}, 0.44f, art::Fade({255, 60, 30, 255}, 0.35f + 0.2f * pulse),
             art::Fade({255, 60, 30, 255}, 0.0f));
}

void DrawMergeFlash(Pen& pen, const eng::SpriteParams& params) {
    if (!art::ClipIs(params, "merge")) return;
    float fade = 1.0f - params.clipProgress;
    // Drops the bounce so that the flash keeps its size; being drawn last, it covers the whole
    // plant.
    pen.ResetPose();
    pen.Glow({0.0f, 0.0f}, 0.55f, art::Fade(Color::White(), 0.85f * fade),
             art::Fade({255, 240, 160, 255}, 0.0f));
}

void DrawPlant(eng::Painter& painter, const eng::SpriteParams& params) {
    PlantLook look = MakeLook(params.variant, params);
    const GradeLook& grade = kGrades[std::min(look.grade, 4)];
    Pen pen(painter, params);
    // Mirrors when exactly one of the two asks for it; a left-facing clip on a flipped node
    // cancels out.
    pen.SetFlip(params.flipX != ClipFacesLeft(params));
    float pop = PopScale(params);
    Pose whole;
    whole.scale = {pop, pop};
    // Popping from near the ground keeps the pot standing instead of growing in all directions.
    whole.pivot = {0.0f, -0.45f};
    pen.SetPose(whole);
    DrawAngerGlow(pen, look);
    DrawAura(pen, look, grade);
    pen.Ellipse({0.0f, -0.47f}, {0.27f, 0.045f}, {0, 0, 0, 60});

    // Grows from 0.8 at tier 0 to 1.0 at tier 16. The pop is multiplied in because the body pose
    // replaces the whole-picture pose and does not add to it.
    float growth = (0.8f + 0.2f * look.tier / 16.0f) * pop;
    Pose body = BodyPose(look, params, growth);
    body.pivot = kStemBase;
    // Moves the stem's foot to where the popped pot carries it: at a pop of 1.2 it rises by 0.26
    // times 0.2, or 0.052.
    body.offset = body.offset + Vec2{0.0f, (kStemBase.y + 0.45f) * (pop - 1.0f)};
    pen.SetPose(body);
    DrawBaseLeaves(pen, look);
    Face face = DrawSpecies(pen, look);
    DrawEyes(pen, look, face);
    DrawCrown(pen, look, face.top);
    DrawSparkles(pen, look);
    DrawMuzzleFlash(pen, look, params, face.muzzle);

    // Back to the steady pose, so the pot does not sway; drawn after the body, it hides the foot
    // of the stem.
    pen.SetPose(whole);
    DrawPot(pen, look, grade);
    DrawBadge(pen, look, grade);
    DrawMergeFlash(pen, params);
}

}  // namespace

// The recipe reads the node's variant as the level, counted from 0.
void RegisterPlantArt() {
    eng::RecipeBook::Instance().Register("plant", DrawPlant);
}

}  // namespace plant_art

}  // namespace sproutwar
