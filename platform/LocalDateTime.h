#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A local civil date-time as the player's wall clock shows it. The game's timestamps are
// counted on this wall clock from 2000-01-01 00:00:00 with no time-zone conversion, so the
// arithmetic here is purely calendar arithmetic.
struct LocalDateTime {
    int year = 2000;
    int month = 1;          // 1..12
    int day = 1;            // 1..31
    int hour = 0;           // 0..23
    int minute = 0;         // 0..59
    int second = 0;         // 0..59
    double fraction = 0.0;  // [0, 1) of a second
    int dayOfYear = 1;      // 1..366
    int dayOfWeek = 6;      // 0 = Sunday .. 6 = Saturday

    // Seconds (with fraction) from 2000-01-01 00:00:00 on the same wall clock.
    double SecondsSince2000() const;
};

bool IsLeapYear(int64_t year);
int DaysInMonth(int64_t year, int month);

// Days from 1970-01-01 in the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t year, int month, int day);
void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);

// Builds a complete date-time (day of year and week filled in) from seconds since 2000.
LocalDateTime FromSecondsSince2000(double seconds);

// Strict "YYYY-MM-DDTHH:MM:SS"; nullopt for any other shape or an impossible date.
std::optional<LocalDateTime> ParseIsoLocal(std::string_view text);
// "YYYY-MM-DDTHH:MM:SS" (the fraction is dropped).
std::string FormatIsoLocal(const LocalDateTime& time);

}  // namespace plat
