/*
 * Runs the frame loop and the walks over the loaded scenes' nodes. Step advances the clocks,
 * dispatches input, then runs the behaviours' hooks around routines and tweens, and sweeps last.
 * Engines form a chain through gCurrent and previous_, so they have to be destroyed in the reverse
 * order of their creation.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace eng {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine() : previous_(gCurrent) {
    gCurrent = this;
}

Engine::~Engine() {
    // Scenes are cleared while this engine is still current, so code that runs during the clearing
    // can still reach it through Current().
    scenes_.Clear();
    routines_.Sweep();
    gCurrent = previous_;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}

bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

// Negative scales become 0, which stops the scaled clock while realTime runs on.
void Engine::SetTimeScale(double scale) {
    time_.timeScale = scale < 0.0 ? 0.0 : scale;
}

void Engine::ForEachActiveNode(const std::function<void(Node&)>& visitor) {
    std::function<void(Node&)> walk = [&](Node& node) {
        if (!node.ActiveSelf() || node.IsDestroyed()) return;
        visitor(node);
        // The child count is read again on each turn and no iterator is held, because the visitor
        // may add children.
        for (size_t i = 0; i < node.Children().size(); ++i) walk(*node.Children()[i]);
    };
    for (Scene* scene : scenes_.Loaded()) walk(scene->Root());
}

void Engine::ForEachBehaviour(const std::function<void(Behaviour&)>& visitor) {
    ForEachActiveNode([&](Node& node) {
        for (size_t i = 0; i < node.Components().size(); ++i) visitor(*node.Components()[i]);
    });
}

namespace {
void CollectEnabled(const Node& node, std::vector<Behaviour*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (const auto& component : node.Components())
        if (component->Enabled()) out.push_back(component.get());
    for (const auto& child : node.Children()) CollectEnabled(*child, out);
}
}  // namespace

std::vector<Behaviour*> Engine::ActiveBehaviours() {
    std::vector<Behaviour*> behaviours;
    for (Scene* scene : scenes_.Loaded()) CollectEnabled(scene->Root(), behaviours);
    return behaviours;
}

void Engine::Step(double unscaledDelta) {
    time_.frameCount++;
    time_.unscaledDeltaTime = unscaledDelta;
    // At a scale of 0.5, a frame of 0.02 seconds moves time by 0.01 but realTime by the full 0.02.
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.realTime += unscaledDelta;
    time_.time += time_.deltaTime;

    scenes_.Tick();
    // Input comes before BeginFrame, so a behaviour brought live by a handler still gets into this
    // frame's lists.
    input_.Dispatch(*this);
    keys_.Dispatch(*this);

    // The frame's lists are settled here: behaviours going live during the frame start and
    // update from the next one; those going dormant are skipped.
    registry_.BeginFrame();
    const std::vector<Behaviour*>& starting = registry_.BeginStarts();
    for (size_t i = 0; i < starting.size(); ++i) {
        Behaviour* behaviour = starting[i];
        // An entry is null when an earlier Start led to that behaviour being freed, and one that
        // went dormant meanwhile is not started.
        if (!behaviour || behaviour->started_ || !behaviour->IsLive()) continue;
        // Set before the call, so a Start that throws is not run a second time, and the behaviour
        // still gets its updates.
        behaviour->started_ = true;
        GuardHook(*behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
    registry_.EndStarts();
    registry_.ForEachOfFrame(0, [](Behaviour& behaviour) {
        if (behaviour.started_ && behaviour.IsLive())
            GuardHook(behaviour, "Update", [&behaviour] { behaviour.Update(); });
    });

    routines_.Tick(time_.frameCount, time_.time, time_.realTime);
    tweens_.Tick(time_.deltaTime, time_.unscaledDeltaTime);

    registry_.ForEachOfFrame(1, [](Behaviour& behaviour) {
        if (behaviour.started_ && behaviour.IsLive())
            GuardHook(behaviour, "LateUpdate", [&behaviour] { behaviour.LateUpdate(); });
    });

    // Sweeping waits until the hooks, routines and tweens of the frame have run, as they may still
    // refer to what was destroyed.
    routines_.Sweep();
    scenes_.Sweep();
}

void Engine::NotifyPause(bool paused) {
    // Works from a list collected beforehand, so handlers that change the trees do not disturb the
    // walk. IsLive is asked again because an earlier handler may have disabled a later behaviour.
    std::vector<Behaviour*> behaviours = ActiveBehaviours();
    for (Behaviour* behaviour : behaviours)
        if (behaviour->IsLive()) behaviour->OnApplicationPause(paused);
}

void Engine::NotifyQuit() {
    std::vector<Behaviour*> behaviours = ActiveBehaviours();
    for (Behaviour* behaviour : behaviours)
        if (behaviour->IsLive()) behaviour->OnApplicationQuit();
}

Node* Engine::FindNodeByPath(std::string_view path) {
    for (Scene* scene : scenes_.Loaded())
        if (Node* node = scene->Root().Find(path)) return node;
    return nullptr;
}

size_t Engine::CountNodesWithTag(std::string_view tag) {
    size_t count = 0;
    ForEachActiveNode([&](Node& node) {
        if (node.tag == tag) ++count;
    });
    return count;
}

}  // namespace eng
