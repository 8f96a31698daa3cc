#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl2/SdlCanvas.h"

namespace {

// A canvas drawing on a small software surface, as a window's would.
class SdlCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        std::string error;
        canvas_ = sdlb::SdlCanvas::Create(renderer_, &error);
        ASSERT_TRUE(canvas_) << error;
    }
    void TearDown() override {
        canvas_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void DrawFrames(const eng::DrawList& list, uint64_t frames) {
        for (uint64_t i = 0; i < frames; ++i) canvas_->Draw(list, sdlb::Letterbox::Fit(270, 480));
    }

    static eng::DrawList Label(const std::string& text, eng::Color color) {
        eng::DrawList list;
        eng::DrawCommand command;
        command.text = text;
        command.anchor = {540, 960};
        command.pixelSize = 60;
        command.color = color;
        command.outline = eng::Color::Black();
        list.AddText(command);
        return list;
    }

    // The surface's pixel at output position (x, y), as red, green, blue.
    eng::Color At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                static_cast<uint8_t>(argb), 255};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdlb::SdlCanvas> canvas_;
};

TEST_F(SdlCanvasTest, RendersATextOnceAndFreesItWhenNoLongerDrawn) {
    DrawFrames(Label("Gold 100", eng::Color::White()), 10);
    EXPECT_EQ(canvas_->CachedTexts(), 1u);
    DrawFrames(Label("Gold 100", eng::Color::White().WithAlpha(0.5f)), 10);
    EXPECT_EQ(canvas_->CachedTexts(), 1u) << "fading must not render the text again";
    DrawFrames(Label("Gold 120", eng::Color::White()), 1);
    EXPECT_EQ(canvas_->CachedTexts(), 2u);

    // "Gold 100" was last drawn one frame before "Gold 120", so it goes one frame sooner.
    DrawFrames(eng::DrawList(), sdlb::TextCache::kEvictAfterFrames - 1);
    EXPECT_EQ(canvas_->CachedTexts(), 1u);
    DrawFrames(eng::DrawList(), 1);
    EXPECT_EQ(canvas_->CachedTexts(), 0u);
}

// A 2 × 2 picture (red, green over blue, white) over the whole canvas: each quarter of the
// output shows its pixel, the right way up, and its texture goes once the picture is no
// longer drawn.
TEST_F(SdlCanvasTest, DrawsAPictureTheRightWayUpAndForgetsItsTexture) {
    eng::PixelsPtr pixels = eng::Pixels::Make(
        2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    ASSERT_TRUE(pixels);
    eng::DrawList list;
    const eng::Color white = eng::Color::White();
    list.AddPicture(pixels,
                    {eng::DrawVertex{{0, 0}, white}, eng::DrawVertex{{1080, 0}, white},
                     eng::DrawVertex{{1080, 1920}, white}, eng::DrawVertex{{0, 1920}, white}});
    DrawFrames(list, 1);
    struct Quarter {
        int x, y;
        eng::Color color;
    };
    for (const Quarter& q :
         {Quarter{60, 100, {255, 0, 0, 255}}, Quarter{200, 100, {0, 255, 0, 255}},
          Quarter{60, 380, {0, 0, 255, 255}}, Quarter{200, 380, white}}) {
        SCOPED_TRACE(std::to_string(q.x) + "," + std::to_string(q.y));
        EXPECT_EQ(At(q.x, q.y), q.color);
    }
    EXPECT_FALSE(eng::Pixels::Make(2, 2, {1, 2, 3})) << "bytes that do not fill the picture";
    DrawFrames(eng::DrawList(), sdlb::PictureCache::kFramesKept + 2);
    DrawFrames(list, 1);
    EXPECT_EQ(At(60, 100), (eng::Color{255, 0, 0, 255})) << "made again after being released";
}

}  // namespace
