/*
 * Replays a recorded draw list with its triangles cut to a set of convex regions. Recorded
 * positions first go back through the inverse of the picture's matrix, into the local units the
 * regions use. Each triangle is then cut separately against each region and every surviving piece
 * is drawn as one polygon, so overlapping regions would draw their shared part twice. Texts are
 * kept or dropped whole.
 */
#include "engine/ui/RegionClip.h"

namespace eng {

namespace {

struct ColoredPoint {
    Vec2 position;
    Color color;
};
using Piece = std::vector<ColoredPoint>;

// With y up, positive when p lies left of the line from a to b, negative on its right and zero on
// it.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The sign gives the winding, positive for counter-clockwise with y up. The unit square from (0,0)
// through (1,0) sums to 2 and yields 1.
float SignedArea(const ConvexRegion& region) {
    float twice = 0.0f;
    for (size_t i = 0; i < region.size(); ++i) {
        Vec2 a = region[i], b = region[(i + 1) % region.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

ColoredPoint Between(const ColoredPoint& p, const ColoredPoint& q, float t) {
    return {Vec2::Lerp(p.position, q.position, t), Color::Lerp(p.color, q.color, t)};
}

// One step of Sutherland-Hodgman: keeps the part of the piece on the inner side of a -> b.
Piece CutByEdge(const Piece& piece, Vec2 a, Vec2 b, float orientation) {
    Piece kept;
    for (size_t i = 0; i < piece.size(); ++i) {
        const ColoredPoint& p = piece[i];
        const ColoredPoint& q = piece[(i + 1) % piece.size()];
        // The orientation flips the sign for clockwise regions, so the inner side is positive
        // whichever way the region is wound.
        float sideP = Cross(a, b, p.position) * orientation;
        float sideQ = Cross(a, b, q.position) * orientation;
        if (sideP >= 0.0f) kept.push_back(p);
        // The two sides differ here, so the divisor cannot be zero. With sideP 3 and sideQ -1 the
        // crossing lies at 3 / 4 of the way from p to q.
        if ((sideP >= 0.0f) != (sideQ >= 0.0f))
            kept.push_back(Between(p, q, sideP / (sideP - sideQ)));
    }
    return kept;
}

Piece CutByRegion(Piece piece, const ConvexRegion& region) {
    float orientation = SignedArea(region) >= 0.0f ? 1.0f : -1.0f;
    // Each cut works on what the previous one left, and stops once too few corners remain to form
    // a polygon.
    for (size_t i = 0; i < region.size() && piece.size() >= 3; ++i)
        piece = CutByEdge(piece, region[i], region[(i + 1) % region.size()], orientation);
    return piece;
}

bool Inside(Vec2 point, const ConvexRegion& region) {
    float orientation = SignedArea(region) >= 0.0f ? 1.0f : -1.0f;
    for (size_t i = 0; i < region.size(); ++i)
        if (Cross(region[i], region[(i + 1) % region.size()], point) * orientation < 0.0f)
            return false;
    return true;
}

Color AverageColor(const Piece& piece) {
    float r = 0, g = 0, b = 0, a = 0;
    for (const ColoredPoint& p : piece) {
        r += p.color.r;
        g += p.color.g;
        b += p.color.b;
        a += p.color.a;
    }
    float n = static_cast<float>(piece.size());
    // The cast truncates, so adding a half rounds to the nearest value: 127.6 becomes 128.
    auto channel = [n](float sum) { return static_cast<uint8_t>(sum / n + 0.5f); };
    return {channel(r), channel(g), channel(b), channel(a)};
}

void DrawPiece(const Piece& piece, Painter& painter) {
    if (piece.size() < 3) return;
    std::vector<Vec2> points;
    points.reserve(piece.size());
    for (const ColoredPoint& p : piece) points.push_back(p.position);
    painter.Polygon(points, AverageColor(piece));
}

void DrawTriangles(const DrawCommand& command, const Affine& toLocal,
                   const std::vector<ConvexRegion>& regions, Painter& painter) {
    for (size_t i = 0; i + 2 < command.indices.size(); i += 3) {
        Piece triangle;
        for (size_t corner = 0; corner < 3; ++corner) {
            const DrawVertex& vertex = command.vertices[command.indices[i + corner]];
            triangle.push_back({toLocal.Apply(vertex.position), vertex.color});
        }
        // The triangle is passed by value, so every region cuts the whole triangle and not the
        // remains of the last cut.
        for (const ConvexRegion& region : regions)
            DrawPiece(CutByRegion(triangle, region), painter);
    }
}

void DrawText(const DrawCommand& command, const Affine& pictureMatrix, const Affine& toLocal,
              const std::vector<ConvexRegion>& regions, Painter& painter) {
    Vec2 anchor = toLocal.Apply(command.anchor);
    bool kept = false;
    for (const ConvexRegion& region : regions) kept = kept || Inside(anchor, region);
    if (!kept) return;
    // The painter works in local units, so the picture's scale is divided out again: a pixel size
    // of 40 under a scale of 2 is passed on as 20.
    Vec2 scale = pictureMatrix.Scale();
    painter.Text(command.text, anchor, command.pixelSize / scale.y, command.color, command.align,
                 command.maxWidth / scale.x, command.bold, command.outline);
}

}  // namespace

void DrawClipped(const DrawList& picture, const Affine& pictureMatrix,
                 const std::vector<ConvexRegion>& regions, Painter& painter) {
    Affine toLocal = pictureMatrix.Inverse();
    for (const DrawCommand& command : picture.Commands()) {
        if (command.kind == DrawCommand::Kind::Triangles)
            DrawTriangles(command, toLocal, regions, painter);
        else if (command.kind == DrawCommand::Kind::Text)
            DrawText(command, pictureMatrix, toLocal, regions, painter);
    }
}

}  // namespace eng
