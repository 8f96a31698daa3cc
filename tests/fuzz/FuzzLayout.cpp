// Feeds arbitrary text as "layout.json" (lane waypoints and slot positions of the game's
// data) through the layout loader. Whatever it returns must be complete.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config/LayoutData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LayoutData layout =
        LayoutData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (layout.slotPositions.size() != LayoutData::Defaults().slotPositions.size())
        __builtin_trap();
    return 0;
}
