/*
 * Turns shapes given in a node's local units into triangles, pictures and text commands on a draw
 * list, in canvas pixels. The constructor joins the node's world matrix with the canvas mapping
 * once, and Vertex applies that matrix and the painter's alpha to each point. Most filled shapes
 * only build an outline and leave the triangles to Polygon or Fan, while curves choose their
 * number of segments from their size on screen.
 */
#include "engine/Painter.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;

// World units (y up) to canvas pixels (y down), composed after the node's world matrix.
Affine CanvasFromWorld() {
    // The negative y factor flips the axis: world (0, 0) lands on (540, 960) and (1, 1) on (640,
    // 860).
    return {kPixelsPerUnit, 0, 0, -kPixelsPerUnit, kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
}

// The first point is not repeated at the end, so callers close the outline themselves.
std::vector<Vec2> EllipsePoints(Vec2 centre, Vec2 radii, int segments, float rotationDegrees) {
    std::vector<Vec2> points;
    points.reserve(segments);
    float rot = rotationDegrees * kDegToRad, cs = std::cos(rot), sn = std::sin(rot);
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * i / segments;
        Vec2 p{std::cos(a) * radii.x, std::sin(a) * radii.y};
        points.push_back({centre.x + p.x * cs - p.y * sn, centre.y + p.x * sn + p.y * cs});
    }
    return points;
}
}  // namespace

Painter::Painter(DrawList& list, const Affine& worldMatrix, float alpha)
    : list_(list), matrix_(CanvasFromWorld() * worldMatrix), alpha_(alpha) {}

DrawVertex Painter::Vertex(Vec2 local, Color color) const {
    return {matrix_.Apply(local), color.WithAlpha(alpha_)};
}

int Painter::Segments(float radiusPixels) {
    // A radius of 10 pixels gives 6 and is raised to 12, 50 gives 30, and 200 gives 120 and is cut
    // to 64.
    return std::clamp(static_cast<int>(radiusPixels * 0.6f), 12, 64);
}

// Triangles fan out from the first point, so four points give (0, 1, 2) and (0, 2, 3). The outline
// must therefore be convex, or at least wholly visible from that first point.
void Painter::Polygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3 || alpha_ <= 0.0f || color.a == 0) return;
    std::vector<DrawVertex> vertices;
    vertices.reserve(points.size());
    for (Vec2 p : points) vertices.push_back(Vertex(p, color));
    std::vector<uint32_t> indices;
    indices.reserve((points.size() - 2) * 3);
    for (uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    list_.AddTriangles(vertices, indices);
}

void Painter::Fan(Vec2 centre, const std::vector<Vec2>& rim, Color inner, Color outer) {
    if (rim.size() < 2 || alpha_ <= 0.0f) return;
    std::vector<DrawVertex> vertices{Vertex(centre, inner)};
    for (Vec2 p : rim) vertices.push_back(Vertex(p, outer));
    std::vector<uint32_t> indices;
    auto n = static_cast<uint32_t>(rim.size());
    // The remainder joins the last rim point to the first: with four points the last triangle is
    // (0, 4, 1). Fanning from the centre also lets the rim have notches, as a star's does.
    for (uint32_t i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    list_.AddTriangles(vertices, indices);
}

void Painter::Rect(Vec2 c, Vec2 size, Color color) {
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    Polygon(
        {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}},
        color);
}

void Painter::Picture(const PixelsPtr& pixels, Vec2 c, Vec2 size, Color tint) {
    if (!pixels || alpha_ <= 0.0f || tint.a == 0) return;
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    // Local y points up; the picture's first row is its top.
    list_.AddPicture(pixels,
                     {Vertex({c.x - hw, c.y + hh}, tint), Vertex({c.x + hw, c.y + hh}, tint),
                      Vertex({c.x + hw, c.y - hh}, tint), Vertex({c.x - hw, c.y - hh}, tint)});
}

// The colours sit on the vertices, bottom pair and top pair, so the blend between them is left to
// whatever draws the triangles.
void Painter::GradientRect(Vec2 c, Vec2 size, Color top, Color bottom) {
    if (alpha_ <= 0.0f) return;
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    std::vector<DrawVertex> vertices{
        Vertex({c.x - hw, c.y - hh}, bottom), Vertex({c.x + hw, c.y - hh}, bottom),
        Vertex({c.x + hw, c.y + hh}, top), Vertex({c.x - hw, c.y + hh}, top)};
    list_.AddTriangles(vertices, {0, 1, 2, 0, 2, 3});
}

