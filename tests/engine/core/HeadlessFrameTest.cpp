#include <gtest/gtest.h>

#include "engine/Drawable.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine_test {
namespace {

// Counts how often the renderer asks it for its picture.
class CountingPicture : public eng::Drawable {
  public:
    int draws = 0;
    void Draw(eng::Painter& painter) override {
        ++draws;
        painter.Rect({0, 0}, {1, 1}, eng::Color::White());
    }
};

using HeadlessFrameTest = EngineFixture;

// Frames only step the game: pictures are drawn when a frame is turned into a draw list (a
// window's present, a screenshot), and then exactly once each.
TEST_F(HeadlessFrameTest, FramesDrawNothingUntilADrawListIsBuilt) {
    auto* picture = Root().CreateChild("Picture")->AddComponent<CountingPicture>();
    Frames(120);
    EXPECT_EQ(picture->draws, 0);
    eng::DrawList list;
    eng::BuildDrawList(engine, list);
    EXPECT_EQ(picture->draws, 1);
    EXPECT_FALSE(list.Commands().empty());
}

}  // namespace
}  // namespace engine_test
