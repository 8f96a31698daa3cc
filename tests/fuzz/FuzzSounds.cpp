// Feeds arbitrary text as "sounds.json" (the synthesised effects and music of the game's
// data) through the sound bank's loader and asks the length of every clip it kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Audio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::SoundBank bank;
    bank.LoadJson(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& name : bank.Names()) bank.Seconds(name);
    return 0;
}
