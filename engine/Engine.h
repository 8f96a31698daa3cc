#pragma once

#include <functional>
#include <utility>

#include "engine/Animation.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Faults.h"
#include "engine/Input.h"
#include "engine/Keys.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace eng {

// The frame loop: owns the clocks, the routine scheduler, the tweens, the scenes, the pointer
// input and the animation clip library, and steps them in a fixed order each frame:
// pointer and key input, first-frame Start, Update, routines, tweens, LateUpdate, removal of
// destroyed nodes. An error escaping a behaviour's hook is caught there (see Faults.h) and the
// frame goes on. One engine is current at a time; behaviours reach it through Engine::Current().
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const FrameTime& Time() const { return time_; }
    void SetTimeScale(double scale);
    void SetTargetFrameRate(int rate) { time_.targetFrameRate = rate; }

    RoutineScheduler& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }
    SceneManager& Scenes() { return scenes_; }
    PointerInput& Input() { return input_; }
    KeyInput& Keys() { return keys_; }
    ClipLibrary& Clips() { return clips_; }
    BehaviourRegistry& Registry() { return registry_; }

    // Who hears of the errors the frame loop caught in behaviours' hooks (none: logged only).
    void SetFaultHandler(FaultHandler handler) { faults_ = std::move(handler); }
    const FaultHandler& Faults() const { return faults_; }

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    void Step(double unscaledDelta);

    // Application lifecycle, forwarded to every active behaviour.
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Every active node of the loaded scenes, depth first.
    void ForEachActiveNode(const std::function<void(Node&)>& visitor);
    // The first active behaviour of type T in the loaded scenes, or, while a scene is being
    // built, in that scene (its nodes wake only when it becomes active).
    template <typename T>
    T* FindObjectOfType() {
        T* found = nullptr;
        ForEachBehaviour([&](Behaviour& behaviour) {
            if (!found && behaviour.IsActiveAndEnabled()) found = dynamic_cast<T*>(&behaviour);
        });
        if (!found && scenes_.Building()) {
            scenes_.Building()->Root().Visit([&](Node& node) {
                for (const auto& component : node.Components())
                    if (!found && component->Enabled()) found = dynamic_cast<T*>(component.get());
            });
        }
        return found;
    }
    Node* FindNodeByPath(std::string_view path);
    size_t CountNodesWithTag(std::string_view tag);

  private:
    void ForEachBehaviour(const std::function<void(Behaviour&)>& visitor);
    // The enabled behaviours on active nodes, in tree order.
    std::vector<Behaviour*> ActiveBehaviours();

    FrameTime time_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    ClipLibrary clips_;
    PointerInput input_;
    KeyInput keys_;
    BehaviourRegistry registry_;
    SceneManager scenes_;  // last: nodes go before the services they use
    Engine* previous_ = nullptr;
    FaultHandler faults_;
};

}  // namespace eng