void Painter::RoundRect(Vec2 c, Vec2 size, float radius, Color color) {
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    // The radius can't exceed half the shorter side, or the corner arcs would overlap: a 4 by 2
    // rectangle with radius 3 gets 1.
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    if (radius <= 0.0f) {
        Rect(c, size, color);
        return;
    }
    std::vector<Vec2> points;
    // The arc centres go counter-clockwise from the upper right, matching the quarter turn that
    // each corner index starts from below.
    const Vec2 corners[4] = {{c.x + hw - radius, c.y + hh - radius},
                             {c.x - hw + radius, c.y + hh - radius},
                             {c.x - hw + radius, c.y - hh + radius},
                             {c.x + hw - radius, c.y - hh + radius}};
    constexpr int kCornerSteps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            // Corner 1 at step 3 gives 90 + 45 = 135 degrees, the middle of the upper-left arc.
            // Both ends of each arc are included, so the straight edges arise between neighbouring
            // corners.
            float a = (corner * 90.0f + step * 90.0f / kCornerSteps) * kDegToRad;
            points.push_back(corners[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    Polygon(points, color);
}

void Painter::Circle(Vec2 centre, float radius, Color color) {
    Ellipse(centre, {radius, radius}, color);
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, Color color, float rotationDegrees) {
    // The larger radius sets the detail, and the matrix scale already includes the pixels per
    // unit.
    float pixels = std::max(radii.x, radii.y) * matrix_.Scale().x;
    Polygon(EllipsePoints(centre, radii, Segments(pixels), rotationDegrees), color);
}

void Painter::RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    float pixels = radius * matrix_.Scale().x;
    Fan(centre, EllipsePoints(centre, {radius, radius}, Segments(pixels), 0.0f), inner, outer);
}

void Painter::Ring(Vec2 centre, float radius, float width, Color color) {
    if (alpha_ <= 0.0f) return;
    int segments = Segments(radius * matrix_.Scale().x);
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    // The width straddles the radius: radius 5 and width 2 cover 4 to 6. A width over twice the
    // radius stops at the centre instead of turning inside out.
    float inner = std::max(0.0f, radius - width * 0.5f), outer = radius + width * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * i / segments;
        Vec2 dir{std::cos(a), std::sin(a)};
        vertices.push_back(Vertex(centre + dir * inner, color));
        vertices.push_back(Vertex(centre + dir * outer, color));
        // Each angle adds an inner vertex at an even index and an outer one after it. With 12
        // segments the last step pairs 22 with 0, which closes the ring.
        auto i0 = static_cast<uint32_t>(i * 2),
             i1 = static_cast<uint32_t>(((i + 1) % segments) * 2);
        indices.insert(indices.end(), {i0, i0 + 1, i1 + 1, i0, i1 + 1, i1});
    }
    list_.AddTriangles(vertices, indices);
}

void Painter::Pie(Vec2 centre, float radius, float startDegrees, float sweepDegrees, Color color) {
    if (std::fabs(sweepDegrees) < 0.01f) return;
    // The slice gets its share of a full circle's segments: 30 segments and a 90 degree sweep give
    // 7. At least two keep a thin slice curved.
    int segments = std::max(2, static_cast<int>(Segments(radius * matrix_.Scale().x) *
                                                std::fabs(sweepDegrees) / 360.0f));
    // The centre comes first because Polygon fans from the first point, which also fills sweeps
    // over 180 degrees correctly.
    std::vector<Vec2> points{centre};
    for (int i = 0; i <= segments; ++i) {
        float a = (startDegrees + sweepDegrees * i / segments) * kDegToRad;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    Polygon(points, color);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color color) {
    Vec2 dir = (b - a).Normalized();
    // This is the direction turned by 90 degrees and cut to half the width. If both ends coincide,
    // the direction is zero and the line has no area.
    Vec2 side{-dir.y * width * 0.5f, dir.x * width * 0.5f};
    Polygon({a + side, b + side, b - side, a - side}, color);
}

void Painter::Star(Vec2 centre, float outerRadius, float innerRadius, int points, Color color,
                   float rotationDegrees) {
    std::vector<Vec2> rim;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        // The 90 degrees point the first tip up. Tips and notches alternate, so a five-pointed
        // star has ten rim points, 36 degrees apart.
        float a = (90.0f + rotationDegrees) * kDegToRad + kPi * i / points;
        rim.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    Fan(centre, rim, color, color);
}

// Text is queued as a command instead of triangles, with only its anchor put through the full
// matrix. The node's rotation therefore moves the anchor but isn't passed on for the letters.
void Painter::Text(const std::string& text, Vec2 position, float height, Color color,
                   TextAlign align, float maxWidth, bool bold, Color outline) {
    if (text.empty() || alpha_ <= 0.0f) return;
    DrawCommand command;
    command.text = text;
    command.anchor = matrix_.Apply(position);
    float scale = matrix_.Scale().y;
    // Height follows the vertical scale and maxWidth the horizontal one, so a height of 0.5 in an
    // unscaled node is 50 pixels.
    command.pixelSize = height * scale;
    command.color = color.WithAlpha(alpha_);
    command.align = align;
    command.maxWidth = maxWidth * matrix_.Scale().x;
    command.bold = bold;
    // The outline takes the same alpha, so that it fades together with the letters.
    command.outline = outline.WithAlpha(alpha_);
    list_.AddText(std::move(command));
}

}  // namespace eng
