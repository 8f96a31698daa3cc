/*
 * Reads the system's wall clock as local calendar fields, and separately a steady clock for
 * measuring intervals.
 */
#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace plat {

LocalDateTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    LocalDateTime time;
    // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    // A leap second shows as :60; the game's calendar has no room for it.
    time.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    time.fraction = static_cast<double>(now.tv_nsec) / 1e9;
    time.dayOfYear = local.tm_yday + 1;
    // Left as tm gives it, with 0 for Sunday.
    time.dayOfWeek = local.tm_wday;
    return time;
}

double SystemClock::MonotonicSeconds() const {
    // The starting point is arbitrary, so only differences between two readings mean anything.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceStart).count();
}

}  // namespace plat
