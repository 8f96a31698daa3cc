/*
 * Converts between calendar fields, seconds counted from 2000-01-01 and ISO text. Everything goes
 * through whole day numbers: DaysFromCivil and CivilFromDays are inverses, and the time of day is
 * added or split off around them. Parsing checks the text, then takes the round trip through
 * seconds, so a parsed value has the same derived fields as one built from seconds. There is no
 * shared state apart from constants.
 */
#include "platform/LocalDateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace plat {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 2000-01-01 counted from 1970-01-01.
constexpr int64_t kDaysTo2000 = 10957;

// The digit check comes first because from_chars would accept a leading minus sign, letting "-123"
// pass as a year.
bool ParseDigits(std::string_view text, size_t offset, size_t count, int& value) {
    std::string_view digits = text.substr(offset, count);
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size();
}

// Reads up to index 16 unchecked, so the caller must test the length first.
bool HasSeparators(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
           text[16] == ':';
}

}  // namespace

bool IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1..12, since it indexes the table directly.
int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) {
        return 29;
    }
    return kDays[month - 1];
}

// The era-based algorithm: exact for every Gregorian date, no loops, no time zone.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted to round down: year -1 gives
    // era -1 and yearOfEra 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 2000-01-01 the year becomes 1999, era 4, yearOfEra 399, dayOfYear 306 and dayOfEra
    // 146037; 4 * 146097 + 146037 - 719468 = 10957, the value of kDaysTo2000.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March here, so 10 and 11 are January and February, which the last line moves back
    // into the next calendar year.
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

double LocalDateTime::SecondsSince2000() const {
    // Only the calendar and time fields count; dayOfYear and dayOfWeek are ignored.
    // 2000-01-02T01:00:00 gives 86400 + 3600 = 90000.
    const int64_t days = DaysFromCivil(year, month, day) - kDaysTo2000;
    const int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return static_cast<double>(seconds) + fraction;
}

namespace {
// Keeps the conversion defined for any input: four-digit years only.
double ClampToFourDigitYears(double seconds) {
    static const double kEarliest =
        static_cast<double>((DaysFromCivil(0, 1, 1) - kDaysTo2000) * kSecondsPerDay);
    static const double kLatest =
        static_cast<double>((DaysFromCivil(10000, 1, 1) - kDaysTo2000) * kSecondsPerDay - 1);
    // clamp would hand a NaN through, and casting it to an integer is undefined; it becomes the
    // start of 2000 instead.
    if (std::isnan(seconds)) {
        return 0.0;
    }
    return std::clamp(seconds, kEarliest, kLatest);
}
}  // namespace

LocalDateTime FromSecondsSince2000(double seconds) {
    seconds = ClampToFourDigitYears(seconds);
    // floor rather than truncation keeps the fraction in [0, 1) before 2000 too: -0.25 splits into
    // -1 and 0.75.
    const double whole = std::floor(seconds);
    const auto total = static_cast<int64_t>(whole);
    int64_t days = total / kSecondsPerDay;
    int64_t secondOfDay = total % kSecondsPerDay;
    // The remainder of a negative total is negative. -1 gives day 0 and second -1, corrected to
    // day -1 and second 86399: 1999-12-31T23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    LocalDateTime time;
    int64_t year = 0;
    CivilFromDays(days + kDaysTo2000, year, time.month, time.day);
    time.year = static_cast<int>(year);
    time.hour = static_cast<int>(secondOfDay / 3600);
    time.minute = static_cast<int>(secondOfDay / 60 % 60);
    time.second = static_cast<int>(secondOfDay % 60);
    time.fraction = seconds - whole;
    // Days since 1 January of the same year, plus one so that 1 January is day 1.
    time.dayOfYear = static_cast<int>(days + kDaysTo2000 - DaysFromCivil(year, 1, 1) + 1);
    // 2000-01-01 was a Saturday.
    time.dayOfWeek = static_cast<int>(((days + 6) % 7 + 7) % 7);
    return time;
}

std::optional<LocalDateTime> ParseIsoLocal(std::string_view text) {
    if (text.size() != 19 || !HasSeparators(text)) {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ParseDigits(text, 0, 4, year) || !ParseDigits(text, 5, 2, month) ||
        !ParseDigits(text, 8, 2, day) || !ParseDigits(text, 11, 2, hour) ||
        !ParseDigits(text, 14, 2, minute) || !ParseDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // Hours, minutes and seconds need no lower bound, because ParseDigits admits no sign. The
    // month is tested before DaysInMonth uses it as an index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    LocalDateTime parsed{year, month, day, hour, minute, second};
    // The round trip fills in the day of year and day of week, which the text does not carry.
    return FromSecondsSince2000(parsed.SecondsSince2000());
}

std::string FormatIsoLocal(const LocalDateTime& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text;
}

}  // namespace plat
