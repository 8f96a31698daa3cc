/*
 * Counts attempts per key under one lock, starting a new window when the old one has run out.
 */
#include "server/RateLimiter.h"

namespace swserver {

bool RateLimiter::Allow(const std::string& key, int64_t now) {
    std::lock_guard lock(mutex_);
    if (windows_.size() > kPruneAbove) PruneFinished(now);
    Window& window = windows_[key];
    // A zero count marks a new entry. With 60-second windows, one started at 100 is replaced at
    // 160.
    if (window.count == 0 || now - window.start >= windowSeconds_) {
        window = {now, 0};
    }
    if (window.count >= limit_) return false;
    ++window.count;
    return true;
}

void RateLimiter::PruneFinished(int64_t now) {
    std::erase_if(windows_,
                  [&](const auto& entry) { return now - entry.second.start >= windowSeconds_; });
}

}  // namespace swserver
