/*
 * Checks a button's clicks, its pressed and switched-off looks, and when something above it blocks
 * it. Tests place it with the fixture's Box, drive it with Press, Release and Tap at world
 * positions, and read the result from the callbacks' notes, the node's scale or the draw list.
 * Loops that reuse a place destroy the old button and run a frame first, so that it can't take the
 * next round's tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Button;
using eng::Color;
using eng::Vec2;

class ButtonTest : public ui_test::UiFixture {
  protected:
    Button* MakeButton(Vec2 position = {0, 0}, Vec2 size = {2, 1}) {
        eng::Node* node = Box(Root(), "Button", position, size);
        Button* button = node->AddComponent<Button>();
        // Two callbacks with different names, so the notes show the order and a callback that was
        // skipped or run twice.
        button->onClick.push_back([this] { calls.push_back("first"); });
        button->onClick.push_back([this] { calls.push_back("second"); });
        return button;
    }
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, ClickRunsEveryCallbackInOrderOnlyWhenInteractable) {
    struct Case {
        bool interactable;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{true, {"first", "second"}}, Case{false, {}}}) {
        calls.clear();
        Button* button = MakeButton();
        button->interactable = c.interactable;
        Tap({0.2f, 0.1f});
        EXPECT_EQ(calls, c.expected) << "interactable " << c.interactable;
        button->node()->Destroy();
        Frames(1);
    }
}

TEST_F(ButtonTest, PressShrinksTheButtonYetAReleaseNearItsEdgeStillClicks) {
    Button* button = MakeButton();
    Vec2 nearEdge{0.98f, 0.0f};  // inside the full rectangle, outside the pressed one
    Press(nearEdge);
    EXPECT_TRUE(button->IsPressed());
    // At this scale the right edge lies at kPressedScale instead of 1, to the left of the pointer
    // at 0.98. The release must still count as over the button.
    EXPECT_FLOAT_EQ(button->node()->localScale.x, Button::kPressedScale);
    Release(nearEdge);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(button->node()->localScale.x, 1.0f);
    // Both callbacks ran, once each.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonRestoresItsScaleWithoutClicking) {
    Button* button = MakeButton();
    Press({0, 0});
    // The button reaches only 1 unit sideways and 0.5 up, so this point is clear of it at either
    // scale.
    Release({3, 3});
    EXPECT_FLOAT_EQ(button->node()->localScale.x, 1.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, SwitchedOffButtonGreysItsImagesAndLabelsAndKeepsTheirColours) {
    Button* button = MakeButton();
    auto* image = button->node()->AddComponent<eng::Image>();
    image->color = Color{200, 100, 50, 255};
    eng::Node* label = Box(*button->node(), "Label", {0, 0}, {2, 1});
    label->AddComponent<eng::Text>("Buy");
    button->interactable = false;

    eng::DrawList list = Draw();
    // The image comes first and the label second. The checks below index by that order.
    ASSERT_EQ(list.Commands().size(), 2u);
    // The image's tint is multiplied into the vertex colours, while the label's is the colour of
    // its whole command.
    EXPECT_EQ(list.Commands()[0].vertices.front().color, image->color * Button::kDisabledTint);
    EXPECT_EQ(list.Commands()[1].color, Button::kDisabledTint);
    // The tint belongs to the drawing alone. The stored colour stays as set, which is why
    // switching the button back on needs nothing restored.
    EXPECT_EQ(image->color, (Color{200, 100, 50, 255}));

    button->interactable = true;
    list = Draw();
    EXPECT_EQ(list.Commands()[0].vertices.front().color, image->color);
    EXPECT_EQ(list.Commands()[1].color, Color::White());
}

TEST_F(ButtonTest, PanelBackgroundAboveTheButtonBlocksItOnlyAsARaycastTarget) {
    for (bool raycastTarget : {true, false}) {
        calls.clear();
        Button* button = MakeButton();
        // Created after the button and larger than it, so the panel lies above it and covers it
        // fully.
        eng::Node* panel = Box(Root(), "Panel", {0, 0}, {6, 6});
        panel->AddComponent<eng::Image>()->raycastTarget = raycastTarget;
        Tap({0, 0});
        EXPECT_EQ(calls.empty(), raycastTarget) << "raycastTarget " << raycastTarget;
        button->node()->Destroy();
        panel->Destroy();
        Frames(1);
    }
}

}  // namespace
