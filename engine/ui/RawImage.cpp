/*
 * Draws a texture centred on its node, fitted to the rectangle and tinted.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Painter.h"
#include "engine/ui/Tint.h"

namespace eng {

Vec2 RawImage::FittedSize(Vec2 box, int width, int height, bool preserveAspect) {
    // An empty picture or box has no shape to keep, and dividing by its size would fail.
    if (!preserveAspect || width <= 0 || height <= 0 || box.x <= 0.0f || box.y <= 0.0f) return box;
    // The tighter axis decides: 200 by 100 in a square of 100 scales by 0.5.
    const float scale =
        std::min(box.x / static_cast<float>(width), box.y / static_cast<float>(height));
    return {static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

void RawImage::Draw(Painter& painter) {
    if (!texture) return;
    const Vec2 size = FittedSize(node()->size, texture->width, texture->height, preserveAspect);
    painter.Picture(texture, {0.0f, 0.0f}, size, color * InheritedTint(*node()));
}

}  // namespace eng
