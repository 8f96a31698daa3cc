// Writes the built-in table documents into a folder, one file per remote key, so the table
// fuzzer starts from the real documents (several kilobytes each) rather than from scraps.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/config/GameTables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (std::string_view key : TableDocumentKeys()) {
        const std::string_view text = BuiltInDocument(key);
        if (text.empty()) continue;
        std::ofstream(folder / ("builtin-" + std::string(key)), std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    return 0;
}
