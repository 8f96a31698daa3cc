/*
 * Checks who gets a press or drag that starts on an item inside a scroll list. The constructor
 * builds the list and records the item's press events. A drag moves the list's content as long as
 * the item has no drag handler of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Hit.h"
#include "engine/ui/ScrollList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A Hit on a 4 x 1 item at the top of a 4 x 4 list whose content is 8 high.
class HitBehaviourTest : public ui_test::UiFixture {
  protected:
    HitBehaviourTest() {
        eng::Node* view = Box(Root(), "View", {0, 0}, {4, 4});
        list = view->AddComponent<eng::ScrollList>();
        // Spans -6 to 2 in the view's space, so its top edge meets the view's top at 2.
        content = Box(*view, "Content", {0, -2}, {4, 8});
        list->content = content;
        // World centre is -2 + 3.5 = 1.5, so the item covers 1 to 2 and the gestures start at its
        // middle.
        hit = Box(*content, "Item", {0, 3.5f}, {4, 1})->AddComponent<eng::Hit>();
        hit->onDown = [this](const eng::PointerEvent&) { events.push_back("down"); };
        hit->onUp = [this](const eng::PointerEvent&) { events.push_back("up"); };
        hit->onClick = [this](const eng::PointerEvent&) { events.push_back("click"); };
    }

    eng::ScrollList* list = nullptr;
    eng::Node* content = nullptr;
    eng::Hit* hit = nullptr;
    std::vector<std::string> events;
};

TEST_F(HitBehaviourTest, TapRunsThePressHandlersInOrder) {
    Tap({0, 1.5f});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(HitBehaviourTest, DragWithoutHandlersScrollsTheEnclosingList) {
    DragHeld({0, 1.5f}, {0, 2.5f}, 4);
    // Pulled up by 1 unit, the content goes from -2 to -1, well before its lower end meets the
    // view's.
    EXPECT_NEAR(content->localPosition.y, -1.0f, 1e-4f);
}

TEST_F(HitBehaviourTest, DragWithHandlersStaysWithTheObject) {
    float dragged = 0.0f;
    hit->onDrag = [&](const eng::PointerEvent& event) { dragged += event.delta.y; };
    DragHeld({0, 1.5f}, {0, 2.5f}, 4);
    // The deltas of the whole drag add up to its length in world units.
    EXPECT_NEAR(dragged, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(content->localPosition.y, -2.0f);
}

}  // namespace
