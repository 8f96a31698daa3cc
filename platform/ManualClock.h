#pragma once

#include "platform/Clock.h"

namespace plat {

// A clock that only moves when told: headless runs advance it with the simulated frames,
// and the scenario's `clock +S` / `clock set ISO` move it without running frames.
class ManualClock : public IClock {
  public:
    explicit ManualClock(const LocalDateTime& start = {});

    LocalDateTime Now() const override;
    double MonotonicSeconds() const override { return monotonicSeconds_; }

    // Moves the wall clock and the monotonic clock forward; negative or non-finite steps
    // are ignored with a log line, since the monotonic clock must never run backwards.
    void Advance(double seconds);
    // Puts the wall clock at a date-time (forwards or backwards, like a player changing the
    // device clock); the monotonic clock is left alone.
    void SetNow(const LocalDateTime& time);

  private:
    // Frames add tiny steps; summing them onto a large timestamp would round each one, so
    // they are summed separately and added to the last set point only when read.
    double setPointSecondsSince2000_;
    double advancedSinceSetPoint_ = 0.0;
    double monotonicSeconds_ = 0.0;
};

}  // namespace plat
