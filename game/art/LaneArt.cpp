/*
 * Draws the battlefield backdrop and the sapling, and registers both as recipes. DrawLane pins its
 * drawing to world positions, then paints ground, dirt lane, scattered scenery, fence and lawn
 * border in that order, each layer covering part of the one before. The chapter number picks one
 * palette that the layers share, and the waypoints shape the lane and decide which scenery spots
 * stay empty. Nothing is kept between frames: scatter comes from hashes of loop indices, and
 * movement comes from the time or clip progress in the sprite parameters. DrawTree works in its
 * node's own space and bends one pose according to the clip.
 */
#include "game/art/LaneArt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/art/ArtKit.h"

namespace sproutwar {

namespace lane_art {

namespace {

using art::Fade;
using art::Pen;
using art::Pose;
using art::Shade;
using eng::Color;
using eng::Vec2;

// World units from the centre, so the backdrop covers 10.8 by 19.2.
constexpr float kScreenHalfWidth = 5.4f;
constexpr float kScreenHalfHeight = 9.6f;
constexpr float kGardenTop = 0.2f;  // the fence between the field and the garden lawn
constexpr float kPathWidth = 1.0f;
// An upper limit, not a count: candidates that land too near the lane are dropped and not placed
// again.
constexpr int kDecorationCandidates = 90;

// One chapter's colours.
struct ChapterPalette {
    // The first two are the ends of the field's gradient; grassDark colours the ground patches,
    // tufts and bushes.
    Color grassTop, grassBottom, grassDark;
    Color path, pathEdge;
    Color lawnA, lawnB;
    Color flowerA, flowerB;
    Color rock;
};
// The position in this table is the chapter's look, so inserting an entry shifts the chapters
// after it. Each entry lists its ten colours in the field order of ChapterPalette.
const ChapterPalette kPalettes[] = {
    // spring meadow
    {{128, 198, 88, 255},
     {104, 178, 70, 255},
     {84, 152, 58, 255},
     {218, 182, 124, 255},
     {166, 124, 80, 255},
     {132, 200, 92, 255},
     {118, 188, 80, 255},
     {250, 240, 110, 255},
     {250, 120, 150, 255},
     {150, 150, 160, 255}},
    // autumn
    {{196, 178, 88, 255},
     {170, 150, 70, 255},
     {150, 120, 56, 255},
     {206, 154, 104, 255},
     {150, 100, 64, 255},
     {170, 180, 90, 255},
     {156, 168, 80, 255},
     {240, 140, 50, 255},
     {210, 70, 50, 255},
     {140, 130, 120, 255}},
    // desert
    {{236, 208, 140, 255},
     {220, 188, 118, 255},
     {200, 164, 100, 255},
     {196, 146, 94, 255},
     {150, 104, 66, 255},
     {180, 190, 110, 255},
     {168, 178, 98, 255},
     {250, 110, 80, 255},
     {120, 190, 90, 255},
     {190, 150, 110, 255}},
    // winter
    {{236, 244, 250, 255},
     {214, 228, 240, 255},
     {190, 210, 228, 255},
     {176, 176, 194, 255},
     {130, 130, 150, 255},
     {150, 196, 150, 255},
     {138, 184, 140, 255},
     {130, 190, 250, 255},
     {250, 250, 255, 255},
     {120, 130, 150, 255}},
    // twilight swamp
    {{92, 134, 102, 255},
     {74, 112, 88, 255},
     {58, 92, 74, 255},
     {128, 108, 86, 255},
     {84, 68, 56, 255},
     {104, 150, 104, 255},
     {94, 138, 94, 255},
     {190, 120, 250, 255},
     {120, 250, 200, 255},
     {100, 100, 120, 255}},
    // blossom
    {{150, 206, 120, 255},
     {128, 190, 104, 255},
     {108, 168, 90, 255},
     {234, 206, 176, 255},
     {190, 150, 120, 255},
     {150, 208, 120, 255},
     {138, 196, 108, 255},
     {255, 170, 210, 255},
     {255, 255, 255, 255},
     {170, 160, 170, 255}},
};

// Chapters past the end start over: with six palettes, chapter 8 gets index 2, the desert. The
// remainder of a negative number is negative in C++, so the count is added and the remainder taken
// again: -1 becomes 5 instead of reading before the table.
const ChapterPalette& PaletteFor(int chapter) {
    constexpr int kCount = static_cast<int>(sizeof(kPalettes) / sizeof(kPalettes[0]));
    return kPalettes[((chapter % kCount) + kCount) % kCount];
}

// Shortest distance from p to any segment of the polyline. With fewer than two points the loop
// never runs and the result is the largest float, so every spot counts as clear of the lane.
float DistanceToPath(const std::vector<Vec2>& path, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 a = path[i], ab = path[i + 1] - a;
        float length2 = ab.x * ab.x + ab.y * ab.y;
        // Share of the segment at which p projects onto it, clamped so that points beyond an end
        // measure to that end. Two equal waypoints give a zero length; t then stays 0 to avoid
        // dividing by it.
        float t = length2 > 0.0f
                      ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / length2, 0.0f, 1.0f)
                      : 0.0f;
        best = std::min(best, Vec2::Distance(p, a + ab * t));
    }
    return best;
}

void DrawGround(Pen& pen, const ChapterPalette& palette) {
    float fieldHeight = kScreenHalfHeight - kGardenTop;
    // The gradient goes straight to the painter, so its centre has to be mapped by hand. Its size
    // is passed as it is, which fits the unit-sized world that DrawLane sets up.
    pen.Raw().GradientRect(pen.Map({0.0f, kGardenTop + fieldHeight * 0.5f}),
                           {kScreenHalfWidth * 2.0f, fieldHeight}, palette.grassTop,
                           palette.grassBottom);
    constexpr int kBands = 8;
    // 9.8 units of lawn in eight bands make 1.225 each; the last one ends exactly at the bottom of
    // the screen, -9.6.
    float bandHeight = (kGardenTop + kScreenHalfHeight) / kBands;
    for (int i = 0; i < kBands; ++i) {
        float y = kGardenTop - bandHeight * (i + 0.5f);
        pen.Rect({0.0f, y}, {kScreenHalfWidth * 2.0f, bandHeight},
                 i % 2 == 0 ? palette.lawnA : palette.lawnB);
    }
    // The seeds depend on i alone, so the dark patches keep their places from frame to frame.
    for (int i = 0; i < 12; ++i) {
        Vec2 at{-5.0f + 10.0f * art::Hash01(i * 5 + 1), 1.0f + 8.4f * art::Hash01(i * 5 + 2)};
        pen.Ellipse(at, {0.9f + art::Hash01(i) * 0.8f, 0.4f + art::Hash01(i + 40) * 0.3f},
                    Fade(palette.grassDark, 0.35f));
    }
}

// Lays the whole edge first and the whole surface second. Finishing one segment at a time would
// draw the next segment's edge across the surface already laid at their shared corner.
void DrawPath(Pen& pen, const ChapterPalette& palette, const std::vector<Vec2>& path) {
    // The extra 0.24 leaves a rim of 0.12 on either side of the lane.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        pen.Line(path[i], path[i + 1], kPathWidth + 0.24f, palette.pathEdge);
    // Discs at the waypoints fill the notches between segments at corners and round off both ends.
    for (Vec2 p : path) pen.Circle(p, (kPathWidth + 0.24f) * 0.5f, palette.pathEdge);
    for (size_t i = 0; i + 1 < path.size(); ++i)
        pen.Line(path[i], path[i + 1], kPathWidth, palette.path);
    for (Vec2 p : path) pen.Circle(p, kPathWidth * 0.5f, palette.path);
    Color rut = Shade(palette.path, -0.12f), pebble = Shade(palette.path, 0.25f);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 a = path[i], b = path[i + 1];
        Vec2 dir = (b - a).Normalized(), side{-dir.y, dir.x};
        for (int k = 0; k < 2; ++k) {
            float t = 0.25f + 0.5f * k;
            // One mark at a quarter and one at three quarters of each segment, pushed sideways by
            // up to 0.3, which keeps it within the lane's half width of 0.5.
            Vec2 at = Vec2::Lerp(a, b, t) +
                      side * ((art::Hash01(static_cast<int>(i) * 7 + k) - 0.5f) * 0.6f);
            pen.Ellipse(at, {0.07f, 0.045f}, k == 0 ? rut : pebble,
                        art::Hash01(static_cast<int>(i) + k) * 180.0f);
        }
    }
}

