#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace swserver {

// At most `limit` attempts per key in each window of `windowSeconds`, counted in fixed
// windows. Keys whose window has passed are forgotten once the table grows, so a stream of
// made-up device ids cannot grow it without bound.
class RateLimiter {
  public:
    RateLimiter(int limit, int64_t windowSeconds) : limit_(limit), windowSeconds_(windowSeconds) {}

    // Counts one attempt; false when the key has used up its window.
    bool Allow(const std::string& key, int64_t now);

  private:
    struct Window {
        int64_t start = 0;
        int count = 0;
    };
    static constexpr size_t kPruneAbove = 100000;

    void PruneFinished(int64_t now);

    const int limit_;
    const int64_t windowSeconds_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace swserver
