#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/LocalDateTime.h"

namespace sproutwar {

// A calendar date-time held by the player record. The save file has no date-time form,
// so these values exist only in memory (and in the old settings-store record as text);
// the zero value, 0001-01-01 00:00:00, is what every date-time field holds after a load.
struct DateTime {
    int year = 1;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    // Member order is chronological order, so the default comparison is the calendar's.
    auto operator<=>(const DateTime&) const = default;

    // Whole seconds from 0001-01-01 00:00:00 on the same wall clock.
    int64_t SecondsSinceZero() const;

    static DateTime FromLocal(const plat::LocalDateTime& local);
};

// Seconds from `earlier` to `later` (negative when `later` comes first); both are wall-clock
// values, so no time-zone conversion takes place.
double SecondsBetween(const DateTime& earlier, const DateTime& later);

// Reads the date-time texts the old record format holds: "YYYY-MM-DDTHH:MM:SS" with an
// optional fraction and an optional "Z" or "+hh:mm"/"-hh:mm" suffix, or
// "MM/DD/YYYY HH:MM:SS" (month, day and hour may have one digit). The suffix is ignored:
// the game works on wall-clock values, and the old writer stored the local wall clock.
// nullopt for any other shape or an impossible date.
std::optional<DateTime> ParseDateTimeText(std::string_view text);

}  // namespace sproutwar
