/*
 * Draws a list into a memory surface through a software renderer and, for files, saves that
 * surface as PNG. Surface, renderer and canvas are made in that order, each on top of the one
 * before, and the first failure ends the drawing with a null surface.
 */
#include "backends/sdl2/ImageWriter.h"

#include <SDL_image.h>

#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/SdlCanvas.h"

namespace sdlb {

namespace {
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// Returns nullptr so that a caller can report and return an empty Surface in one statement.
std::nullptr_t Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return nullptr;
}
}  // namespace

Surface RenderImage(const eng::DrawList& picture, const eng::Rect& canvasArea, int width,
                    int height, std::string* error) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return Fail(error, std::string("Cannot make the surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        return Fail(error, std::string("Cannot make the software renderer: ") + SDL_GetError());
    // Declared after the renderer, so the canvas goes first and frees its textures while their
    // renderer still exists.
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::Create(renderer.get(), error);
    if (!canvas) return nullptr;
    canvas->Draw(picture, Letterbox::Region(canvasArea, static_cast<float>(width),
                                            static_cast<float>(height)));
    // SDL may queue draw calls; without the flush the surface could be returned before they reach
    // its pixels.
    SDL_RenderFlush(renderer.get());
    return surface;
}

bool WriteImage(const eng::DrawList& picture, const eng::Rect& canvasArea, int width, int height,
                const std::filesystem::path& path, std::string* error) {
    Surface surface = RenderImage(picture, canvasArea, width, height, error);
    if (!surface) return false;
    if (IMG_SavePNG(surface.get(), path.string().c_str()) == 0) return true;
    if (error) *error = "Cannot write the picture " + path.string() + ": " + IMG_GetError();
    return false;
}

}  // namespace sdlb
