#pragma once

#include <string>

#include "engine/Drawable.h"

namespace eng {

// A label: one string drawn at the node's position, anchored on the left edge, the centre or
// the right edge of the node's rectangle according to its alignment, optionally wrapped.
class Text : public Drawable {
  public:
    Text() = default;
    explicit Text(std::string text, float height = 0.4f) : text(std::move(text)), height(height) {}

    std::string text;
    float height = 0.4f;  // glyph height in world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    Color outline = Color::Clear();
    float wrapWidth = 0.0f;  // world units; 0 keeps the text on one line

    void Draw(Painter& painter) override;

  private:
    Vec2 Anchor() const;
};

}  // namespace eng
