#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace plat {

// The largest file the game reads from its data folder. The record and the stand-ins'
// files are a few kilobytes; anything far beyond is not ours and is not read into memory.
inline constexpr std::size_t kMaxDataFileBytes = 16 * 1024 * 1024;

enum class DataFileStatus { Read, Missing, NotRegular, TooLarge, Failed };

struct DataFileRead {
    DataFileStatus status = DataFileStatus::Missing;
    std::string bytes;  // the content when `status` is Read
    std::string error;  // why not, for the log, when `status` is neither Read nor Missing
};

// Reads a file of the data folder the safe way: a symlink is never followed, only a
// regular file is read (a FIFO or a device is refused at once, without blocking), and a
// file larger than `maxBytes` is refused rather than read.
DataFileRead ReadDataFile(const std::filesystem::path& path,
                          std::size_t maxBytes = kMaxDataFileBytes);

// The same checks for a file outside the data folder (the game's own data files, which an
// installation may provide as symlinks): the link is followed, the rest is as above.
DataFileRead ReadRegularFile(const std::filesystem::path& path,
                             std::size_t maxBytes = kMaxDataFileBytes);

// Opens a regular file of the data folder for appending, creating it owner-only (0600).
// Refuses symlinks, FIFOs and devices. Returns the descriptor (close-on-exec), or -1 with
// the reason in `error`.
int OpenForAppend(const std::filesystem::path& path, std::string& error);

// Whether anything (a file, a folder, a symlink, even a dangling one) has this name.
bool NameExists(const std::filesystem::path& path);

}  // namespace plat
