#pragma once

#include "platform/Clock.h"

namespace plat {

// The machine's local time and steady clock.
class SystemClock : public IClock {
  public:
    LocalDateTime Now() const override;
    double MonotonicSeconds() const override;
};

}  // namespace plat
