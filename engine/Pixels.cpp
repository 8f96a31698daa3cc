#include "engine/Pixels.h"

#include <atomic>

namespace eng {

std::shared_ptr<const Pixels> Pixels::Make(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    // Decoders run beside the main loop, so ids are handed out atomically.
    static std::atomic<uint64_t> nextId{1};
    auto pixels = std::make_shared<Pixels>();
    pixels->width = width;
    pixels->height = height;
    pixels->rgba = std::move(rgba);
    pixels->id = nextId++;
    return pixels;
}

}  // namespace eng
