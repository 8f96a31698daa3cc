/*
 * Checks that a toggle keeps its value, its checkmark node and its listeners in step, whether the
 * change comes from a tap or from code. Each notification is appended to a list, so the tests see
 * both the values and how often they were sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class ToggleTest : public ui_test::UiFixture {
  protected:
    ToggleTest() {
        eng::Node* node = Box(Root(), "Toggle", {0, 0}, {1, 1});
        toggle = node->AddComponent<eng::Toggle>();
        checkmark = Box(*node, "Check", {0, 0}, {0.5f, 0.5f});
        toggle->checkmark = checkmark;
        toggle->onValueChanged.push_back([this](bool on) { changes.push_back(on); });
        Frames(1);
    }
    eng::Toggle* toggle = nullptr;
    eng::Node* checkmark = nullptr;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, ClickFlipsTheValueShowsTheCheckmarkAndNotifies) {
    EXPECT_FALSE(checkmark->ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(checkmark->ActiveSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, OnlyARealChangeNotifies) {
    // Updates the checkmark but tells no listener. Setting the same value again is silent too, so
    // only the later change to false is recorded.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(checkmark->ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(changes.empty());
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(ToggleTest, SwitchedOffToggleIgnoresClicks) {
    toggle->interactable = false;
    Tap({0, 0});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, DestroyedCheckmarkIsForgotten) {
    checkmark->Destroy();
    // The frame lets the destruction finish, so the tap meets a toggle whose checkmark no longer
    // exists.
    Frames(1);
    Tap({0, 0});
    EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
