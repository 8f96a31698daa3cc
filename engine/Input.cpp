/*
 * Turns queued presses, moves and releases into calls on behaviours. The Push methods convert
 * positions to world units, and Dispatch replays the events in order. HitTest finds the target of
 * a press, a hover or a click, but once pressed, a target gets the drag and the release wherever
 * the pointer goes. Behaviours kept between events are held in a Target, which has to be asked
 * again after a hook, since the hook may have destroyed the node.
 */
#include "engine/Input.h"

#include <utility>

#include "engine/Behaviour.h"
#include "engine/DrawOrder.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

Behaviour* PointerInput::Target::Get() const {
    // The life token is checked before the pointer is followed, as the behaviour may have been
    // freed with its node. A node marked destroyed but not yet freed counts as gone too.
    if (!behaviour || life.expired()) return nullptr;
    Node* node = behaviour->node();
    if (!node || node->IsDestroyed()) return nullptr;
    return behaviour;
}

void PointerInput::Target::Set(Behaviour* target) {
    behaviour = target;
    life = target ? target->node()->Life() : std::weak_ptr<void>{};
}

void PointerInput::PushDown(Vec2 canvas) {
    queue_.push_back({Kind::Down, CanvasToWorld(canvas)});
}
void PointerInput::PushMove(Vec2 canvas) {
    queue_.push_back({Kind::Move, CanvasToWorld(canvas)});
}
void PointerInput::PushUp(Vec2 canvas) {
    queue_.push_back({Kind::Up, CanvasToWorld(canvas)});
}

void PointerInput::Dispatch(Engine& engine) {
    std::vector<Event> events;
    // Swapping empties the queue first, so events pushed by a handler wait for the next Dispatch
    // and do not disturb this loop.
    events.swap(queue_);
    for (const Event& event : events) {
        switch (event.kind) {
            case Kind::Down:
                HandleDown(engine, event.world);
                break;
            case Kind::Move:
                HandleMove(engine, event.world);
                break;
            case Kind::Up:
                HandleUp(engine, event.world);
                break;
        }
        // Updated after the handler, which needs the previous position for its delta: a move from
        // (2, 1) to (5, 1) gives (3, 0).
        last_ = event.world;
    }
}

Behaviour* PointerInput::HitTest(Engine& engine, Vec2 world) {
    std::vector<DrawItem> order = CollectDrawOrder(engine);
    // Walks backwards because the last item drawn is on top. A node with no accepting component
    // does not block the search, which goes on to what lies below.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!it->interactable) continue;
        Node* node = it->node;
        if (node->size.x <= 0.0f || node->size.y <= 0.0f) continue;
        if (!node->WorldRect().Contains(world)) continue;
        if (it->hasClip && !it->clip.Contains(world)) continue;
        for (const auto& component : node->Components())
            if (component->IsActiveAndEnabled() && component->AcceptsPointer())
                return component.get();
    }
    return nullptr;
}

void PointerInput::HandleDown(Engine& engine, Vec2 world) {
    pressing_ = true;
    dragging_ = false;
    pressWorld_ = world;
    last_ = world;
    Behaviour* target = HitTest(engine, world);
    pressed_.Set(target);
    // A press anywhere else takes the keyboard away from a text field.
    if (engine.Keys().TextFocus() != target) engine.Keys().SetTextFocus(nullptr);
    if (!target) return;
    double now = engine.Time().realTime;
    // Each tap is timed from the previous one on the same target, not from the first: presses at
    // 1.0, 1.3 and 1.6 seconds count 1, 2, 3, and one at 2.1 starts again at 1. Real time keeps
    // this independent of the time scale.
    bool again = lastTapped_.Get() == target && now - lastTapTime_ <= kMultiTapSeconds;
    tapCount_ = again ? tapCount_ + 1 : 1;
    lastTapped_.Set(target);
    lastTapTime_ = now;
    const PointerEvent down{world, world, {}, tapCount_};
    GuardHook(*target, "OnPointerDown", [&] { target->OnPointerDown(down); });
}

void PointerInput::HandleMove(Engine& engine, Vec2 world) {
    Vec2 delta = world - last_;
    UpdateHover(engine, world);
    if (!pressing_) return;
    Behaviour* target = pressed_.Get();
    if (!target) return;
    PointerEvent event{world, pressWorld_, delta, tapCount_};
    if (!dragging_) {
        float movedPixels = Vec2::Distance(world, pressWorld_) * kPixelsPerUnit;
        // Smaller moves are held back, so a slightly unsteady press still ends as a click. The
        // move that reaches the threshold sends both OnBeginDrag and OnDrag.
        if (movedPixels < kDragThresholdPixels) return;
        dragging_ = true;
        GuardHook(*target, "OnBeginDrag", [&] { target->OnBeginDrag(event); });
        if (!pressed_.Get()) return;
    }
    GuardHook(*target, "OnDrag", [&] { target->OnDrag(event); });
}

void PointerInput::HandleUp(Engine& engine, Vec2 world) {
    pressing_ = false;
    Behaviour* target = pressed_.Get();
    pressed_.Set(nullptr);
    if (!target) return;
    PointerEvent event{world, pressWorld_, world - last_, tapCount_};
    // pressed_ is already cleared, so a local Target watches whether the behaviour survives
    // OnPointerUp.
    Target released;
    released.Set(target);
    GuardHook(*target, "OnPointerUp", [&] { target->OnPointerUp(event); });
    bool wasDragging = std::exchange(dragging_, false);
    if (!released.Get()) return;
    // A drag ends without a click. Otherwise the pointer must still be over the pressed target,
    // tested after OnPointerUp so that changes made by that hook count.
    if (wasDragging)
        GuardHook(*target, "OnEndDrag", [&] { target->OnEndDrag(event); });
    else if (HitTest(engine, world) == target)
        GuardHook(*target, "OnPointerClick", [&] { target->OnPointerClick(event); });
}

void PointerInput::UpdateHover(Engine& engine, Vec2 world) {
    Behaviour* now = HitTest(engine, world);
    // A hovered behaviour whose node is gone reads as null here, so it gets no exit call.
    Behaviour* before = hovered_.Get();
    if (now == before) return;
    PointerEvent event{world, pressWorld_, {}, tapCount_};
    if (before) GuardHook(*before, "OnPointerExit", [&] { before->OnPointerExit(event); });
    hovered_.Set(now);
    if (now) GuardHook(*now, "OnPointerEnter", [&] { now->OnPointerEnter(event); });
}

}  // namespace eng
