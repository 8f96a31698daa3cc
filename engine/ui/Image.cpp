/*
 * Draws a node's picture in its own colour times the inherited tint. A full image goes straight to
 * the painter; a partly filled one is recorded in a separate draw list, then clipped to convex
 * regions that cover the filled part.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Tint.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// A radial fill is cut in wedges of at most this many degrees, so each wedge is convex.
constexpr float kMaxWedgeDegrees = 90.0f;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}
}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(Painter& painter) {
    Vec2 size = node()->size;
    if (size.x <= 0.0f || size.y <= 0.0f || fillAmount_ <= 0.0f) return;
    Color tint = color * InheritedTint(*node());
    if (fillAmount_ >= 1.0f) {
        DrawPicture(painter, size, tint);
        return;
    }
    DrawList picture;
    Painter picturePainter(picture, node()->WorldMatrix(), 1.0f);
    DrawPicture(picturePainter, size, tint);
    DrawClipped(picture, picturePainter.Matrix(), FilledRegions(size), painter);
}

void Image::DrawPicture(Painter& painter, Vec2 size, Color tint) const {
    if (recipe.empty()) {
        painter.RoundRect({0, 0}, size, cornerRadius, tint);
        return;
    }
    SpriteParams params;
    params.size = size;
    params.tint = tint;
    params.variant = variant;
    params.fillAmount = fillAmount_;
    params.time = Engine::Current().Time().realTime;
    RecipeBook::Instance().Draw(recipe, painter, params);
}

std::vector<ConvexRegion> Image::FilledRegions(Vec2 size) const {
    float left = -size.x * 0.5f, bottom = -size.y * 0.5f;
    float right = -left, top = -bottom;
    switch (fillMethod) {
        // Width 100 filled to 0.25 spans -50 to -25, since the rectangle is centred on the node.
        case FillMethod::Horizontal:
            right = left + size.x * fillAmount_;
            break;
        case FillMethod::Vertical:
            top = bottom + size.y * fillAmount_;
            break;
        case FillMethod::Radial360:
            return RadialRegions(size);
    }
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

// The outer edge of a 90-degree wedge comes as near the centre as reach / sqrt(2), so the reach is
// the half diagonal times sqrt(2), with a little to spare.
std::vector<ConvexRegion> Image::RadialRegions(Vec2 size) const {
    // A wedge of at most 90 degrees reaching this far covers every corner of the rectangle.
    float reach = (size * 0.5f).Length() * std::sqrt(2.0f) * 1.01f;
    float sweep = 360.0f * fillAmount_;
    std::vector<ConvexRegion> wedges;
    // Wedges start at the top and go clockwise. A fill of 0.6 sweeps 216 degrees: 90 to 0, 0 to
    // -90, then -90 to -126.
    for (float done = 0.0f; done < sweep; done += kMaxWedgeDegrees) {
        float from = 90.0f - done;
        float to = 90.0f - std::min(sweep, done + kMaxWedgeDegrees);
        wedges.push_back({{0, 0}, Direction(from) * reach, Direction(to) * reach});
    }
    return wedges;
}

}  // namespace eng
