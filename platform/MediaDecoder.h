#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Pixels.h"
#include "engine/Synth.h"

namespace plat {

// What a file may be before it is refused: pictures and videos come from a campaign server
// and are decoded on the device, so their size and length are bounded.
struct MediaLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
    double maxSeconds = 60.0;
};

// One decoded picture and the time it is due, in seconds from the start.
struct MediaFrame {
    eng::PixelsPtr pixels;
    double time = 0.0;
};

// Decodes a picture file (PNG, JPEG, …) or a video with the system's FFmpeg libraries into
// RGBA frames, one after the other, and a video's sound into 16-bit stereo PCM at the
// engine's sample rate. Nothing is shown: a headless run decodes the same way. A file that
// is not a picture or video, is larger than its limits, or fails to decode is refused with
// the reason.
class MediaDecoder {
  public:
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // nullptr with `error` set when the file cannot be used.
    static std::unique_ptr<MediaDecoder> Open(const std::filesystem::path& file,
                                              const MediaLimits& limits, std::string* error);

    int Width() const;
    int Height() const;
    // 0 for a picture, whose only frame is its whole content.
    double Seconds() const;

    // The next frame in order, or nothing at the end (or at a decoding error, logged).
    std::optional<MediaFrame> NextFrame();

    // The whole sound track, resampled; an empty clip when the file has none.
    static eng::PcmClip DecodeSound(const std::filesystem::path& file, const MediaLimits& limits);

  private:
    struct State;
    explicit MediaDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace plat
