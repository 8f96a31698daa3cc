/*
 * Draws lists into PNG files with no display present, then loads the files again and checks single
 * pixels. The fixture supplies an empty list with a known background and a temporary folder. The
 * image has the canvas's own size, so canvas coordinates serve directly as pixel positions.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "backends/headless/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace {

using test_support::TempFolder;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The conversion fixes the byte order as red, green, blue, alpha, which PixelAt relies on. It
// makes a new surface, so the loaded one can be freed on return. A failed load or conversion gives
// null.
Surface LoadRgba(const std::filesystem::path& path) {
    Surface loaded(IMG_Load(path.string().c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Rows are stepped by pitch, which is in bytes and may be larger than width times four. The
// position is not checked, so it must lie inside the image.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void AddTriangle(eng::DrawList& list, eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Color color) {
    list.AddTriangles({{a, color}, {b, color}, {c, color}}, {0, 1, 2});
}

class ScreenshotTest : public ::testing::Test {
  protected:
    // Screenshots are taken where there is no display at all.
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // The three channels differ, so tests can recognise the background by a single one, such
        // as blue 30.
        list.clearColor = {20, 40, 30, 255};
    }

    eng::DrawList list;
    TempFolder folder;
};

TEST_F(ScreenshotTest, DrawsTrianglesAndTextIntoAFullCanvasPng) {
    AddTriangle(list, {100, 100}, {500, 100}, {300, 400}, {255, 0, 0, 255});
    eng::DrawCommand text;
    text.text = "Sproutwar 123";
    text.anchor = {540, 1000};
    text.pixelSize = 90;
    text.color = eng::Color::White();
    list.AddText(text);

    std::string error;
    ASSERT_TRUE(headless::WriteScreenshot(list, folder / "shot.png", &error)) << error;
    Surface image = LoadRgba(folder / "shot.png");
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);

    // At y 200 the triangle spans about x 167 to 433, so this pixel is well inside, away from
    // blended edges.
    SDL_Color centre = PixelAt(image.get(), 300, 200);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    SDL_Color background = PixelAt(image.get(), 900, 300);
    EXPECT_EQ(background.r, 20);
    EXPECT_EQ(background.g, 40);

    // Counts nearly white pixels in a band wider than the text needs. The limit of 220 leaves out
    // the glyphs' soft edges. Text 90 pixels high at anchor y 1000 must stay between 940 and 1060,
    // and more than 2000 white pixels show that real glyphs were drawn.
    int white = 0, whiteOutsideLine = 0;
    for (int y = 850; y < 1150; ++y) {
        for (int x = 0; x < 1080; ++x) {
            SDL_Color p = PixelAt(image.get(), x, y);
            bool isWhite = p.r > 220 && p.g > 220 && p.b > 220;
            white += isWhite;
            whiteOutsideLine += isWhite && (y < 940 || y > 1060);
        }
    }
    EXPECT_GT(white, 2000);
    EXPECT_EQ(whiteOutsideLine, 0);
}

TEST_F(ScreenshotTest, ClipRectsLimitWhatIsDrawn) {
    list.SetClip(true, {200, 300, 100, 50});
    // Its long side passes through (1080, 1920), so it covers the whole canvas and only the clip
    // can hold it back.
    AddTriangle(list, {0, 0}, {2160, 0}, {0, 3840}, {0, 0, 255, 255});
    list.SetClip(false, {});

    std::string error;
    ASSERT_TRUE(headless::WriteScreenshot(list, folder / "clip.png", &error)) << error;
    Surface image = LoadRgba(folder / "clip.png");
    ASSERT_TRUE(image);
    // The clip spans x 200 to 300 and y 300 to 350. The first point is inside, the second left of
    // it and the third below, where the background's blue of 30 remains.
    EXPECT_EQ(PixelAt(image.get(), 250, 325).b, 255);
    EXPECT_EQ(PixelAt(image.get(), 150, 325).b, 30);
    EXPECT_EQ(PixelAt(image.get(), 250, 400).b, 30);
}

TEST_F(ScreenshotTest, ReportsAPathItCannotWrite) {
    std::string error;
    EXPECT_FALSE(headless::WriteScreenshot(list, folder / "no-such-folder" / "shot.png", &error));
    // The message must name the path, so that the user can tell which file failed.
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

}  // namespace
