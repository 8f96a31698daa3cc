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

// The whole content of a regular file (symlinks followed); nullopt when it is missing,
// cannot be read, is not a regular file or is larger than the data-file size limit. Files
// of the data folder are read with ReadDataFile instead, which never follows a link.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Whether a file name is one of the temporary names WriteFileAtomic uses.
bool IsTemporaryName(const std::string& name);

// Removes the temporary files that interrupted writes left in `folder`. Only safe while no
// other writer uses the folder (the data folder's lock is held). Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace plat
