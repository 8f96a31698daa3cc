#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace sdlb {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pictures drawn without a window or display: the same SdlCanvas the window uses draws the
// part `canvasArea` (canvas pixels) of a DrawList on SDL's software renderer over a plain
// surface of `width` x `height`, so screenshots and icons match what players see. Pixels the
// picture does not cover keep the list's clear colour, transparent when it is clear.
// nullptr with `error` set when it cannot be drawn.
Surface RenderImage(const eng::DrawList& picture, const eng::Rect& canvasArea, int width,
                    int height, std::string* error);
bool WriteImage(const eng::DrawList& picture, const eng::Rect& canvasArea, int width, int height,
                const std::filesystem::path& path, std::string* error);

}  // namespace sdlb