// y is the line the fence stands on. Rails go first so the pickets cover them, and each picket is
// drawn twice, a larger dark shape and then a smaller light one, which leaves an outline.
void DrawFence(Pen& pen, float y, float fromX, float toX) {
    Color wood{196, 150, 96, 255}, dark{140, 100, 60, 255};
    pen.Rect({(fromX + toX) * 0.5f, y + 0.12f}, {toX - fromX, 0.08f}, dark);
    pen.Rect({(fromX + toX) * 0.5f, y + 0.32f}, {toX - fromX, 0.08f}, dark);
    // Across the full screen this places 26 pickets, from -5.25 to 5.25, so the gap to both screen
    // edges is equal.
    for (float x = fromX + 0.15f; x < toX; x += 0.42f) {
        pen.Poly({{x - 0.09f, y - 0.05f},
                  {x + 0.09f, y - 0.05f},
                  {x + 0.09f, y + 0.4f},
                  {x, y + 0.5f},
                  {x - 0.09f, y + 0.4f}},
                 dark);
        pen.Poly({{x - 0.07f, y - 0.03f},
                  {x + 0.07f, y - 0.03f},
                  {x + 0.07f, y + 0.39f},
                  {x, y + 0.47f},
                  {x - 0.07f, y + 0.39f}},
                 wood);
    }
}

