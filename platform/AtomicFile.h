#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Replaces the file at `path` with `bytes` so that a crash or full disk leaves either the
// old or the new content, never a mix: a temporary file in the same folder is written,
// synced and renamed over the target. On failure the old file is untouched, the temporary
// file is gone, and `error` (when given) says what failed. The file ends up owner-only
// (mode 0600): the data folder holds the player's record and settings, nothing shared.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr);

// The whole content of a regular file; nullopt when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace plat
