#pragma once

#include "engine/Keys.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>

namespace eng {

class Node;

// What a pointer event carries: positions in world units.
struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the previous event of this press
    int clickCount = 1;  // taps in a row on the same target within the double-tap window
};

// A component attached to a node, with the lifecycle hooks the engine calls: Awake when the
// node first becomes active, OnEnable/OnDisable when its active state changes, Start before
// its first Update, Update every frame, OnDestroy when the node is destroyed, the pointer
// hooks when it is the topmost target under the pointer, the key hook, and the application
// hooks.
// Routines started on a behaviour end when it is disabled or destroyed.
class Behaviour {
public:
    virtual ~Behaviour();

    Node* node() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active node.
    bool IsActiveAndEnabled() const;
    // Whether OnEnable was delivered and OnDisable has not followed: the cheap form of
    // IsActiveAndEnabled for the frame loop.
    bool IsLive() const { return enabledNotified_; }

    // Starts a routine: it runs at once up to its first wait, then from the scheduler loop.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer hooks; a behaviour receives them only when AcceptsPointer() says so and its node
    // has an area (Node::size).
    virtual bool AcceptsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    // Key hooks; a live behaviour receives every key press when AcceptsKeys() says so.
    virtual bool AcceptsKeys() const { return false; }
    virtual void OnKeyDown(Key) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Drawing hook for visual components (sprites, texts, images).
    virtual bool IsDrawable() const { return false; }

private:
    friend class Node;
    friend class Engine;

    void NotifyActivated();
    void NotifyDeactivated();
    void NotifyDestroyed();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
};

}  // namespace eng
