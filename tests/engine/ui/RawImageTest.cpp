#include <gtest/gtest.h>

#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;

class RawImageTest : public ui_test::UiFixture {};

// A 200 × 100 picture in a 2 × 2 box keeps its shape unless told to fill the box; the quad
// goes from the picture's top-left corner round to its bottom-left one.
TEST_F(RawImageTest, DrawsItsPictureFittedIntoTheNodeTopRowFirst) {
    auto* image = Box(Root(), "Video", {0.0f, 0.0f}, {2, 2})->AddComponent<eng::RawImage>();
    EXPECT_EQ(Draw().Commands().size(), 0u) << "nothing to show yet";
    image->texture = eng::Pixels::Make(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    struct Case {
        bool preserveAspect;
        float width, height;  // canvas pixels
    };
    for (const Case& c : {Case{true, 200.0f, 100.0f}, Case{false, 200.0f, 200.0f}}) {
        image->preserveAspect = c.preserveAspect;
        const eng::DrawList list = Draw();
        ASSERT_EQ(list.Commands().size(), 1u);
        const eng::DrawCommand& picture = list.Commands()[0];
        EXPECT_EQ(picture.kind, eng::DrawCommand::Kind::Picture);
        EXPECT_EQ(picture.pixels, image->texture);
        const Vec2 topLeft = picture.vertices[0].position;
        const Vec2 bottomRight = picture.vertices[2].position;
        EXPECT_NEAR(bottomRight.x - topLeft.x, c.width, 1e-3f);
        EXPECT_NEAR(bottomRight.y - topLeft.y, c.height, 1e-3f) << "canvas y grows downwards";
    }
}

}  // namespace
