#pragma once

#include "platform/LocalDateTime.h"

namespace plat {

// The wall clock the game reads, behind an interface so headless runs and tests can
// drive time themselves.
class IClock {
  public:
    virtual ~IClock() = default;
    // The local civil date-time, no time-zone conversion.
    virtual LocalDateTime Now() const = 0;
    // Seconds on a clock that never jumps backwards; only differences are meaningful.
    virtual double MonotonicSeconds() const = 0;

    // The game timestamp: local wall-clock seconds since 2000-01-01 00:00:00.
    double SecondsSince2000() const { return Now().SecondsSince2000(); }
};

}  // namespace plat
