#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutCubic, InCubic };
float ApplyEase(Ease ease, float t);

// One running tween: a timed change with an optional delay, its own time scale, and a
// choice of time domain. Created by TweenManager; reached through a TweenHandle.
struct Tween {
    uint64_t id = 0;
    double duration = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    float timeScale = 1.0f;
    bool realTime = false;
    Ease ease = Ease::Linear;
    int loops = 1;  // -1 loops for ever
    bool killed = false;
    bool hasTarget = false;
    // The tween dies quietly once its target node is destroyed; `target` is only read while
    // `targetLife` says the node is still in memory.
    Node* target = nullptr;
    std::weak_ptr<void> targetLife;
    std::function<void(float)> onUpdate;  // eased progress 0..1
    std::function<void()> onComplete;
};

// A cancellable reference to a tween; stays safe to use after the tween ended.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
    bool Active() const;
    // Stops the tween; its completion does not run unless `complete` is set, in which case
    // the tween jumps to its end first.
    void Kill(bool complete = false);
    void SetTimeScale(float scale);
    float TimeScale() const;
    double Elapsed() const;

  private:
    std::weak_ptr<Tween> tween_;
};

// Runs every tween once a frame: moves, paths through waypoints, scale and value changes and
// delayed calls, in game or real time.
class TweenManager {
  public:
    // Moves the node's local position to `to` over `duration`.
    TweenHandle Move(Node* node, Vec2 to, double duration, Ease ease = Ease::Linear);
    // Moves the node's world position.
    TweenHandle MoveWorld(Node* node, Vec2 to, double duration, Ease ease = Ease::Linear);
    TweenHandle Scale(Node* node, Vec2 to, double duration, Ease ease = Ease::Linear);
    TweenHandle Rotate(Node* node, float toDegrees, double duration, Ease ease = Ease::Linear);
    // Walks the node's world position through the waypoints at constant speed (straight
    // segments). `onWaypoint(i)` runs as waypoint i is reached, 0 at the start.
    TweenHandle Path(Node* node, std::vector<Vec2> waypoints, double duration,
                     std::function<void(int)> onWaypoint, std::function<void()> onComplete);
    // A value change from `from` to `to` delivered to `apply` every frame.
    TweenHandle Value(float from, float to, double duration, std::function<void(float)> apply,
                      Ease ease = Ease::Linear);
    // Runs `action` after `seconds` of game time (or real time).
    TweenHandle DelayedCall(double seconds, std::function<void()> action, bool realTime = false);

    // Creates a bare tween for callers that set it up themselves.
    std::shared_ptr<Tween> Create(double duration, Node* target);
    void KillAll(Node* target);

    void Tick(double deltaTime, double unscaledDeltaTime);
    size_t ActiveCount() const;

  private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
