#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace plat {

// Reads an environment variable; nullptr when unset. Tests pass their own.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The folder that holds the save file, settings, logs and the stand-ins' files: the
// `--data-dir` path when given, else $XDG_DATA_HOME/sproutwar, else
// $HOME/.local/share/sproutwar. The folder is created owner-only (0700) when missing; an
// empty `--data-dir` path is refused rather than replaced by the default. On failure nullopt
// is returned and `error` says why.
std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& explicitFolder, std::string* error = nullptr,
    const EnvironmentLookup& environment = std::getenv);

}  // namespace plat
