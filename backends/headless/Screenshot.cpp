/*
 * Renders the whole canvas at its own size, one output pixel per canvas pixel, by handing the list
 * to the SDL image writer.
 */
#include "backends/headless/Screenshot.h"

#include "backends/sdl2/ImageWriter.h"

namespace headless {

bool WriteScreenshot(const eng::DrawList& list, const std::filesystem::path& path,
                     std::string* error) {
    return sdlb::WriteImage(list, {0.0f, 0.0f, eng::kCanvasWidth, eng::kCanvasHeight},
                            static_cast<int>(eng::kCanvasWidth),
                            static_cast<int>(eng::kCanvasHeight), path, error);
}

}  // namespace headless
