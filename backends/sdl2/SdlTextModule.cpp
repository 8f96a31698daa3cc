// The text measure module: only the fonts (SDL2_ttf and what it needs), for headless runs.

#include "backends/desktop/DesktopBackend.h"
#include "backends/sdl2/TtfTextMetrics.h"

extern "C" __attribute__((visibility("default"))) eng::TextMetrics* SproutwarTextMetrics(
    std::string* error) {
    return sdlb::TtfTextMetrics::Create(error).release();
}