// The seed shifts the phase of the sway so neighbours do not move in step. The foot stays at the
// given point while stem top and head move together.
void DrawFlower(Pen& pen, Vec2 at, Color petal, float time, int seed) {
    float sway = std::sin(time * 1.7f + seed) * 0.02f;
    pen.Line(at, at + Vec2{sway, 0.18f}, 0.025f, {70, 130, 60, 255});
    Vec2 head = at + Vec2{sway, 0.2f};
    for (int i = 0; i < 5; ++i) {
        // 0.4 of pi is 72 degrees, which spreads five petals evenly round the head.
        float a = i * art::kPi * 0.4f;
        pen.Circle(head + Vec2{std::cos(a), std::sin(a)} * 0.055f, 0.045f, petal);
    }
    pen.Circle(head, 0.035f, {250, 200, 60, 255});
}

// Stacked from shadow to highlight. The scale multiplies offsets as well as radii, so the layers
// keep their arrangement at any size.
void DrawRock(Pen& pen, Vec2 at, Color rock, float scale) {
    pen.Ellipse(at + Vec2{0.0f, -0.05f * scale}, Vec2{0.26f, 0.08f} * scale, {0, 0, 0, 50});
    pen.Ellipse(at, Vec2{0.24f, 0.16f} * scale, Shade(rock, -0.2f));
    pen.Ellipse(at + Vec2{-0.02f, 0.03f} * scale, Vec2{0.2f, 0.12f} * scale, rock);
    pen.Ellipse(at + Vec2{-0.07f, 0.07f} * scale, Vec2{0.07f, 0.03f} * scale, Shade(rock, 0.35f));
}

void DrawBush(Pen& pen, Vec2 at, Color leaf, float scale) {
    pen.Ellipse(at + Vec2{0.0f, -0.12f * scale}, Vec2{0.42f, 0.1f} * scale, {0, 0, 0, 50});
    pen.Circle(at + Vec2{-0.2f, 0.0f} * scale, 0.2f * scale, Shade(leaf, -0.25f));
    pen.Circle(at + Vec2{0.2f, 0.0f} * scale, 0.2f * scale, Shade(leaf, -0.25f));
    pen.Circle(at + Vec2{0.0f, 0.1f} * scale, 0.26f * scale, Shade(leaf, -0.1f));
    pen.Circle(at + Vec2{-0.07f, 0.17f} * scale, 0.12f * scale, Shade(leaf, 0.1f));
}

void DrawTuft(Pen& pen, Vec2 at, Color grass) {
    pen.Poly({at + Vec2{-0.08f, 0.0f}, at + Vec2{-0.1f, 0.16f}, at + Vec2{-0.02f, 0.0f}}, grass);
    pen.Poly({at + Vec2{-0.03f, 0.0f}, at + Vec2{0.0f, 0.22f}, at + Vec2{0.04f, 0.0f}}, grass);
    pen.Poly({at + Vec2{0.02f, 0.0f}, at + Vec2{0.11f, 0.15f}, at + Vec2{0.08f, 0.0f}}, grass);
}

