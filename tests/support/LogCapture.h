#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace test_support {

// Takes over the engine's debug log while it lives and keeps every line, so a test can check
// what a player's log would show about bad input; the default sink is back afterwards. Lines
// may come from worker threads (web transfers), hence the lock.
class LogCapture {
  public:
    LogCapture() {
        eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            entries_.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { eng::SetLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const Entry& entry : entries_) lines.push_back(entry.second);
        return lines;
    }
    std::vector<std::string> Errors() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> errors;
        for (const Entry& entry : entries_)
            if (entry.first == eng::LogLevel::Error) errors.push_back(entry.second);
        return errors;
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // How many lines hold `text`.
    int Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const Entry& entry : entries_)
            if (entry.second.find(text) != std::string::npos) ++count;
        return count;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

  private:
    using Entry = std::pair<eng::LogLevel, std::string>;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace test_support
