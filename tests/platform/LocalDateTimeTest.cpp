/*
 * Checks conversion between ISO text, calendar fields and seconds counted from the start of 2000.
 * Fixed examples cover leap days and year ends, and a sweep over two centuries compares the day
 * arithmetic with gmtime_r. No time zone enters: every day has 86400 seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "platform/LocalDateTime.h"

namespace plat {
namespace {

// dayOfYear starts at 1 and dayOfWeek at 0 for Sunday, so 2000-01-01, a Saturday, has 1 and 6.
struct IsoCase {
    const char* text;
    double secondsSince2000;
    int dayOfYear;
    int dayOfWeek;
};

TEST(LocalDateTime, ParsesIsoIntoSecondsSince2000WithCalendarFields) {
    // For 2024-02-29, 24 years of 365 days plus 6 leap days make 8766, and 59 days of the new year
    // give 8825; 08:30:15 adds 30615 seconds. The 1999 case needs rounding down, since a division
    // that truncates would put -1 in the wrong day.
    const IsoCase cases[] = {
        {"2000-01-01T00:00:00", 0.0, 1, 6},
        {"2000-01-02T00:00:00", 86400.0, 2, 0},
        {"1999-12-31T23:59:59", -1.0, 365, 5},
        {"2000-02-29T12:00:00", 59 * 86400.0 + 43200.0, 60, 2},
        {"2000-12-31T23:59:59", 366 * 86400.0 - 1, 366, 0},
        {"2024-02-29T08:30:15", 8825 * 86400.0 + 30615.0, 60, 4},
        {"2100-03-01T00:00:00", 36584 * 86400.0, 60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseIsoLocal(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_DOUBLE_EQ(parsed->SecondsSince2000(), c.secondsSince2000);
        EXPECT_EQ(parsed->dayOfYear, c.dayOfYear);
        EXPECT_EQ(parsed->dayOfWeek, c.dayOfWeek);
        EXPECT_EQ(FormatIsoLocal(*parsed), c.text);
    }
}

TEST(LocalDateTime, RefusesMalformedOrImpossibleIso) {
    // The last two texts hold a sign and a space where a digit belongs, which number parsers such
    // as strtol can let through. Hour 24 and second 60 are refused as well.
    for (const char* text :
         {"", "2024-01-01", "2024-01-01 10:00:00", "2024-01-01T10:00:00Z", "2024-13-01T00:00:00",
          "2023-02-29T00:00:00", "2100-02-29T00:00:00", "2024-04-31T00:00:00",
          "2024-01-01T24:00:00", "2024-01-01T10:60:00", "2024-01-01T10:00:60",
          "2024-0a-01T00:00:00", "+024-01-01T00:00:00", "2024-01-01T1 :00:00"}) {
        EXPECT_FALSE(ParseIsoLocal(text)) << text;
    }
}

TEST(LocalDateTime, LeapYearRules) {
    // Years divisible by 100 are leap years only if 400 divides them too: 2000 is, 1900 and 2100
    // are not.
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
}

TEST(LocalDateTime, CrossesMonthYearAndLeapDayBoundaries) {
    struct Step {
        const char* from;
        double seconds;
        const char* to;
    };
    // The last step crosses no 29 February, so 365 days lead to 2025-03-10 and the 366th to the
    // 11th.
    const Step steps[] = {
        {"2023-12-31T23:59:59", 1, "2024-01-01T00:00:00"},
        {"2024-02-28T23:00:00", 3600, "2024-02-29T00:00:00"},
        {"2024-02-29T23:59:59", 1, "2024-03-01T00:00:00"},
        {"2023-02-28T23:59:59", 1, "2023-03-01T00:00:00"},
        {"2024-01-01T00:00:00", -1, "2023-12-31T23:59:59"},
        {"2024-03-10T12:00:00", 366 * 86400.0, "2025-03-11T12:00:00"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.from);
        const double start = ParseIsoLocal(step.from)->SecondsSince2000();
        EXPECT_EQ(FormatIsoLocal(FromSecondsSince2000(start + step.seconds)), step.to);
    }
}

// Every day of two centuries against the C library's own calendar (UTC, so no zone).
TEST(LocalDateTime, DayArithmeticAgreesWithTheCLibrary) {
    // Days count from 1970-01-01, so the sweep starts with negative numbers.
    for (int64_t day = DaysFromCivil(1950, 1, 1); day < DaysFromCivil(2150, 1, 1); ++day) {
        const time_t at = static_cast<time_t>(day * 86400);
        tm civil{};
        gmtime_r(&at, &civil);
        int64_t year = 0;
        int month = 0, dayOfMonth = 0;
        CivilFromDays(day, year, month, dayOfMonth);
        // The C fields count years from 1900 and months and days of the year from 0, hence the
        // added offsets.
        ASSERT_EQ(year, civil.tm_year + 1900) << day;
        ASSERT_EQ(month, civil.tm_mon + 1) << day;
        ASSERT_EQ(dayOfMonth, civil.tm_mday) << day;
        ASSERT_EQ(DaysFromCivil(year, month, dayOfMonth), day);
        // 10957 days lie between 1970-01-01 and 2000-01-01: 30 times 365 plus 7 leap days.
        const auto time = FromSecondsSince2000(static_cast<double>((day - 10957) * 86400));
        ASSERT_EQ(time.dayOfYear, civil.tm_yday + 1) << day;
        ASSERT_EQ(time.dayOfWeek, civil.tm_wday) << day;
    }
}

TEST(LocalDateTime, KeepsTheFractionAndStaysDefinedForAbsurdInput) {
    const auto time = FromSecondsSince2000(90.25);
    EXPECT_EQ(time.minute, 1);
    EXPECT_EQ(time.second, 30);
    EXPECT_DOUBLE_EQ(time.fraction, 0.25);
    EXPECT_DOUBLE_EQ(time.SecondsSince2000(), 90.25);

    // Converting such a double to an integer is undefined in C++, so the limits must apply before
    // the cast. NaN fails every ordering comparison and needs its own handling.
    EXPECT_EQ(FromSecondsSince2000(1e300).year, 9999);
    EXPECT_EQ(FromSecondsSince2000(-1e300).year, 0);
    EXPECT_EQ(FromSecondsSince2000(std::nan("")).year, 2000);
}

}  // namespace
}  // namespace plat
