#pragma once

#include <string>

#include "engine/Drawable.h"

namespace eng {

// A label: one string drawn at the node's position, anchored on the left edge, the centre or
// the right edge of the node's rectangle according to its alignment, optionally wrapped.
// The node's rectangle is the label's box: with best fit on, a text too big for it is drawn
// smaller, down to `minHeight`, so a long translation or a long number stays inside.
class Text : public Drawable {
  public:
    // Below this a label would be hard to read in a small window.
    static constexpr float kDefaultMinHeight = 0.22f;
    // How far a backing plate reaches beyond the text, as a share of the glyph height.
    static constexpr float kBackingPadShare = 0.3f;

    Text() = default;
    explicit Text(std::string text, float height = 0.4f) : text(std::move(text)), height(height) {}

    std::string text;
    float height = 0.4f;  // glyph height in world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    Color outline = Color::Clear();
    float wrapWidth = 0.0f;  // world units; 0 keeps the text on one line
    bool bestFit = true;     // shrink to the box; without a box nothing changes
    float minHeight = kDefaultMinHeight;
    // A plate drawn behind the text (clear: none), for labels over busy or greyed pictures.
    Color backing = Color::Clear();
    // Off: enclosing tint sources (a greyed control) leave this label's colours alone.
    bool inheritTint = true;

    // The height the text is drawn at: `height`, or less to fit the box.
    float FittedHeight() const;
    // What the drawn text covers, outline included: in the node's units, and on the screen
    // (world units, axis aligned).
    Vec2 DrawnSize() const;
    Rect DrawnRect() const;
    // The box the text is fitted to, in world units (the node's rectangle).
    bool HasBox() const;

    void Draw(Painter& painter) override;

  private:
    struct Fit {
        std::string text;
        float height = 0.0f;
        Vec2 box;
        float wrapWidth = 0.0f;
        float minHeight = 0.0f;
        bool bold = false;
        bool outlined = false;
        bool bestFit = false;
        int generation = -1;
        float fittedHeight = 0.0f;
        Vec2 drawnSize;
    };

    Vec2 Anchor() const;
    float WrapFor(float glyphHeight) const;
    void DrawBacking(Painter& painter, Color plate) const;
    // The drawn size at `glyphHeight`, in the node's units.
    Vec2 Measure(float glyphHeight) const;
    const Fit& CurrentFit() const;
    bool FitIsCurrent() const;
    bool Outlined() const { return outline.a > 0; }

    mutable Fit fit_;
};

}  // namespace eng
