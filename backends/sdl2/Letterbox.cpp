/*
 * Maps between canvas and output coordinates with one scale and an offset per axis, worked out
 * once in Region. A scale of 0 marks an output or area without size, so the way back to the canvas
 * checks for it before dividing.
 */
#include "backends/sdl2/Letterbox.h"

#include <algorithm>

namespace sdlb {

Letterbox Letterbox::Fit(float outputWidth, float outputHeight) {
    return Region({0.0f, 0.0f, eng::kCanvasWidth, eng::kCanvasHeight}, outputWidth, outputHeight);
}

Letterbox Letterbox::Region(const eng::Rect& canvasArea, float outputWidth, float outputHeight) {
    Letterbox box;
    box.outputWidth_ = std::max(0.0f, outputWidth);
    box.outputHeight_ = std::max(0.0f, outputHeight);
    if (canvasArea.w <= 0.0f || canvasArea.h <= 0.0f) return box;
    // The smaller ratio makes the whole area fit: a 1080x1920 canvas in 1920x1080 gets min(1.78,
    // 0.5625) = 0.5625, is 607.5 wide and starts at x = 656.25.
    box.scale_ = std::min(box.outputWidth_ / canvasArea.w, box.outputHeight_ / canvasArea.h);
    // The last term brings the area's own corner to the start: an area at x = 100 and scale 2
    // needs -200.
    box.offsetX_ =
        (box.outputWidth_ - canvasArea.w * box.scale_) * 0.5f - canvasArea.x * box.scale_;
    box.offsetY_ =
        (box.outputHeight_ - canvasArea.h * box.scale_) * 0.5f - canvasArea.y * box.scale_;
    return box;
}

eng::Vec2 Letterbox::ToCanvas(eng::Vec2 output) const {
    if (scale_ <= 0.0f) return {};
    return {(output.x - offsetX_) / scale_, (output.y - offsetY_) / scale_};
}

eng::Vec2 Letterbox::ToOutput(eng::Vec2 canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_};
}

eng::Rect Letterbox::CanvasRectToOutput(const eng::Rect& canvas) const {
    eng::Vec2 topLeft = ToOutput({canvas.x, canvas.y});
    return {topLeft.x, topLeft.y, canvas.w * scale_, canvas.h * scale_};
}

eng::Rect Letterbox::Viewport() const {
    return CanvasRectToOutput({0.0f, 0.0f, eng::kCanvasWidth, eng::kCanvasHeight});
}

bool Letterbox::InCanvas(eng::Vec2 output) const {
    // ToCanvas answers (0, 0) at scale 0, which would pass as inside the canvas.
    if (scale_ <= 0.0f) return false;
    eng::Vec2 canvas = ToCanvas(output);
    return canvas.x >= 0.0f && canvas.x < eng::kCanvasWidth && canvas.y >= 0.0f &&
           canvas.y < eng::kCanvasHeight;
}

// Includes the far edges, which InCanvas counts as outside.
eng::Vec2 Letterbox::ClampToCanvas(eng::Vec2 canvas) {
    return {std::clamp(canvas.x, 0.0f, eng::kCanvasWidth),
            std::clamp(canvas.y, 0.0f, eng::kCanvasHeight)};
}

}  // namespace sdlb
