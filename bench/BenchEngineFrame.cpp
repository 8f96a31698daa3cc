#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kGroups = 20;
constexpr int kNodesPerGroup = 49;     // with the group nodes: 1,000 active nodes
constexpr int kSpinnerEvery = 3;       // a third of the nodes do a little work every frame
constexpr int kRoutineOwners = 100;    // two routines each
constexpr int kTweenTargets = 200;     // one tween each, half moves and half paths
constexpr double kLongTween = 3600.0;  // tweens stay mid-flight for the whole run

// A node that does the small per-frame work a plant's idle sway does.
class Spinner : public eng::Behaviour {
  public:
    void Update() override {
        node()->localRotation +=
            90.0f * static_cast<float>(eng::Engine::Current().Time().deltaTime);
    }
};

// Runs one frame-counting and one game-time routine, as a spawner and a timer do.
class Ticker : public eng::Behaviour {
  public:
    void Start() override {
        StartRoutine(EveryFrames(1 + static_cast<int>(node()->SiblingIndex() % 4)));
        StartRoutine(EverySeconds(0.25 + 0.05 * (node()->SiblingIndex() % 5)));
    }
    int beats = 0;

  private:
    eng::Routine EveryFrames(int frames) {
        for (;;) {
            for (int i = 0; i < frames; ++i) co_await eng::NextFrame();
            ++beats;
        }
    }
    eng::Routine EverySeconds(double seconds) {
        for (;;) {
            co_await eng::WaitGame(seconds);
            ++beats;
        }
    }
};

void BuildBusyScene(eng::Scene& scene) {
    std::vector<eng::Node*> leaves;
    for (int g = 0; g < kGroups; ++g) {
        eng::Node* group = scene.Root().CreateChild("Group" + std::to_string(g));
        for (int n = 0; n < kNodesPerGroup; ++n) {
            eng::Node* node = group->CreateChild("Node" + std::to_string(n));
            node->localPosition = {0.1f * n, 0.2f * g};
            leaves.push_back(node);
        }
    }
    for (size_t i = 0; i < leaves.size(); ++i) {
        if (i % kSpinnerEvery == 0) leaves[i]->AddComponent<Spinner>();
        if (i < kRoutineOwners) leaves[i]->AddComponent<Ticker>();
    }
    eng::TweenManager& tweens = eng::Engine::Current().Tweens();
    for (int i = 0; i < kTweenTargets; ++i) {
        eng::Node* target = leaves[leaves.size() - 1 - i];
        if (i % 2 == 0) {
            tweens.Move(target, {5.0f, -3.0f}, kLongTween);
        } else {
            std::vector<eng::Vec2> lane{{-4, 8}, {4, 6}, {-4, 2}, {4, -2}, {0, -8}};
            tweens.Path(
                target, lane, kLongTween, [](int) {}, [] {});
        }
    }
}

// One engine frame of a busy battle scene: 1,000 active nodes (a third with an Update),
// 200 running routines (frame waits and game-time waits) and 200 tweens (moves and paths).
void BM_EngineFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.Scenes().Register("Busy", BuildBusyScene);
    engine.Scenes().Load("Busy");
    engine.Step(kFrame);  // first-frame Start calls and routine launches
    if (engine.Routines().RunningCount() != 2 * kRoutineOwners ||
        engine.Tweens().ActiveCount() != kTweenTargets) {
        state.SkipWithError("the scene did not set up its routines and tweens");
        return;
    }
    for (auto _ : state) engine.Step(kFrame);
    state.counters["routines"] = static_cast<double>(engine.Routines().RunningCount());
    state.counters["tweens"] = static_cast<double>(engine.Tweens().ActiveCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
