#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "server/sqlite/SqliteConnection.h"

namespace swserver {

// Copies the write-ahead log back into the database file on a thread of its own, ten times
// a second, so that most of the copying and flushing to disk a checkpoint needs never holds
// up a commit.
class WalCheckpointer {
  public:
    explicit WalCheckpointer(const std::filesystem::path& file);
    // Stops the thread after one last checkpoint.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  private:
    void Loop();

    SqliteConnection db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace swserver
