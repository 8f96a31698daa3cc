/*
 * Checks when the engine calls a behaviour's lifecycle hooks as nodes are created, attached,
 * switched, destroyed and carried over scene loads. Hooks components write each call into one
 * journal, and Take empties it, so every comparison covers just what happened since the previous
 * one. A bare Take() after a frame throws away the setup's notes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine_test {
namespace {

// Notes every lifecycle hook into a journal that outlives it, prefixed with its name.
class Hooks : public eng::Behaviour {
  public:
    Hooks(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }

    std::string name_;
    std::vector<std::string>& journal_;
};

using Journal = std::vector<std::string>;

// Declared before the engine so that the hooks run while it shuts down still have a journal.
struct JournalHolder {
    Journal journal;
};

// Bases are built in the order listed and destroyed in reverse. With EngineFixture first, the
// journal would be gone before the engine shuts down and the hooks write to it.
class LifecycleTest : public JournalHolder, public EngineFixture {
  protected:
    Hooks& AddHooks(eng::Node& node, const std::string& name) {
        return *node.AddComponent<Hooks>(name, journal);
    }
    // Returns what was noted since the last call.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, HooksRunAwakeEnableStartThenUpdateEveryFrame) {
    AddHooks(*Root().CreateChild("A"), "a");
    // On a live node Awake and OnEnable run at once, without a frame. Start waits for the first
    // frame and runs once, ahead of that frame's Update.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    Frames(2);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, NodeBuiltOffSceneWakesWhenAttached) {
    auto detached = std::make_unique<eng::Node>("Detached");
    AddHooks(*detached, "parent");
    AddHooks(*detached->CreateChild("Child"), "child");
    EXPECT_TRUE(Take().empty());
    Root().AddChild(std::move(detached));
    // The walk finishes both hooks of the parent before it goes down to the child.
    EXPECT_EQ(Take(),
              (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationReachesOnlyTheNodesItSwitches) {
    eng::Node* parent = Root().CreateChild("Parent");
    AddHooks(*parent, "parent");
    eng::Node* child = parent->CreateChild("Child");
    AddHooks(*child, "child");
    eng::Node* off = parent->CreateChild("Off");
    // Switched off before it gets its component, so "off" notes nothing until it is first switched
    // on below, and then starts with Awake.
    off->SetActive(false);
    AddHooks(*off, "off");
    Frames(1);
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"parent.OnDisable", "child.OnDisable"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Coming back gives OnEnable alone; Awake is not repeated.
    EXPECT_EQ(Take(), (Journal{"parent.OnEnable", "child.OnEnable"}));
    child->SetActive(false);
    EXPECT_EQ(Take(), Journal{"child.OnDisable"});
    off->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"off.Awake", "off.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAndFreesAfterTheFrame) {
    eng::Node* parent = Root().CreateChild("Parent");
    AddHooks(*parent, "parent");
    AddHooks(*parent->CreateChild("Child"), "child");
    Frames(1);
    Take();
    // Watches the node's lifetime without prolonging it; the raw pointer could not tell whether
    // the node is still in memory.
    std::weak_ptr<void> life = parent->Life();

    parent->Destroy();
    // Two passes over the subtree: every OnDisable comes before the first OnDestroy.
    EXPECT_EQ(Take(), (Journal{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                               "child.OnDestroy"}));
    // The node can no longer be found as soon as Destroy returns, although its memory stays until
    // the next frame.
    EXPECT_EQ(Root().Find("Parent"), nullptr);
    EXPECT_FALSE(life.expired());  // still in memory until the sweep
    Frames(1);
    EXPECT_TRUE(life.expired());
    EXPECT_TRUE(Root().Children().empty());
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, KeptNodesSurviveASceneLoadWhileOthersAreDestroyed) {
    engine.Scenes().Register(
        "Next", [this](eng::Scene& next) { AddHooks(*next.Root().CreateChild("Fresh"), "fresh"); });
    eng::Node* kept = Root().CreateChild("Kept");
    AddHooks(*kept, "kept");
    AddHooks(*Root().CreateChild("Dropped"), "dropped");
    engine.Scenes().KeepAcrossScenes(kept);
    Frames(1);
    Take();

    engine.Scenes().Load("Next");
    // The old scene's node is gone before the new scene's node wakes. The kept node notes nothing,
    // so the load neither disables nor wakes it again.
    EXPECT_EQ(Take(),
              (Journal{"dropped.OnDisable", "dropped.OnDestroy", "fresh.Awake", "fresh.OnEnable"}));
    Frames(1);
    // The new node's Start comes before any Update of the frame, and the kept node updates ahead
    // of the new scene's.
    EXPECT_EQ(Take(), (Journal{"fresh.Start", "kept.Update", "fresh.Update"}));
    EXPECT_EQ(engine.FindNodeByPath("Kept"), kept);
    EXPECT_EQ(engine.FindNodeByPath("Dropped"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressAndSwapsOnTheFrameItIsDone) {
    engine.Scenes().Register(
        "Next", [this](eng::Scene& next) { AddHooks(*next.Root().CreateChild("Fresh"), "fresh"); });
    auto load = engine.Scenes().LoadAsync("Next");
    float lastProgress = load->progress;
    // The limit of 10 frames ends the loop even if the load never completes; the check on isDone
    // after it then fails.
    for (int frame = 1; frame <= 10 && !load->isDone; ++frame) {
        EXPECT_EQ(engine.Scenes().Active()->Name(), "Test");
        Frames(1);
        EXPECT_GT(load->progress, lastProgress);
        lastProgress = load->progress;
        // Both sides are true while loading, with an empty journal, and both are false on the
        // frame of the swap, when "fresh" has noted its hooks.
        EXPECT_EQ(Take().empty(), !load->isDone)
            << "the new scene wakes only when it is swapped in";
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.Scenes().Active()->Name(), "Next");
}

}  // namespace
}  // namespace engine_test