// Scenery scattered over the field at stable spots that keep clear of the lane.
void DrawDecorations(Pen& pen, const ChapterPalette& palette, const std::vector<Vec2>& path,
                     float time) {
    for (int i = 0; i < kDecorationCandidates; ++i) {
        // Spots range over x from -5.1 to 5.1 and y from 1.0 to 9.4, above the fence.
        Vec2 at{-5.1f + 10.2f * art::Hash01(i * 3 + 11),
                kGardenTop + 0.8f + 8.4f * art::Hash01(i * 3 + 12)};
        // Keeps 0.95 from the lane's centre line, 0.45 beyond its surface. All choices below are
        // seeded by i, so when the lane is re-laid the remaining pieces stay where they were and
        // look the same.
        if (DistanceToPath(path, at) < kPathWidth * 0.5f + 0.45f) continue;
        // The thresholds are cumulative: about 45 percent tufts, 27 flowers, 14 rocks and 14
        // bushes.
        float pick = art::Hash01(i * 3 + 13);
        if (pick < 0.45f)
            DrawTuft(pen, at, palette.grassDark);
        else if (pick < 0.72f)
            DrawFlower(pen, at, i % 2 ? palette.flowerA : palette.flowerB, time, i);
        else if (pick < 0.86f)
            DrawRock(pen, at, palette.rock, 0.8f + 0.6f * art::Hash01(i));
        else
            DrawBush(pen, at, palette.grassDark, 0.8f + 0.5f * art::Hash01(i + 7));
    }
}

// A soft shadow under the fence, then six bushes down each side from y -0.9 to -7.65. They stand
// at 5.25, close enough to the screen edge to be partly cut off.
void DrawGardenBorder(Pen& pen, const ChapterPalette& palette) {
    pen.Rect({0.0f, kGardenTop - 0.12f}, {kScreenHalfWidth * 2.0f, 0.24f},
             Fade({0, 0, 0, 255}, 0.12f));
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 6; ++i) {
            Vec2 at{side * 5.25f, -0.9f - i * 1.35f};
            DrawBush(pen, at, palette.grassDark, 0.9f);
            // The offset points towards the middle on both sides. A constant time of 0 keeps these
            // flowers still, each with its own slight lean.
            DrawFlower(pen, at + Vec2{-side * 0.15f, 0.2f},
                       i % 2 ? palette.flowerA : palette.flowerB, 0.0f, i);
        }
    }
}

void DrawLane(eng::Painter& painter, const eng::SpriteParams& params,
              const std::vector<Vec2>& path) {
    // Unit size and no mirroring make one pen unit one world unit; otherwise the node's size or
    // flip would distort the waypoints.
    eng::SpriteParams world = params;
    world.size = {1.0f, 1.0f};
    world.flipX = false;
    Pen pen(painter, world);
    // The waypoints are world positions, so the scenery is drawn where they are, not where
    // the node happens to sit.
    Pose atWorldPositions;
    // Finds where the node's origin lands in the world and subtracts it. For a node at (2, 1) the
    // offset is (-2, -1), so a waypoint at (3, 4) is drawn at local (1, 3) and still appears at
    // (3, 4).
    atWorldPositions.offset = -eng::CanvasToWorld(painter.Matrix().Apply({0.0f, 0.0f}));
    pen.SetPose(atWorldPositions);
    const ChapterPalette& palette = PaletteFor(params.variant);
    float time = static_cast<float>(params.time);
    DrawGround(pen, palette);
    DrawPath(pen, palette, path);
    DrawDecorations(pen, palette, path, time);
    DrawFence(pen, kGardenTop - 0.05f, -kScreenHalfWidth, kScreenHalfWidth);
    DrawGardenBorder(pen, palette);
}

