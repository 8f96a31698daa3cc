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

}  // namespace
