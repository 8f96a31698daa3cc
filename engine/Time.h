#pragma once

#include <cstdint>

namespace eng {

// The clocks of one frame. Game time advances by deltaTime (scaled by timeScale and stopped
// at 0); real time advances by unscaledDeltaTime whatever the scale.
struct FrameTime {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double time = 0.0;      // game time since start
    double realTime = 0.0;  // real time since start
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace eng
