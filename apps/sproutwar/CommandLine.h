#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the program was asked to do on its command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::string> now;  // "YYYY-MM-DDTHH:MM:SS", local wall clock
    std::optional<uint64_t> seed;
    std::string script;  // a file, or "-" for standard input; headless runs default to "-"
};

// Parses the arguments (without the program name). On a mistake returns nullopt and puts
// a message in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

std::string UsageText();
