#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;

// A 4 x 4 viewport at the origin over ten rows of 4 x 1 buttons: the content is 10 high, so
// its centre runs from y = -3 (top row at the top) to y = 3 (last row at the bottom).
class ScrollListTest : public ui_test::UiFixture {
  protected:
    ScrollListTest() {
        eng::Node* view = Box(Root(), "View", {0, 0}, {4, 4});
        list = view->AddComponent<eng::ScrollList>();
        content = Box(*view, "Content", {0, 0}, {4, 0});
        list->content = content;
        auto* layout = content->AddComponent<eng::LayoutGroup>();
        layout->fitMainAxis = true;
        for (int i = 0; i < 10; ++i) {
            eng::Node* row = Box(*content, "Row" + std::to_string(i), {}, {4, 1});
            row->AddComponent<eng::Image>();
            row->AddComponent<eng::Button>()->onClick.push_back(
                [this, i] { clicked.push_back(i); });
            rows.push_back(row);
        }
        list->SetNormalizedPosition(0.0f);
        Frames(1);
    }
    float ContentY() const { return content->localPosition.y; }

    eng::ScrollList* list = nullptr;
    eng::Node* content = nullptr;
    std::vector<eng::Node*> rows;
    std::vector<int> clicked;
};

TEST_F(ScrollListTest, StartsWithTheFirstRowAtTheTop) {
    EXPECT_FLOAT_EQ(ContentY(), -3.0f);
    EXPECT_FLOAT_EQ(rows[0]->WorldRect().y + 1.0f, 2.0f);
}

TEST_F(ScrollListTest, TapOnARowClicksItButNotOnAPartClippedAway) {
    Tap({0, 1.5f});
    Tap({0, -2.5f});  // row 4 lies there, below the viewport
    EXPECT_EQ(clicked, (std::vector<int>{0}));
}

TEST_F(ScrollListTest, DragOnARowScrollsInsteadOfClicking) {
    DragHeld({0, 1.5f}, {0, 3.5f}, 8);
    EXPECT_NEAR(ContentY(), -1.0f, 1e-4f);
    EXPECT_FALSE(rows[0]->GetComponent<eng::Button>()->IsPressed());  // the press became a scroll
    EXPECT_FLOAT_EQ(rows[0]->localScale.x, 1.0f);
    Release({0, 3.5f});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollListTest, DragIsClampedToTheContentExtents) {
    DragHeld({0, -1.5f}, {0, 9.0f}, 20);
    EXPECT_FLOAT_EQ(ContentY(), 3.0f);
    Release({0, 9.0f});
    DragHeld({0, 1.5f}, {0, -9.0f}, 20);
    EXPECT_FLOAT_EQ(ContentY(), -3.0f);
}

TEST_F(ScrollListTest, FlickCoastsOnRealTimeSlowingToAStop) {
    engine.SetTimeScale(0.0);  // a paused game: the list still coasts
    DragHeld({0, -1.0f}, {0, -0.7f}, 2);
    Release({0, -0.7f});
    float released = ContentY();
    float speed = list->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    Frames(10);
    EXPECT_GT(ContentY(), released);
    EXPECT_LT(list->Velocity().y, speed);
    Frames(600);
    EXPECT_EQ(list->Velocity().y, 0.0f);
    EXPECT_LT(ContentY(), 3.0f);  // stopped by slowing down, not by the end of the content
}

TEST_F(ScrollListTest, HeldStillBeforeReleaseDoesNotCoast) {
    DragHeld({0, -1.0f}, {0, 0.5f}, 3);
    Frames(2);
    float held = ContentY();
    Release({0, 0.5f});
    Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), held);
}

TEST_F(ScrollListTest, ScrollToPutsTheItemAtTheTopAsFarAsTheContentAllows) {
    list->ScrollTo(rows[3]);
    EXPECT_NEAR(rows[3]->WorldRect().y + 1.0f, 2.0f, 1e-4f);
    list->ScrollTo(rows[9]);
    EXPECT_FLOAT_EQ(ContentY(), 3.0f);
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 1.0f);
    list->SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(ScrollListTest, ScrollToChildLandsTheSameWhileTheListIsScaledToNothing) {
    list->node()->localScale = {0.0f, 0.0f};  // a popup at the first frame of growing in
    list->ScrollToChild(*rows[3]);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    list->ScrollToChild(*rows[9]);
    EXPECT_FLOAT_EQ(ContentY(), 3.0f);
    list->ScrollToChild(*list->node());  // not a row of the list: stays put
    EXPECT_FLOAT_EQ(ContentY(), 3.0f);
}

TEST_F(ScrollListTest, ContentIsClippedToTheViewport) {
    eng::DrawList frame = Draw();
    ASSERT_FALSE(frame.Commands().empty());
    const eng::DrawCommand& rowsBatch = frame.Commands().front();
    EXPECT_TRUE(rowsBatch.hasClip);
    Vec2 topLeft = eng::WorldToCanvas({-2, 2});
    EXPECT_FLOAT_EQ(rowsBatch.clip.x, topLeft.x);
    EXPECT_FLOAT_EQ(rowsBatch.clip.y, topLeft.y);
    EXPECT_FLOAT_EQ(rowsBatch.clip.w, 400.0f);
    EXPECT_FLOAT_EQ(rowsBatch.clip.h, 400.0f);
}

}  // namespace
