#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {

class Node;

enum class LayoutDirection { Vertical, Horizontal };

// Where the children sit inside the group's rectangle when they do not fill it.
enum class LayoutAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its node one after another, top to bottom or left to right,
// by their sizes, with spacing and padding, optionally resizing its own node to fit them (a
// list's content then grows with its rows). It runs when asked (Rebuild) and, after
// MarkDirty, once in the frame's late update.
class LayoutGroup : public Behaviour {
  public:
    LayoutDirection direction = LayoutDirection::Vertical;
    float spacing = 0.0f;
    LayoutPadding padding;
    LayoutAlign childAlignment = LayoutAlign::UpperLeft;
    bool fitMainAxis = false;   // resize the node along the direction to fit the children
    bool fitCrossAxis = false;  // resize the node across the direction to the widest child

    void Rebuild();
    void MarkDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }

    void OnEnable() override { MarkDirty(); }
    void LateUpdate() override;

  private:
    std::vector<Node*> ArrangedChildren() const;
    // Children's extent along (y for vertical) and across the direction, without padding.
    Vec2 ContentSize(const std::vector<Node*>& children) const;
    void FitNode(Vec2 content);
    void PlaceVertically(const std::vector<Node*>& children, Vec2 content) const;
    void PlaceHorizontally(const std::vector<Node*>& children, Vec2 content) const;

    bool dirty_ = true;
};

}  // namespace eng
