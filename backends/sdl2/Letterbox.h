#pragma once

#include "engine/Math.h"

namespace sdlb {

// Where the portrait canvas sits in an output of any size (a window's drawable, a screenshot
// surface): the largest uniform scale that fits, centred, with bars on the other two sides.
// Pure arithmetic so input mapping can be checked without a window.
class Letterbox {
  public:
    static Letterbox Fit(float outputWidth, float outputHeight);
    // The same for a part of the canvas (canvas pixels): that part fills the output.
    static Letterbox Region(const eng::Rect& canvasArea, float outputWidth, float outputHeight);

    eng::Vec2 ToCanvas(eng::Vec2 output) const;
    eng::Vec2 ToOutput(eng::Vec2 canvas) const;
    eng::Rect CanvasRectToOutput(const eng::Rect& canvas) const;
    // The canvas area in output pixels.
    eng::Rect Viewport() const;
    // False in the bars, and everywhere while the output has no area.
    bool InCanvas(eng::Vec2 output) const;
    static eng::Vec2 ClampToCanvas(eng::Vec2 canvas);

    float Scale() const { return scale_; }
    float OutputWidth() const { return outputWidth_; }
    float OutputHeight() const { return outputHeight_; }

  private:
    float outputWidth_ = 0.0f;
    float outputHeight_ = 0.0f;
    float scale_ = 0.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
};

}  // namespace sdlb
