#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Behaviour;
class Engine;
class Node;

// Pointer input: the backend queues presses, moves and releases in canvas pixels; once a
// frame they are dispatched to the topmost node under the pointer that accepts pointer
// events, as down / up / click, drag begin / move / end after a small movement, and enter /
// exit as the pointer crosses targets.
class PointerInput {
  public:
    static constexpr float kDragThresholdPixels = 10.0f;
    static constexpr double kMultiTapSeconds = 0.4;

    void PushDown(Vec2 canvas);
    void PushMove(Vec2 canvas);
    void PushUp(Vec2 canvas);

    void Dispatch(Engine& engine);
    // The topmost accepting behaviour under a world position, or nullptr.
    Behaviour* HitTest(Engine& engine, Vec2 world);
    bool IsPressed() const { return pressing_; }
    Vec2 LastWorldPosition() const { return last_; }

  private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 world;
    };
    void HandleDown(Engine& engine, Vec2 world);
    void HandleMove(Engine& engine, Vec2 world);
    void HandleUp(Engine& engine, Vec2 world);
    void UpdateHover(Engine& engine, Vec2 world);

    // A behaviour held across frames, with its node's life token to tell it is still there.
    struct Target {
        Behaviour* behaviour = nullptr;
        std::weak_ptr<void> life;
        Behaviour* Get() const;
        void Set(Behaviour* target);
        explicit operator bool() const { return Get() != nullptr; }
    };

    std::vector<Event> queue_;
    Target pressed_;
    Target hovered_;
    Target lastTapped_;
    double lastTapTime_ = -1.0;
    int tapCount_ = 0;
    bool pressing_ = false;
    bool dragging_ = false;
    Vec2 pressWorld_;
    Vec2 last_;
};

}  // namespace eng
