/*
 * Checks how the 1080 by 1920 canvas is scaled and centred in outputs of different shapes, and how
 * points are carried between the two. One table covers an output that is too wide, one that is too
 * tall and one that fits. A second test covers an output of no size.
 */
#include <gtest/gtest.h>

#include "backends/sdl2/Letterbox.h"

namespace {

using sdlb::Letterbox;

TEST(Letterbox, MapsBetweenOutputAndCanvasWithBarsOnTheSpareSides) {
    struct Case {
        const char* name;
        float width, height;
        eng::Rect viewport;  // where the canvas lands, in output pixels
    };
    // For the wide output the height decides: 1000 / 1920 gives a canvas 562.5 wide, and half of
    // the 1437.5 left over is the bar of 718.75. For the tall one the width decides: 1000 / 1080
    // gives a height of 1777.778 and bars of 611.111.
    const Case cases[] = {
        {"wide", 2000.0f, 1000.0f, {718.75f, 0.0f, 562.5f, 1000.0f}},
        {"tall", 1000.0f, 3000.0f, {0.0f, 611.111f, 1000.0f, 1777.778f}},
        {"exact", 1080.0f, 1920.0f, {0.0f, 0.0f, 1080.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Letterbox box = Letterbox::Fit(c.width, c.height);
        eng::Rect viewport = box.Viewport();
        EXPECT_NEAR(viewport.x, c.viewport.x, 0.01f);
        EXPECT_NEAR(viewport.y, c.viewport.y, 0.01f);
        EXPECT_NEAR(viewport.w, c.viewport.w, 0.01f);
        EXPECT_NEAR(viewport.h, c.viewport.h, 0.01f);

        // The bars are equal on both sides, so the two centres coincide whatever the output's
        // shape.
        eng::Vec2 centre = box.ToCanvas({c.width * 0.5f, c.height * 0.5f});
        EXPECT_NEAR(centre.x, 540.0f, 0.01f);
        EXPECT_NEAR(centre.y, 960.0f, 0.01f);
        eng::Vec2 corner = box.ToOutput({1080.0f, 1920.0f});
        EXPECT_NEAR(corner.x, c.viewport.x + c.viewport.w, 0.01f);
        EXPECT_NEAR(corner.y, c.viewport.y + c.viewport.h, 0.01f);
        // An off-centre point, so that swapped axes or a wrong offset would show.
        eng::Vec2 back = box.ToCanvas(box.ToOutput({123.0f, 1700.0f}));
        EXPECT_NEAR(back.x, 123.0f, 0.01f);
        EXPECT_NEAR(back.y, 1700.0f, 0.01f);

        EXPECT_TRUE(box.InCanvas({viewport.x + 1.0f, viewport.y + 1.0f}));
        // Each outside point leaves the canvas on one axis only, so every edge tested is checked
        // by itself.
        EXPECT_FALSE(box.InCanvas({viewport.x - 1.0f, viewport.y + 1.0f}));
        EXPECT_FALSE(box.InCanvas({viewport.x + 1.0f, viewport.y - 1.0f}));
        EXPECT_FALSE(
            box.InCanvas({viewport.x + viewport.w + 1.0f, viewport.y + viewport.h - 1.0f}));
    }
}

TEST(Letterbox, OutputWithoutAreaTakesNoInput) {
    Letterbox box = Letterbox::Fit(0.0f, 0.0f);
    EXPECT_FALSE(box.InCanvas({0.0f, 0.0f}));
    // With a scale of zero there is nothing to divide by, so the answer has to be the origin and
    // not an infinite or undefined number.
    eng::Vec2 canvas = box.ToCanvas({10.0f, 10.0f});
    EXPECT_EQ(canvas, eng::Vec2(0.0f, 0.0f));
}

}  // namespace
