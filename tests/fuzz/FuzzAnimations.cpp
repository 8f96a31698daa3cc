// Feeds arbitrary text as "animations.json" (the animation clips of the game's data) through
// the clip library's loader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Animation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::ClipLibrary clips;
    clips.LoadJson(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
