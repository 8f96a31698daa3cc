#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Pixels.h"
#include "engine/Synth.h"

namespace plat {

// What a short video is made of: its size, its frames drawn on demand and an optional
// stereo sound track at the engine's sample rate.
struct VideoRecipe {
    int width = 64;
    int height = 36;
    int framesPerSecond = 10;
    int frameCount = 10;
    // The picture of frame `index`; it must be `width` × `height`.
    std::function<eng::PixelsPtr(int index)> drawFrame;
    eng::PcmClip sound;
};

// Writes pictures and short videos with the system's FFmpeg libraries: our own tools make the
// campaign server's sample files and the tests' tiny media with it. Pictures are PNG; videos
// are MPEG-4 pictures with 16-bit PCM sound in a Matroska file.
class MediaEncoder {
  public:
    // false with `error` set when the file could not be written.
    static bool WritePng(const std::filesystem::path& file, const eng::Pixels& pixels,
                         std::string* error);
    static bool WriteVideo(const std::filesystem::path& file, const VideoRecipe& recipe,
                           std::string* error);
};

}  // namespace plat
