/*
 * Lines up the active children of a node in a column or a row. A pass collects the children,
 * measures them with their spacing, resizes the node if asked, and only then places them, because
 * placement reads the node's final size. Positions are in the node's local units, with the origin
 * at its centre and y pointing up. The late update runs a pass only while the dirty flag is set; a
 * direct rebuild runs at once and clears the flag.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

namespace {

Vec2 Extent(const Node& child) {
    // The absolute value lets a mirrored child, whose scale is negative, still take up positive
    // room.
    return {child.size.x * std::fabs(child.localScale.x),
            child.size.y * std::fabs(child.localScale.y)};
}

// Share of the free space left before the children: x from the left, y from the top.
Vec2 AlignmentShare(LayoutAlign align) {
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 and 5 / 3 = 1 give
    // shares of 1.0 and 0.5.
    auto index = static_cast<int>(align);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

}  // namespace

void LayoutGroup::LateUpdate() {
    if (dirty_) Rebuild();
}

void LayoutGroup::Rebuild() {
    dirty_ = false;
    std::vector<Node*> children = ArrangedChildren();
    Vec2 content = ContentSize(children);
    FitNode(content);
    if (direction == LayoutDirection::Vertical)
        PlaceVertically(children, content);
    else
        PlaceHorizontally(children, content);
}

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
    std::vector<Node*> children;
    // A child left out here takes no room and keeps its last position.
    for (const auto& child : node()->Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) children.push_back(child.get());
    return children;
}

Vec2 LayoutGroup::ContentSize(const std::vector<Node*>& children) const {
    bool vertical = direction == LayoutDirection::Vertical;
    float along = 0.0f, across = 0.0f;
    for (const Node* child : children) {
        Vec2 extent = Extent(*child);
        along += vertical ? extent.y : extent.x;
        across = std::max(across, vertical ? extent.x : extent.y);
    }
    // Gaps lie only between children, so three of 10 with spacing 2 take 34. The test also keeps
    // the unsigned subtraction from wrapping on an empty list.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    return vertical ? Vec2{across, along} : Vec2{along, across};
}

void LayoutGroup::FitNode(Vec2 content) {
    bool vertical = direction == LayoutDirection::Vertical;
    Vec2& size = node()->size;
    bool fitWidth = vertical ? fitCrossAxis : fitMainAxis;
    bool fitHeight = vertical ? fitMainAxis : fitCrossAxis;
    if (fitWidth) size.x = content.x + padding.left + padding.right;
    if (fitHeight) size.y = content.y + padding.top + padding.bottom;
}

void LayoutGroup::PlaceVertically(const std::vector<Node*>& children, Vec2 content) const {
    Vec2 box = node()->size, share = AlignmentShare(childAlignment);
    float left = -box.x * 0.5f + padding.left, top = box.y * 0.5f - padding.top;
    float innerWidth = box.x - padding.left - padding.right;
    float innerHeight = box.y - padding.top - padding.bottom;
    // Content taller than the inner height makes the free space negative, so a centred or lower
    // column then starts above the top padding.
    float cursor = top - (innerHeight - content.y) * share.y;
    for (Node* child : children) {
        Vec2 extent = Extent(*child);
        child->localPosition = {left + (innerWidth - extent.x) * share.x + extent.x * 0.5f,
                                cursor - extent.y * 0.5f};
        cursor -= extent.y + spacing;
    }
}

void LayoutGroup::PlaceHorizontally(const std::vector<Node*>& children, Vec2 content) const {
    Vec2 box = node()->size, share = AlignmentShare(childAlignment);
    float left = -box.x * 0.5f + padding.left, top = box.y * 0.5f - padding.top;
    float innerWidth = box.x - padding.left - padding.right;
    float innerHeight = box.y - padding.top - padding.bottom;
    float cursor = left + (innerWidth - content.x) * share.x;
    for (Node* child : children) {
        Vec2 extent = Extent(*child);
        child->localPosition = {cursor + extent.x * 0.5f,
                                top - (innerHeight - extent.y) * share.y - extent.y * 0.5f};
        cursor += extent.x + spacing;
    }
}

}  // namespace eng
