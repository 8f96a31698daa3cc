/*
 * Checks how queued pointer events reach components: which target wins a press, and whether a
 * press ends as a click, a double tap or a drag. Tests queue events with PushDown, PushMove and
 * PushUp, then run frames so that the engine handles them. Targets write what they receive to a
 * list of strings, and the tests compare its content and order. Rounds of a loop share one engine,
 * so they destroy their nodes and run on before the next round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine_test {
namespace {

// The canvas pixel at the world origin, where every target of these tests sits.
constexpr eng::Vec2 kCentre{540.0f, 960.0f};

// A target that notes the pointer events it receives, with the tap count on presses. The
// notes go to `journal`, which may outlive the target.
class Touchable : public eng::Behaviour {
  public:
    std::vector<std::string> events;
    // Points at the target's own list by default. A test that reads the notes after the target is
    // freed must first redirect this to a list that lives longer.
    std::vector<std::string>* journal = &events;
    bool destroyOnDown = false;

    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override {
        journal->push_back("down" + std::to_string(e.clickCount));
        // The note is written first, so the journal still shows the press that caused the
        // destruction.
        if (destroyOnDown) node()->Destroy();
    }
    void OnPointerUp(const eng::PointerEvent&) override { journal->push_back("up"); }
    void OnPointerClick(const eng::PointerEvent&) override { journal->push_back("click"); }
    void OnBeginDrag(const eng::PointerEvent&) override { journal->push_back("begin"); }
    void OnDrag(const eng::PointerEvent&) override { journal->push_back("drag"); }
    void OnEndDrag(const eng::PointerEvent&) override { journal->push_back("end"); }
};

class PointerInputTest : public EngineFixture {
  protected:
    Touchable& AddTarget(const std::string& name, eng::Node* parent = nullptr) {
        eng::Node* node = (parent ? parent : &Root())->CreateChild(name);
        node->size = {2.0f, 2.0f};
        return *node->AddComponent<Touchable>();
    }
    // Down and up are queued together and handled by the one frame run here, so a tap costs one
    // frame.
    void Tap(eng::Vec2 at = kCentre) {
        engine.Input().PushDown(at);
        engine.Input().PushUp(at);
        Frames(1);
    }
};

TEST_F(PointerInputTest, TopmostAcceptingNodeReceivesThePress) {
    struct Case {
        const char* name;
        bool firstOnHigherLayer;
        bool firstWins;
    };
    for (Case c :
         {Case{"later sibling wins", false, false}, Case{"higher layer wins", true, true}}) {
        SCOPED_TRACE(c.name);
        eng::Node* group = Root().CreateChild("Group");
        Touchable& first = AddTarget("First", group);
        Touchable& second = AddTarget("Second", group);
        first.node()->overrideSorting = c.firstOnHigherLayer;
        // Set in both rounds: without overrideSorting the layer must not count, and the later
        // sibling wins.
        first.node()->sortLayer = 1;
        Tap();
        EXPECT_EQ(first.events.empty(), !c.firstWins);
        EXPECT_EQ(second.events.empty(), c.firstWins);
        group->Destroy();
        Frames(1);
    }
}

TEST_F(PointerInputTest, DragBeginsPastTheThresholdAndSuppressesTheClick) {
    struct Case {
        float movePixels;
        std::vector<std::string> expected;
    };
    // A target is 2 units wide, 200 canvas pixels, so 15 pixels stays well inside it. The click is
    // lost to the drag, not to leaving the target.
    for (const Case& c : {Case{6.0f, {"down1", "up", "click"}},
                          Case{15.0f, {"down1", "begin", "drag", "up", "end"}}}) {
        SCOPED_TRACE(c.movePixels);
        Touchable& target = AddTarget("Target");
        engine.Input().PushDown(kCentre);
        Frames(1);
        engine.Input().PushMove(kCentre + eng::Vec2{c.movePixels, 0});
        Frames(1);
        engine.Input().PushUp(kCentre + eng::Vec2{c.movePixels, 0});
        Frames(1);
        EXPECT_EQ(target.events, c.expected);
        target.node()->Destroy();
        Frames(30);  // past the double-tap window
    }
}

TEST_F(PointerInputTest, SecondTapWithinTheWindowCountsAsADoubleTap) {
    struct Case {
        int framesBetween;
        const char* secondDown;
    };
    for (Case c : {Case{20, "down2"}, Case{30, "down1"}}) {
        SCOPED_TRACE(c.framesBetween);
        Touchable& target = AddTarget("Target");
        Tap();
        // Tap() runs a frame itself, so one frame less here puts the two presses exactly
        // framesBetween apart: 19 + 1 = 20.
        Frames(c.framesBetween - 1);
        Tap();
        EXPECT_EQ(target.events,
                  (std::vector<std::string>{"down1", "up", "click", c.secondDown, "up", "click"}));
        target.node()->Destroy();
        Frames(30);
    }
}

TEST_F(PointerInputTest, TargetDestroyedMidPressGetsNoMoreEvents) {
    // Released in the same frame (the node is only marked) and after it has been freed.
    for (int framesHeld : {0, 2}) {
        SCOPED_TRACE(framesHeld);
        std::vector<std::string> journal;
        Touchable& target = AddTarget("Target");
        target.journal = &journal;
        target.destroyOnDown = true;
        engine.Input().PushDown(kCentre);
        Frames(framesHeld);
        // A move of 40 pixels is past the drag threshold, so a target still being served would add
        // more than an "up" to the journal.
        engine.Input().PushMove(kCentre + eng::Vec2{40, 0});
        engine.Input().PushUp(kCentre + eng::Vec2{40, 0});
        Frames(2);
        EXPECT_EQ(journal, std::vector<std::string>{"down1"});
        EXPECT_TRUE(Root().Children().empty());
        // The release must end the press even though its target is gone.
        EXPECT_FALSE(engine.Input().IsPressed());
        Frames(30);
    }
}

}  // namespace
}  // namespace engine_test
