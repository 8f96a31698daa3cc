#include "backends/headless/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/SdlCanvas.h"

namespace headless {

namespace {
constexpr int kWidth = static_cast<int>(eng::kCanvasWidth);
constexpr int kHeight = static_cast<int>(eng::kCanvasHeight);

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}
}  // namespace

bool WriteScreenshot(const eng::DrawList& list, const std::filesystem::path& path,
                     std::string* error) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return Fail(error, std::string("Cannot make the screenshot surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        return Fail(error, std::string("Cannot make the software renderer: ") + SDL_GetError());
    {
        std::unique_ptr<sdlb::SdlCanvas> canvas = sdlb::SdlCanvas::Create(renderer.get(), error);
        if (!canvas) return false;
        canvas->Draw(list, sdlb::Letterbox::Fit(eng::kCanvasWidth, eng::kCanvasHeight));
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0)
        return Fail(error, "Cannot write the screenshot " + path.string() + ": " + IMG_GetError());
    return true;
}

}  // namespace headless
