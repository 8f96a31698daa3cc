#pragma once

#include "engine/Behaviour.h"
#include "engine/DrawOrder.h"
#include "engine/ui/NodeLink.h"

namespace eng {

// A scroll view: the node's rectangle is the viewport, which clips its subtree, and the
// `content` child (its size is the scrolled extent) follows drags, stays within its
// extents, and coasts on after a flick, slowing down on real time so it still coasts while
// the game is paused. Presses on items inside still reach them; widgets inside hand their
// drags on (see FindEnclosing) so dragging anywhere on the list scrolls it.
class ScrollList : public Behaviour, public SubtreeModifier {
  public:
    // Fraction of the coasting speed kept after one second.
    static constexpr float kDecelerationRate = 0.135f;
    // Below this speed (world units per second) coasting stops.
    static constexpr float kStopSpeed = 0.01f;

    NodeLink content;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;

    // The active scroll list on `node` or its nearest ancestor, or nullptr.
    static ScrollList* FindEnclosing(const Node* node);

    // 0 shows the start of the content (top, or left edge), 1 its end, on each scrolling axis.
    void SetNormalizedPosition(float position);
    float NormalizedPosition() const;
    // Scrolls so the item's top edge (left edge when only scrolling sideways) meets the
    // viewport's, as far as the content's extents allow.
    void ScrollTo(const Node* item);
    // The same for a direct child of the content, reckoned in the list's own units, so it
    // also lands right while the list is scaled (a popup that is still growing in).
    void ScrollToChild(const Node& child);
    void StopMovement() { velocity_ = {}; }
    Vec2 Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    bool AcceptsPointer() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override;

    void ModifySubtree(DrawItem& inherited) const override;

  private:
    // Content positions (viewport-local) showing the start and the end of one axis.
    struct Range {
        float start = 0.0f;
        float end = 0.0f;
        float Clamp(float value) const;
        float Normalized(float value) const;
    };
    Range VerticalRange(const Node& shown) const;
    Range HorizontalRange(const Node& shown) const;
    Vec2 ContentExtent(const Node& shown) const;
    // Moves the content by a viewport-local offset on the scrolling axes and keeps it in range;
    // an axis that hits its end stops coasting.
    void MoveContent(Node& shown, Vec2 offset);
    void Coast(Node& shown, float deltaTime);
    static void RunLayout(Node& shown);

    Vec2 velocity_;
    Vec2 movedThisFrame_;
    bool dragging_ = false;
};

}  // namespace eng
