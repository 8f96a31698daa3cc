/*
 * Computes the wall time as a set point plus the steps since then, while a separate monotonic
 * total grows by the same steps.
 */
#include "platform/ManualClock.h"

#include <cmath>

#include "engine/Log.h"

namespace plat {

ManualClock::ManualClock(const LocalDateTime& start)
    : setPointSecondsSince2000_(start.SecondsSince2000()) {}

LocalDateTime ManualClock::Now() const {
    return FromSecondsSince2000(setPointSecondsSince2000_ + advancedSinceSetPoint_);
}

void ManualClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        eng::LogWarning("Clock: ignored a step that is negative or not a number");
        return;
    }
    advancedSinceSetPoint_ += seconds;
    monotonicSeconds_ += seconds;
}

void ManualClock::SetNow(const LocalDateTime& time) {
    setPointSecondsSince2000_ = time.SecondsSince2000();
    // The collected steps belong to the old set point; kept, they would shift the new time
    // forward.
    advancedSinceSetPoint_ = 0.0;
}

}  // namespace plat
