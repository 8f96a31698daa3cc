/*
 * Paints a garden picture pixel by pixel and synthesises a two-note tune, both from arithmetic
 * alone, so equal arguments give equal results. DrawGarden asks GardenAt for the colour at each
 * pixel's centre, and GardenAt tests its shapes from front to back, with InEllipse for the round
 * ones and Mix for the gradients. MakeTune stands apart from the picture and fills a stereo clip
 * sample by sample.
 */
#include "apps/sproutwar-adkit/SampleArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace adkit {

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// The colour at (x, y) in a unit square whose y grows downwards.
Rgb GardenAt(double x, double y, double aspect, double phase) {
    // The sun crosses from x 0.15 to 0.85 and climbs from y 0.25 to 0.15 at phase 0.5, then sinks
    // again.
    const double sunX = 0.15 + 0.7 * phase;
    const double sunY = 0.25 - 0.1 * std::sin(phase * M_PI);
    // The first shape that matches wins, so the sun hides whatever lies behind it. Scaling the
    // vertical radius by the aspect keeps it round: at 480 by 270 both radii come to 43.2 pixels.
    if (InEllipse(x, y, sunX, sunY, 0.09, 0.09 * aspect)) return {255, 214, 90};
    if (y > 0.72) return Mix({110, 70, 40}, {80, 50, 30}, (y - 0.72) / 0.28);
    const double stemHalf = 0.018;
    if (std::abs(x - 0.5) < stemHalf && y > 0.45) return {60, 150, 60};
    if (InEllipse(x, y, 0.41, 0.5, 0.09, 0.04 * aspect) ||
        InEllipse(x, y, 0.59, 0.45, 0.09, 0.04 * aspect))
        return {90, 190, 80};
    return Mix({120, 190, 240}, {200, 235, 250}, y / 0.72);
}

}  // namespace

eng::PixelsPtr DrawGarden(int width, int height, double phase) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width) * height * 4);
    const double aspect = static_cast<double>(width) / height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Rgb c = GardenAt((column + 0.5) / width, (row + 0.5) / height, aspect, phase);
            rgba.insert(rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                     static_cast<uint8_t>(c.b), 255});
        }
    }
    return eng::Pixels::Make(width, height, std::move(rgba));
}

eng::PcmClip MakeTune(double seconds) {
    eng::PcmClip clip;
    clip.channels = 2;
    const auto frames = static_cast<size_t>(seconds * eng::kAudioSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / eng::kAudioSampleRate;
        const double note = std::fmod(t, 1.0) < 0.5 ? 523.25 : 659.25;
        // The gain rises over the first eighth of a second and falls over the last, so the tune
        // starts and ends without a click; at t = 0.0625 it is 0.5.
        const double fade = std::min(1.0, std::min(t, seconds - t) * 8.0);
        const auto value =
            static_cast<int16_t>(std::sin(2.0 * M_PI * note * t) * 6000.0 * std::max(0.0, fade));
        clip.samples.insert(clip.samples.end(), {value, value});
    }
    return clip;
}

}  // namespace adkit
