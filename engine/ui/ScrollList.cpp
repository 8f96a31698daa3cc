/*
 * Moves a content node within its own node's rectangle, the viewport. Drags shift the content at
 * once and add up the distance it really covered; the frame update turns that sum into a velocity,
 * and coasts on it once the content is released. Limits are worked out afresh from the current
 * sizes whenever they are needed, so none are stored. The jumps to a position or an item first run
 * the content's layout, because the limits depend on its result, and also stop any coasting.
 * Positions are relative to the viewport's centre with y up, so the content rises as the list
 * scrolls towards its end.
 */
#include "engine/ui/ScrollList.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

// A disabled list is passed over, so one further up can still answer.
ScrollList* ScrollList::FindEnclosing(const Node* node) {
    for (const Node* at = node; at; at = at->Parent()) {
        auto* list = at->GetComponent<ScrollList>();
        if (list && list->IsActiveAndEnabled()) return list;
    }
    return nullptr;
}

float ScrollList::Range::Clamp(float value) const {
    // The horizontal range runs downwards, from a larger start to a smaller end, while std::clamp
    // needs its bounds in order.
    return std::clamp(value, std::min(start, end), std::max(start, end));
}

float ScrollList::Range::Normalized(float value) const {
    // Content that fits its viewport has no range and reads as 0. For a falling range the signs
    // cancel: from 50 to -50, the value 0 gives -50 / -100 = 0.5.
    return end == start ? 0.0f : std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

Vec2 ScrollList::ContentExtent(const Node& shown) const {
    return {shown.size.x * std::fabs(shown.localScale.x),
            shown.size.y * std::fabs(shown.localScale.y)};
}

ScrollList::Range ScrollList::VerticalRange(const Node& shown) const {
    float view = node()->size.y, extent = ContentExtent(shown).y;
    // A view of 100 and content of 300 give a start of -100 and an end of 100. Shorter content
    // gets an end equal to its start, which pins it to the top.
    float start = view * 0.5f - extent * 0.5f;  // content top on the viewport top
    return {start, start + std::max(0.0f, extent - view)};
}

ScrollList::Range ScrollList::HorizontalRange(const Node& shown) const {
    float view = node()->size.x, extent = ContentExtent(shown).x;
    // Mirrors the vertical case, as the content moves left to show its end: a view of 100 and
    // content of 300 run from 100 to -100.
    float start = extent * 0.5f - view * 0.5f;  // content left edge on the viewport's
    return {start, start - std::max(0.0f, extent - view)};
}

void ScrollList::SetNormalizedPosition(float position) {
    Node* shown = content.Get();
    if (!shown) return;
    RunLayout(*shown);
    float t = std::clamp(position, 0.0f, 1.0f);
    if (vertical) {
        Range range = VerticalRange(*shown);
        shown->localPosition.y = range.start + (range.end - range.start) * t;
    }
    if (horizontal) {
        Range range = HorizontalRange(*shown);
        shown->localPosition.x = range.start + (range.end - range.start) * t;
    }
    StopMovement();
}

float ScrollList::NormalizedPosition() const {
    Node* shown = content.Get();
    if (!shown) return 0.0f;
    // When both axes scroll, the vertical one is reported.
    if (vertical) return VerticalRange(*shown).Normalized(shown->localPosition.y);
    if (horizontal) return HorizontalRange(*shown).Normalized(shown->localPosition.x);
    return 0.0f;
}

void ScrollList::ScrollTo(const Node* item) {
    Node* shown = content.Get();
    if (!shown || !item) return;
    RunLayout(*shown);
    Rect view = node()->WorldRect(), target = item->WorldRect();
    Vec2 scale = node()->WorldScale();
    Vec2 offset;
    if (vertical && scale.y > 0.0f)
        offset.y = ((view.y + view.h) - (target.y + target.h)) / scale.y;
    else if (horizontal && scale.x > 0.0f)
        offset.x = (view.x - target.x) / scale.x;
    StopMovement();
    MoveContent(*shown, offset);
}

void ScrollList::ScrollToChild(const Node& child) {
    Node* shown = content.Get();
    if (!shown || child.Parent() != shown) return;
    RunLayout(*shown);
    StopMovement();
    if (vertical) {
        // Distance of the child's top from the content's centre, in viewport units. With a view of
        // 100 and a top at 120, the content must sit at 50 - 120 = -70 before clamping.
        const float childTop = (child.localPosition.y + child.size.y * 0.5f) * shown->localScale.y;
        shown->localPosition.y = VerticalRange(*shown).Clamp(node()->size.y * 0.5f - childTop);
    } else if (horizontal) {
        const float childLeft = (child.localPosition.x - child.size.x * 0.5f) * shown->localScale.x;
        shown->localPosition.x = HorizontalRange(*shown).Clamp(-node()->size.x * 0.5f - childLeft);
    }
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    StopMovement();
    movedThisFrame_ = {};
}

void ScrollList::OnDrag(const PointerEvent& event) {
    Node* shown = content.Get();
    Vec2 scale = node()->WorldScale();
    // Drags are ignored without a begin, or after disabling has ended them, and a scale of zero
    // could not be divided by.
    if (!dragging_ || !shown || scale.x <= 0.0f || scale.y <= 0.0f) return;
    Vec2 offset{horizontal ? event.delta.x / scale.x : 0.0f,
                vertical ? event.delta.y / scale.y : 0.0f};
    Vec2 before = shown->localPosition;
    MoveContent(*shown, offset);
    // Counts the movement left after clamping, so pushing against an end builds up no speed.
    movedThisFrame_ += shown->localPosition - before;
}

void ScrollList::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollList::Update() {
    Node* shown = content.Get();
    if (!shown) return;
    auto deltaTime = static_cast<float>(Engine::Current().Time().unscaledDeltaTime);
    bool moved = movedThisFrame_.x != 0.0f || movedThisFrame_.y != 0.0f;
    // Movement is tested before the held state, so a drag and release within one frame still
    // coasts: 0.2 units in 0.02 seconds give a speed of 10.
    if (moved && deltaTime > 0.0f)
        velocity_ = inertia ? movedThisFrame_ / deltaTime : Vec2{};
    else if (dragging_)
        velocity_ = {};  // held still: a release now should not coast
    else
        Coast(*shown, deltaTime);
    movedThisFrame_ = {};
    MoveContent(*shown, {});  // the content may have been resized since the last frame
}

void ScrollList::OnDisable() {
    dragging_ = false;
    movedThisFrame_ = {};
    StopMovement();
}

void ScrollList::Coast(Node& shown, float deltaTime) {
    if (velocity_.x == 0.0f && velocity_.y == 0.0f) return;
    MoveContent(shown, velocity_ * deltaTime);
    // The power makes the slowdown independent of frame rate: two steps of half a second keep the
    // same share as one full second, so 10 drops to 1.35.
    velocity_ = velocity_ * std::pow(kDecelerationRate, deltaTime);
    if (velocity_.Length() < kStopSpeed) StopMovement();
}

void ScrollList::MoveContent(Node& shown, Vec2 offset) {
    Vec2& position = shown.localPosition;
    if (vertical) {
        float wanted = position.y + offset.y;
        position.y = VerticalRange(shown).Clamp(wanted);
        // Clamping returns a value within range unchanged, so an exact comparison tells whether an
        // end was hit.
        if (position.y != wanted) velocity_.y = 0.0f;
    }
    if (horizontal) {
        float wanted = position.x + offset.x;
        position.x = HorizontalRange(shown).Clamp(wanted);
        if (position.x != wanted) velocity_.x = 0.0f;
    }
}

void ScrollList::RunLayout(Node& shown) {
    if (auto* layout = shown.GetComponent<LayoutGroup>(); layout && layout->IsActiveAndEnabled())
        layout->Rebuild();
}

void ScrollList::ModifySubtree(DrawItem& inherited) const {
    Rect view = node()->WorldRect();
    // Intersecting keeps a nested list from drawing outside the viewport of an outer one.
    inherited.clip = inherited.hasClip ? inherited.clip.Intersect(view) : view;
    inherited.hasClip = true;
}

}  // namespace eng
