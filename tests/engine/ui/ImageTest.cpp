/*
 * Checks how an image draws its fill and when it takes the pointer. Fills are judged by the area
 * of the drawn triangles in canvas pixels, at 100 pixels to a world unit, so the tests don't
 * depend on how a shape is split up. MakeImage places the image off the origin, which would expose
 * a fill cut relative to the world instead of the image.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::FillMethod;
using eng::Vec2;

class ImageTest : public ui_test::UiFixture {
  protected:
    eng::Image* MakeImage(Vec2 size = {2, 2}) {
        auto* image = Box(Root(), "Image", {0.5f, -0.25f}, size)->AddComponent<eng::Image>();
        // Square corners make the full area exactly width times height.
        image->cornerRadius = 0.0f;
        return image;
    }
};

TEST_F(ImageTest, FillAmountIsClampedAndCutsTheDrawnArea) {
    struct Case {
        FillMethod method;
        float amount;
        float clamped;
        float areaShare;
    };
    // On a square, a radial share equals the area share only at certain angles. 0.625 is a turn of
    // 225 degrees, five of the eight equal triangles between the axes and the diagonals.
    const Case cases[] = {
        {FillMethod::Horizontal, -0.5f, 0.0f, 0.0f},
        {FillMethod::Horizontal, 0.5f, 0.5f, 0.5f},
        {FillMethod::Horizontal, 1.5f, 1.0f, 1.0f},
        {FillMethod::Vertical, 0.25f, 0.25f, 0.25f},
        {FillMethod::Vertical, 0.5f, 0.5f, 0.5f},
        {FillMethod::Radial360, 0.25f, 0.25f, 0.25f},
        {FillMethod::Radial360, 0.5f, 0.5f, 0.5f},
        {FillMethod::Radial360, 0.625f, 0.625f, 0.625f},
    };
    eng::Image* image = MakeImage();
    const float fullArea = 200.0f * 200.0f;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->SetFillAmount(c.amount);
        EXPECT_FLOAT_EQ(image->FillAmount(), c.clamped);
        EXPECT_NEAR(TriangleArea(Draw()) / fullArea, c.areaShare, 1e-3f)
            << "method " << static_cast<int>(c.method) << " amount " << c.amount;
    }
}

TEST_F(ImageTest, RoundedRectangleHalfFilledFromTheLeftKeepsItsLeftHalf) {
    eng::Image* image = MakeImage();
    image->cornerRadius = 0.4f;
    // Measured rather than computed, because the rounded corners take some area away. Both halves
    // lose the same, so half the fill is still half the area.
    float fullArea = TriangleArea(Draw());
    image->SetFillAmount(0.5f);
    eng::DrawList list = Draw();
    EXPECT_NEAR(TriangleArea(list) / fullArea, 0.5f, 1e-3f);
    // The image is centred on x = 0.5, so this is the canvas line that the filled half may not
    // cross.
    float middle = eng::WorldToCanvas({0.5f, 0}).x;
    for (const eng::DrawVertex& vertex : list.Commands().front().vertices)
        EXPECT_LE(vertex.position.x, middle + 1e-3f);
}

TEST_F(ImageTest, PartlyFilledRecipeKeepsItsOwnDrawingInTheFilledPart) {
    const eng::Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    eng::RecipeBook::Instance().Register(
        "test_two_halves", [=](eng::Painter& painter, const eng::SpriteParams& p) {
            painter.Rect({-p.size.x * 0.25f, 0}, {p.size.x * 0.5f, p.size.y}, red * p.tint);
            painter.Rect({p.size.x * 0.25f, 0}, {p.size.x * 0.5f, p.size.y}, blue * p.tint);
        });
    eng::Image* image = MakeImage();
    image->recipe = "test_two_halves";
    // Keeps 150 of the 200 pixels of width: all 100 of the red half and 50 of the blue one.
    image->SetFillAmount(0.75f);

    eng::DrawList list = Draw();
    ASSERT_EQ(list.Commands().size(), 1u);
    float redArea = 0.0f, blueArea = 0.0f;
    const auto& command = list.Commands().front();
    for (size_t i = 0; i + 2 < command.indices.size(); i += 3) {
        eng::Vec2 a = command.vertices[command.indices[i]].position;
        eng::Vec2 b = command.vertices[command.indices[i + 1]].position;
        eng::Vec2 c = command.vertices[command.indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant.
        float area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        (command.vertices[command.indices[i]].color == red ? redArea : blueArea) += area;
    }
    EXPECT_NEAR(redArea, 100.0f * 200.0f, 1.0f);
    EXPECT_NEAR(blueArea, 50.0f * 200.0f, 1.0f);
}

TEST_F(ImageTest, ImageTakesThePointerOnlyAsARaycastTarget) {
    eng::Image* image = MakeImage();
    // The point lies inside the image, which spans -1.25 to 0.75 in height, so the null comes from
    // raycastTarget being off by default.
    EXPECT_EQ(engine.Input().HitTest(engine, {0.5f, 0}), nullptr);
    image->raycastTarget = true;
    EXPECT_EQ(engine.Input().HitTest(engine, {0.5f, 0}), image);
}

}  // namespace