// The sapling: sways while alive, shakes and glows red under threat, wilts when lost.
void DrawTree(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, params);
    float time = static_cast<float>(params.time);
    bool warning = art::ClipIs(params, "warning");
    bool dying = art::ClipIs(params, "die");
    // Runs from 0 to 1 over the dying clip and is 0 otherwise; it drives the browning, the lean
    // and the sinking together.
    float wilt = dying ? art::Smooth(params.clipProgress) : 0.0f;
    Color leaf = Color::Lerp({96, 190, 76, 255}, {150, 110, 60, 255}, wilt);
    Color trunk = Color::Lerp({146, 98, 60, 255}, {110, 80, 60, 255}, wilt);
    // Shadow and soil are drawn before the pose is set, so they stay level while the tree moves.
    pen.Ellipse({0.0f, -0.46f}, {0.34f, 0.06f}, {0, 0, 0, 70});
    pen.Ellipse({0.0f, -0.43f}, {0.26f, 0.07f}, {120, 80, 50, 255});
    if (warning) {
        float pulse = 0.5f + 0.5f * std::sin(time * 12.0f);
        pen.Glow({0.0f, 0.05f}, 0.6f, Fade({255, 40, 30, 255}, 0.3f + 0.3f * pulse),
                 Fade({255, 40, 30, 255}, 0.0f));
    }
    Pose pose;
    // The foot of the trunk is the hinge, which keeps it in the soil at every angle.
    pose.pivot = {0.0f, -0.42f};
    pose.rotation = warning ? std::sin(time * 38.0f) * 6.0f : std::sin(time * 1.5f) * 2.5f;
    // Replaces the idle sway, so the fall goes from upright to 28 degrees whatever the time.
    if (dying) pose.rotation = -28.0f * wilt;
    pose.scale = {1.0f, 1.0f - 0.15f * wilt};
    pen.SetPose(pose);
    pen.Poly({{-0.07f, -0.42f}, {0.07f, -0.42f}, {0.045f, 0.05f}, {-0.045f, 0.05f}}, trunk);
    pen.Line({0.0f, -0.1f}, {0.16f, 0.02f}, 0.04f, trunk);
    Color dark = Shade(leaf, -0.22f);
    pen.Circle({-0.18f, 0.12f}, 0.2f, dark);
    pen.Circle({0.18f, 0.14f}, 0.2f, dark);
    pen.Circle({0.0f, 0.26f}, 0.25f, leaf);
    pen.Circle({-0.08f, 0.34f}, 0.12f, Shade(leaf, 0.15f));
    if (!dying) {
        pen.Circle({0.16f, 0.2f}, 0.04f, {240, 70, 70, 255});
        pen.Circle({-0.2f, 0.06f}, 0.04f, {240, 70, 70, 255});
    }
    Vec2 face{0.0f, 0.2f};
    float eye = warning ? 0.045f : 0.035f;
    for (int side = -1; side <= 1; side += 2) {
        pen.Circle(face + Vec2{side * 0.07f, 0.0f}, eye,
                   dying ? Shade(trunk, -0.3f) : Color::White());
        if (!dying) pen.Circle(face + Vec2{side * 0.07f, -0.005f}, eye * 0.5f, {40, 30, 30, 255});
    }
    if (warning) {
        pen.Ellipse(face + Vec2{0.0f, -0.08f}, {0.035f, 0.03f}, {90, 30, 30, 255});
        pen.Ellipse({0.17f, 0.33f}, {0.025f, 0.04f}, {120, 200, 255, 255});
    } else {
        // Starting the same 140 degree sweep half a turn round turns the smile upside down.
        pen.Pie(face + Vec2{0.0f, -0.05f}, 0.04f, dying ? 20.0f : 200.0f, 140.0f,
                {90, 40, 30, 255});
    }
    pen.ResetPose();
    // Four leaves drop 0.6 units each, starting a tenth of the clip apart; the last lands at 0.9,
    // before the clip ends. The pose was reset first so that they fall straight and not along the
    // tilted trunk.
    for (int i = 0; dying && i < 4; ++i) {
        float fall = art::Window(params.clipProgress, 0.1f * i, 0.6f + 0.1f * i);
        Vec2 at{-0.25f + 0.17f * i + std::sin(fall * 6.0f + i) * 0.06f, 0.2f - 0.6f * fall};
        pen.Ellipse(at, {0.05f, 0.025f}, Fade(leaf, 1.0f - fall * 0.5f), fall * 200.0f);
    }
}

}  // namespace

// The function is moved into the recipe and called on each draw, so it must hold a callable, and
// whatever it captures and the vector it returns must still exist then.
void RegisterLaneArt(LaneWaypoints laneWaypoints) {
    eng::RecipeBook::Instance().Register(
        "lane", [laneWaypoints = std::move(laneWaypoints)](eng::Painter& painter,
                                                           const eng::SpriteParams& params) {
            DrawLane(painter, params, laneWaypoints());
        });
    eng::RecipeBook::Instance().Register("tree", DrawTree);
}

}  // namespace lane_art

}  // namespace sproutwar
