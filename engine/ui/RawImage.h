#pragma once

#include "engine/Drawable.h"
#include "engine/Pixels.h"

namespace eng {

// A decoded picture or the current frame of a video over the node's rectangle, tinted by
// `color` and by enclosing tint sources. With `preserveAspect` the picture keeps its shape
// inside the rectangle (bars stay empty); otherwise it is stretched to fill it. Like Image,
// it takes the pointer only with `raycastTarget`.
class RawImage : public Drawable {
  public:
    PixelsPtr texture;
    Color color = Color::White();
    bool preserveAspect = true;
    bool raycastTarget = false;

    // The drawn size inside `box` for a picture of `width` × `height`.
    static Vec2 FittedSize(Vec2 box, int width, int height, bool preserveAspect);

    bool AcceptsPointer() const override { return raycastTarget; }
    void Draw(Painter& painter) override;
};

}  // namespace eng
