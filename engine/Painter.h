#pragma once

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace eng {

// Draws shapes in a node's local space (world units) into a DrawList: every point goes
// through the node's world transform to canvas pixels, so rotation and scale apply to all
// shapes. Colours are multiplied by the painter's opacity.
class Painter {
  public:
    Painter(DrawList& list, const Affine& worldMatrix, float alpha);

    void Polygon(const std::vector<Vec2>& points, Color color);
    // A polygon whose colour runs from `inner` at its first point to `outer` at the rest.
    void Fan(Vec2 centre, const std::vector<Vec2>& rim, Color inner, Color outer);
    void Rect(Vec2 centre, Vec2 size, Color color);
    void GradientRect(Vec2 centre, Vec2 size, Color top, Color bottom);
    void RoundRect(Vec2 centre, Vec2 size, float radius, Color color);
    void Circle(Vec2 centre, float radius, Color color);
    void Ellipse(Vec2 centre, Vec2 radii, Color color, float rotationDegrees = 0.0f);
    void RadialGradient(Vec2 centre, float radius, Color inner, Color outer);
    void Ring(Vec2 centre, float radius, float width, Color color);
    // A pie slice from `startDegrees` sweeping `sweepDegrees` counter-clockwise.
    void Pie(Vec2 centre, float radius, float startDegrees, float sweepDegrees, Color color);
    void Line(Vec2 a, Vec2 b, float width, Color color);
    void Star(Vec2 centre, float outerRadius, float innerRadius, int points, Color color,
              float rotationDegrees = 0.0f);
    // Text at a local position; `height` is the glyph height in world units.
    void Text(const std::string& text, Vec2 position, float height, Color color,
              TextAlign align = TextAlign::Center, float maxWidth = 0.0f, bool bold = false,
              Color outline = Color::Clear());

    // A picture stretched over the rectangle `size` around `centre`, tinted by `tint`.
    void Picture(const PixelsPtr& pixels, Vec2 centre, Vec2 size, Color tint = Color::White());

    float Alpha() const { return alpha_; }
    const Affine& Matrix() const { return matrix_; }

  private:
    DrawVertex Vertex(Vec2 local, Color color) const;
    static int Segments(float radiusPixels);

    DrawList& list_;
    Affine matrix_;  // local units to canvas pixels
    float alpha_;
};

}  // namespace eng
