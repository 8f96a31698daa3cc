#pragma once

#include <vector>

#include "engine/Math.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace sproutwar {

// The dim layer of the tutorial overlay with real openings: it is made of plain rectangles
// that cover the screen everywhere but inside the openings, so the control under an
// opening shows undimmed and, when the layer blocks the pointer, only an opening lets a
// press through.
class TutorialShadow {
  public:
    static constexpr eng::Color kDim{0, 0, 0, 175};

    explicit TutorialShadow(eng::Node& layer) : layer_(layer) {}

    // Covers the screen except `holes` (world rectangles; parts off screen are ignored).
    void Cut(const std::vector<eng::Rect>& holes);
    // Whether a press on the dim part stops there.
    void SetBlocks(bool blocks);
    bool Blocks() const { return blocks_; }
    // Whether a world point lies on the dim part.
    bool Covers(eng::Vec2 world) const;

  private:
    eng::Image& Piece(size_t index);

    eng::Node& layer_;
    std::vector<eng::Image*> pieces_;
    std::vector<eng::Rect> shown_;
    bool blocks_ = true;
};

}  // namespace sproutwar
