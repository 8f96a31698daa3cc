/*
 * Checks how an opacity group changes the drawing and the pointer handling of the nodes under it.
 * Taps run through the engine's input, and the two click counters tell which button received them;
 * opacity is read from the vertex colours of the draw list.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class OpacityGroupTest : public ui_test::UiFixture {
  protected:
    // A button below a panel that is grouped and covers it.
    OpacityGroupTest() {
        eng::Node* below = Box(Root(), "Below", {0, 0}, {2, 1});
        below->AddComponent<eng::Button>()->onClick.push_back([this] { ++belowClicks; });
        panel = Box(Root(), "Panel", {0, 0}, {6, 6});
        group = panel->AddComponent<eng::OpacityGroup>();
        // Gives the panel a surface that catches the pointer at {0, 0}, where the button inside,
        // spanning y from 1.5 to 2.5, does not reach.
        panel->AddComponent<eng::Image>()->raycastTarget = true;
        eng::Node* inside = Box(*panel, "Inside", {0, 2}, {2, 1});
        insideButton = inside->AddComponent<eng::Button>();
        insideButton->onClick.push_back([this] { ++insideClicks; });
    }

    eng::Node* panel = nullptr;
    eng::OpacityGroup* group = nullptr;
    eng::Button* insideButton = nullptr;
    int belowClicks = 0;
    int insideClicks = 0;
};

TEST_F(OpacityGroupTest, NestedGroupsMultiplyTheOpacityOfWhatTheyDraw) {
    group->alpha = 0.5f;
    insideButton->node()->AddComponent<eng::OpacityGroup>()->alpha = 0.5f;
    insideButton->node()->AddComponent<eng::Image>();
    eng::DrawList list = Draw();
    ASSERT_EQ(list.Commands().size(), 1u);
    // Both images share one command in drawing order, so the front vertex is the panel's (255 x
    // 0.5, rounded to 128) and the back one the button's (255 x 0.25, rounded to 64).
    const auto& vertices = list.Commands().front().vertices;
    EXPECT_EQ(vertices.front().color.a, 128);  // the panel at one half
    EXPECT_EQ(vertices.back().color.a, 64);    // the button inside at one quarter
}

TEST_F(OpacityGroupTest, ClicksPassThroughOnlyWhenTheGroupDoesNotBlockRaycasts) {
    Tap({0, 0});
    EXPECT_EQ(belowClicks, 0);
    group->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(belowClicks, 1);
    // The flag covers the group's children too, so its own button misses this tap.
    Tap({0, 2});
    EXPECT_EQ(insideClicks, 0);
}

TEST_F(OpacityGroupTest, LockedGroupGreysItsButtonsAndStillCatchesThePointer) {
    group->interactable = false;
    EXPECT_FALSE(insideButton->IsInteractable());
    Tap({0, 2});
    Tap({0, 0});
    EXPECT_EQ(insideClicks, 0);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(insideButton->Tint(), eng::Button::kDisabledTint);
}

}  // namespace
