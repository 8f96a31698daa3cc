#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// A picture decoded from a file or a video frame: `width` × `height` pixels, four bytes each
// (red, green, blue, alpha), rows top to bottom. Shared and never changed once made, so a
// frame's drawing list can hold it while the next frame is decoded; `id` tells pictures
// apart for the back ends' texture caches.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t id = 0;

    // A new picture with its own id; nullptr when the sizes do not match the bytes.
    static std::shared_ptr<const Pixels> Make(int width, int height, std::vector<uint8_t> rgba);
};

using PixelsPtr = std::shared_ptr<const Pixels>;

}  // namespace eng
