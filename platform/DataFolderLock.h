#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace plat {

// Holds the data folder for one running game: an exclusive lock (flock) on a lock file in
// the folder, released when the object goes or the process ends, even by a crash. A second
// game on the same folder cannot take it and must leave the folder's files alone.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "sproutwar.lock";

    enum class Outcome { Locked, HeldByAnother, Failed };

    // Takes the lock without waiting. `error` says why when the outcome is not Locked.
    static Outcome Acquire(const std::filesystem::path& folder,
                           std::unique_ptr<DataFolderLock>& lock, std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace plat
