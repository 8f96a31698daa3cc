#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Keys.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {

class Node;

// The per-frame hooks a behaviour's class overrides beyond the empty defaults; the frame
// loop calls each hook only on the behaviours whose class has it.
enum FrameHook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };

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
    // Typed or pasted text (UTF-8), delivered only to the behaviour in text focus (KeyInput).
    virtual void OnTextInput(const std::string& /*text*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Drawing hook for visual components (sprites, texts, images).
    virtual bool IsDrawable() const { return false; }

  private:
    friend class Node;
    friend class Engine;
    friend class BehaviourRegistry;
    friend class RoutineScheduler;

    static constexpr uint32_t kNoRoutine = UINT32_MAX;

    void NotifyActivated();
    void NotifyDeactivated();
    void NotifyDestroyed();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    uint8_t frameHooks_ = 0;  // FrameHook bits, set when the behaviour is attached
    // Where the registry lists this behaviour for each hook (-1: not listed), and whether it
    // moved in the tree while listed.
    int32_t hookSlots_[2] = {-1, -1};
    bool movedWhileListed_ = false;
    bool pendingStart_ = false;
    // The first of this behaviour's routines in the scheduler's chain of them per owner.
    uint32_t firstRoutine_ = kNoRoutine;
};

// The hooks class T overrides, found at compile time: `&T::Update` names Behaviour's own
// member unless T or a class between declares one.
template <typename T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kUpdateHook;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kLateUpdateHook;
    return hooks;
}

}  // namespace eng
