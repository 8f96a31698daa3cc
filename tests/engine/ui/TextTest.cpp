/*
 * Checks how a label shrinks its text to fit its box, and where the result is drawn. Expected
 * sizes are worked out by hand from the estimated measure, and one test swaps in another measure
 * to show that the fit depends on it. The measure is installed globally, so a test that replaces
 * it must put it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::EstimatedTextMetrics;

// Labels fitted by the stand-in measure: every character 0.6 (bold 0.66) of the size wide,
// a line 1.17 of it tall.
class TextTest : public ui_test::UiFixture {
  protected:
    eng::Text* Label(eng::Vec2 box, const std::string& text, float height = 0.5f) {
        eng::Node* node = Box(Root(), "Label", {1.0f, 2.0f}, box);
        return node->AddComponent<eng::Text>(text, height);
    }
    // Returns the size of the first text command, or 0 when no text is drawn, so it is meaningful
    // only with a single label in the scene.
    float DrawnPixelSize() {
        eng::DrawList list;
        eng::BuildDrawList(engine, list);
        for (const eng::DrawCommand& command : list.Commands())
            if (command.kind == eng::DrawCommand::Kind::Text) return command.pixelSize;
        return 0.0f;
    }
};

TEST_F(TextTest, BestFitShrinksToTheBoxAndNeverBelowTheMinimum) {
    struct Case {
        const char* name;
        eng::Vec2 box;
        const char* text;
        float fitted;
    };
    // "12345" is 5 x 0.6 x 0.5 = 1.5 wide and 0.585 tall at 0.5.
    const Case cases[] = {
        {"fits as it is", {2.0f, 1.0f}, "12345", 0.5f},
        {"no box", {0.0f, 0.0f}, "12345", 0.5f},
        {"too wide", {1.2f, 1.0f}, "12345", 0.4f},
        {"too tall", {2.0f, 0.468f}, "12345", 0.4f},
        {"stops at the minimum", {0.3f, 1.0f}, "12345", eng::Text::kDefaultMinHeight},
    };
    for (const Case& c : cases) {
        eng::Text* label = Label(c.box, c.text);
        EXPECT_NEAR(label->FittedHeight(), c.fitted, 0.01f) << c.name;
        EXPECT_NEAR(DrawnPixelSize(), c.fitted * eng::kPixelsPerUnit, 1.0f) << c.name;
        // The old label has to be gone before the next case, or DrawnPixelSize() would find it
        // first.
        label->node()->Destroy();
        Frames(1);
    }
}

TEST_F(TextTest, FitFollowsTheTextAndTheInstalledMeasure) {
    eng::Text* label = Label({1.2f, 1.0f}, "12345");
    EXPECT_NEAR(label->FittedHeight(), 0.4f, 0.01f);
    // The text is a plain assignment, so the fit has to notice the change by itself.
    label->text = "12";
    EXPECT_FLOAT_EQ(label->FittedHeight(), 0.5f);

    // A measure twice as wide as the estimate halves the fitted size.
    struct Wide : eng::TextMetrics {
        eng::Vec2 Measure(const std::string& text, float size, bool bold,
                          float wrap) const override {
            eng::Vec2 estimate = EstimatedTextMetrics().Measure(text, size, bold, wrap);
            return {estimate.x * 2.0f, estimate.y};
        }
    } wide;
    eng::TextMetrics::Install(&wide);
    EXPECT_NEAR(label->FittedHeight(), 0.5f, 0.01f);  // "12" is just 1.2 wide now
    label->text = "123";
    // Three characters are now 3 x 0.6 x 2 = 3.6 times the size wide.
    EXPECT_NEAR(label->FittedHeight(), 1.2f / 3.6f, 0.01f);
    // The installed measure is a local object and must be removed before it goes out of scope. Use
    // EXPECT rather than ASSERT above, since a failed ASSERT would return before this line.
    eng::TextMetrics::Install(nullptr);
}

// Edge-aligned and outlined texts stay inside their box; a wrapped one breaks into lines
// that fit its width.
TEST_F(TextTest, DrawnRectStaysInsideTheBoxForEveryAlignment) {
    for (eng::TextAlign align :
         {eng::TextAlign::Left, eng::TextAlign::Center, eng::TextAlign::Right}) {
        eng::Text* label = Label({2.0f, 0.8f}, "1234", 0.5f);
        label->alignment = align;
        label->outline = {0, 0, 0, 255};
        const eng::Rect box = label->node()->WorldRect();
        const eng::Rect drawn = label->DrawnRect();
        EXPECT_GE(drawn.x, box.x - 1e-4f);
        EXPECT_LE(drawn.x + drawn.w, box.x + box.w + 1e-4f);
        // Centred text only has to stay inside, while the other two must also touch their edge.
        if (align == eng::TextAlign::Left) {
            EXPECT_NEAR(drawn.x, box.x, 1e-4f);
        }
        if (align == eng::TextAlign::Right) {
            EXPECT_NEAR(drawn.x + drawn.w, box.x + box.w, 1e-4f);
        }
        label->node()->Destroy();
        Frames(1);
    }
    // At 0.2 a character is 0.12 wide, so the 18 characters need 2.16 and break into "Unlock at"
    // (1.08) and "stage 15" (0.96). Two lines fit the height, so the size stays 0.2.
    eng::Text* wrapped = Label({1.5f, 1.3f}, "Unlock at stage 15", 0.2f);
    wrapped->wrapWidth = 1.5f;
    EXPECT_FLOAT_EQ(wrapped->FittedHeight(), 0.2f);
    EXPECT_LE(wrapped->DrawnSize().x, 1.5f);
    EXPECT_NEAR(wrapped->DrawnSize().y, 2 * 0.2f * EstimatedTextMetrics::kLineShare, 1e-4f);
}

}  // namespace
