#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config/GameTables.h"

using namespace sproutwar;

// Feeds one input as the document of every table key, then derives the rows from whatever
// was accepted: a hostile remote document must never crash the parsers or the derivations.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GameTables builtIn = BuildTables({});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameTables tables = builtIn;
    for (std::string_view key : TableDocumentKeys()) ParseTableDocument(key, text, tables);
    tables.InitDataPlants();
    tables.InitDataLevelReward();
    tables.InitDataEnemies();
    tables.GemMinUnlock();
    return 0;
}
