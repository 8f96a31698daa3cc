#pragma once

#include <filesystem>
#include <string>

#include "engine/DrawList.h"

namespace headless {

// Writes one frame as a 1080x1920 PNG without a window or display: the same SdlCanvas the
// window uses draws it on SDL's software renderer over a plain surface, so screenshots
// match what players see. False with `error` set when it cannot be written.
bool WriteScreenshot(const eng::DrawList& list, const std::filesystem::path& path,
                     std::string* error);

}  // namespace headless
