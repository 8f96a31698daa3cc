#pragma once

#include "game/core/GameDataDateTime.h"

namespace sproutwar {

// The game timestamp: seconds since 2000-01-01 00:00:00 on the player's wall clock, with no
// time-zone conversion. Every stored event and cool-down time is one of these.
struct Utils {
    static double ConvertToUnixTime(const DateTime& time);
    // The inverse on the same wall clock. The date-time holds whole seconds, so a fraction
    // of the timestamp is dropped (rounded down, towards the earlier second).
    static DateTime ConvertFromUnixTime(double timeStamp);
};

}  // namespace sproutwar
