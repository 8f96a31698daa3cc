/*
 * Checks where a layout group puts its children inside its padded box, how it resizes itself, and
 * when it rebuilds. Some tests call Rebuild() directly for an immediate result, while the last one
 * goes through MarkDirty() and a frame of the engine. Positions are centres in the group's own
 * space, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::LayoutAlign;
using eng::LayoutDirection;
using eng::Vec2;

class LayoutGroupTest : public ui_test::UiFixture {
  protected:
    LayoutGroupTest() {
        group = Box(Root(), "Group", {0, 0}, {4, 10});
        layout = group->AddComponent<eng::LayoutGroup>();
        layout->spacing = 0.2f;
        // The order is left, right, top, bottom. In the 4 x 10 box it leaves x from -2 + 0.1 =
        // -1.9 to 2 - 0.3 = 1.7, and y from 5 - 0.5 = 4.5 down to -5 + 0.4 = -4.6.
        layout->padding = {0.1f, 0.3f, 0.5f, 0.4f};
    }
    // {7, 7} lies outside the group, so a child still there was not laid out.
    eng::Node* Child(Vec2 size) { return Box(*group, "Child", {7, 7}, size); }

    eng::Node* group = nullptr;
    eng::LayoutGroup* layout = nullptr;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksActiveChildrenFromTheTopWithSpacing) {
    layout->childAlignment = LayoutAlign::UpperLeft;
    eng::Node* first = Child({2, 1});
    eng::Node* hidden = Child({2, 5});
    hidden->SetActive(false);
    eng::Node* second = Child({1, 2});
    layout->Rebuild();
    // Inner box: x from -1.9, top at 4.5.
    EXPECT_FLOAT_EQ(first->localPosition.x, -0.9f);
    EXPECT_FLOAT_EQ(first->localPosition.y, 4.0f);
    EXPECT_FLOAT_EQ(second->localPosition.x, -1.4f);
    EXPECT_FLOAT_EQ(second->localPosition.y, 4.5f - 1.0f - 0.2f - 1.0f);
    EXPECT_EQ(hidden->localPosition, (Vec2{7, 7}));
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockInTheFreeSpace) {
    struct Case {
        LayoutDirection direction;
        LayoutAlign align;
        Vec2 expected;  // of the only child
    };
    // Lower right, for example, gives x = 1.7 - 1 = 0.7 and y = -4.6 + 0.5 = -4.1 for the 2 x 1
    // child.
    const Case cases[] = {
        {LayoutDirection::Vertical, LayoutAlign::MiddleCenter, {-0.1f, -0.05f}},
        {LayoutDirection::Vertical, LayoutAlign::LowerRight, {0.7f, -4.1f}},
        {LayoutDirection::Horizontal, LayoutAlign::UpperLeft, {-0.9f, 4.0f}},
        {LayoutDirection::Horizontal, LayoutAlign::MiddleRight, {0.7f, -0.05f}},
    };
    eng::Node* only = Child({2, 1});
    for (const Case& c : cases) {
        layout->direction = c.direction;
        layout->childAlignment = c.align;
        layout->Rebuild();
        EXPECT_NEAR(only->localPosition.x, c.expected.x, 1e-5f) << static_cast<int>(c.align);
        EXPECT_NEAR(only->localPosition.y, c.expected.y, 1e-5f) << static_cast<int>(c.align);
    }
}

TEST_F(LayoutGroupTest, FitResizesTheNodeToItsChildrenAndPadding) {
    layout->fitMainAxis = true;
    layout->fitCrossAxis = true;
    Child({2, 1});
    Child({3, 2});
    layout->Rebuild();
    EXPECT_FLOAT_EQ(group->size.y, 1.0f + 0.2f + 2.0f + 0.5f + 0.4f);
    EXPECT_FLOAT_EQ(group->size.x, 3.0f + 0.1f + 0.3f);
}

TEST_F(LayoutGroupTest, MarkedGroupRebuildsOnceInTheFrame) {
    Frames(1);
    EXPECT_FALSE(layout->IsDirty());
    // Adding a child does not mark the group, so the next frame leaves it at {7, 7}.
    eng::Node* late = Child({2, 1});
    Frames(1);
    EXPECT_EQ(late->localPosition, (Vec2{7, 7}));
    layout->MarkDirty();
    Frames(1);
    EXPECT_FALSE(layout->IsDirty());
    EXPECT_FLOAT_EQ(late->localPosition.y, 4.0f);
}

}  // namespace
