#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/Log.h"

namespace plat {

inline constexpr const char* kLogFileName = "sproutwar.log";

// The debug log's destination while it lives: every engine log line goes to standard error
// and is appended to a file in the data folder. A file grown past `rotateAtBytes` is moved
// to "<file>.1" at start, so the log never grows without bound across runs. Lines may come
// from any thread. The file is created owner-only (0600) and never opened through a symlink
// or as a FIFO or device. Callers must never pass secrets (keys, tokens, request bodies).
class DebugLog {
  public:
    static constexpr uintmax_t kDefaultRotateAtBytes = 4 * 1024 * 1024;

    explicit DebugLog(const std::filesystem::path& file,
                      uintmax_t rotateAtBytes = kDefaultRotateAtBytes);
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

  private:
    // Shared with the installed sink, so a line being written never outlives its file.
    struct Output {
        std::mutex mutex;
        std::FILE* file = nullptr;
        void Write(eng::LogLevel level, std::string_view line);
    };

    std::shared_ptr<Output> output_;
};

}  // namespace plat
