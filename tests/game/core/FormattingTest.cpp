/*
 * Checks the helpers that turn numbers, durations and dates into display text or into each other.
 * Each test feeds fixed inputs to stateless calls, mostly from a table of input and expected
 * result, so the tests can run in any order. The rows sit where behaviour changes: unit
 * boundaries, negative input, the int limits and values that are not finite. Expected texts are
 * compared character by character, blanks included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/config/Constants.h"
#include "game/core/GameDataDateTime.h"
#include "game/core/ToolHelper.h"
#include "game/core/Utils.h"

using namespace sproutwar;

namespace {

struct DoubleCase {
    double number;
    const char* text;
};

TEST(FormatDouble, ShortFormsAtUnitsAndBoundaries) {
    // Below 1000 the fraction is cut off, so 999.9 gives 999, and -0.5 gives 0 without a sign.
    // From 1000 on the number is scaled and rounded to two decimals, and ".00" is dropped only in
    // front of a blank: 1e6 gives "1 M" but 1.2e6 keeps "1.20 M". Past the last suffix, from
    // 1e171, the text is empty, as it is for infinity and NaN.
    const DoubleCase cases[] = {
        {0.5, "0"},
        {-0.5, "0"},
        {-42.7, "-42"},
        {999.9, "999"},
        {999, "999"},
        {1000, "1 K"},
        {1250, "1.25 K"},
        {999994, "999.99 K"},
        {999999, "1000 K"},  // rounds up within the unit, no carry to " M"
        {1e6, "1 M"},
        {1.2e6, "1.20 M"},
        {2500000, "2.50 M"},
        {1e9, "1 B"},
        {1e12, "1 T"},
        {3.5e15, "3.50 a"},
        {1e81, "1 w"},
        {1e84, "1.00x"},  // no blank before "x", so the ".00" stays
        {1e87, "1 y"},
        {1e93, "1 aa"},
        {1e168, "1 az"},
        {9.99e170, "999 az"},
        {1e171, ""},
        {std::numeric_limits<double>::infinity(), ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(ToolHelper::FormatDouble(c.number), c.text) << c.number;
}

TEST(FormatDouble, SuffixTableHasEveryPowerOfAThousand) {
    // The index is the power of a thousand: 1e81 is 1000 to the 27th, hence " w" at index 27.
    EXPECT_EQ(ToolHelper::TextFormat[0], " ");
    EXPECT_EQ(ToolHelper::TextFormat[5], " a");
    EXPECT_EQ(ToolHelper::TextFormat[27], " w");
    EXPECT_EQ(ToolHelper::TextFormat[28], "x");
    EXPECT_EQ(ToolHelper::TextFormat[31], " aa");
    EXPECT_EQ(ToolHelper::TextFormat[56], " az");
    // The letter follows a blank, so it is at position 1. The loop ends at 27 because the entry at
    // 28 has no blank.
    for (int i = 6; i <= 27; ++i)
        EXPECT_EQ(ToolHelper::TextFormat[i][1], ToolHelper::TextFormat[i - 1][1] + 1) << i;
    for (int i = 32; i <= 56; ++i)
        EXPECT_EQ(ToolHelper::TextFormat[i][2], ToolHelper::TextFormat[i - 1][2] + 1) << i;
}

struct TimerCase {
    int seconds;
    const char* text;
};

TEST(ConvertTimer, ClockTexts) {
    // Hours appear only when they are not zero, and whole days are dropped: 90061 is one day plus
    // 3661 seconds and reads 01:01:01. Negative input reads as zero.
    const TimerCase cases[] = {
        {0, "00:00"},       {59, "00:59"},       {65, "01:05"},       {3599, "59:59"},
        {3600, "01:00:00"}, {3725, "01:02:05"},  {36000, "10:00:00"}, {86399, "23:59:59"},
        {86400, "00:00"},   {90061, "01:01:01"}, {-1, "00:00"},       {-3, "00:00"},
    };
    for (const TimerCase& c : cases)
        EXPECT_EQ(Constants::ConvertTimer(c.seconds), c.text) << c.seconds;
}

TEST(CountdownText, TwoLargestUnitsWithoutLeadingZeros) {
    // The text starts at the largest unit that is not zero and keeps zeros after it. With days
    // present the seconds are left out: 93784 is 1d 2h 3m and 4 seconds.
    const TimerCase cases[] = {
        {93784, "1d 2h 3m"}, {86400, "1d 0h 0m"}, {3725, "1h 2m 5s"}, {3600, "1h 0m 0s"},
        {61, "1m 1s"},       {59, "59s"},         {0, "0s"},          {-5, "0s"},
    };
    for (const TimerCase& c : cases)
        EXPECT_EQ(ToolHelper::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(FormatNum, GroupsThousandsWithCommas) {
    // The lowest int is the delicate row, because its magnitude 2147483648 does not fit in an int
    // and cannot be found by negating it.
    const struct {
        int num;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {std::numeric_limits<int>::max(), "2,147,483,647"},
        {std::numeric_limits<int>::min(), "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(Constants::FormatNum(c.num), c.text) << c.num;
}

TEST(ConvertToUnixTime, SecondsSince2000OnTheWallClock) {
    const struct {
        DateTime time;
        double seconds;
    } cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 0.0},          {{2000, 1, 2, 0, 0, 0}, 86400.0},
        {{2000, 3, 1, 0, 0, 0}, 60 * 86400.0},  // 2000 is a leap year
        {{1999, 12, 31, 23, 59, 59}, -1.0},    {{2024, 7, 15, 13, 45, 30}, 774366330.0},
    };
    // Both classes must agree in both directions. Whole seconds of this size are exact in a
    // double, so plain equality is enough.
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::ConvertToUnixTime(c.time), c.seconds);
        EXPECT_EQ(Utils::ConvertToUnixTime(c.time), c.seconds);
        EXPECT_EQ(Constants::ConvertFromUnixTime(c.seconds), c.time);
        EXPECT_EQ(Utils::ConvertFromUnixTime(c.seconds), c.time);
    }
}

TEST(ConvertFromUnixTime, DropsTheFractionTowardsTheEarlierSecond) {
    EXPECT_EQ(Constants::ConvertFromUnixTime(86400.75), (DateTime{2000, 1, 2, 0, 0, 0}));
    // Rounding goes down, not towards zero, which would have given midnight of 2000-01-01. The
    // extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(Constants::ConvertFromUnixTime(-0.25), (DateTime{1999, 12, 31, 23, 59, 59}));
}

TEST(ToInt, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(Constants::ToInt(2.9), 2);
    EXPECT_EQ(Constants::ToInt(-2.9), -2);
    // A plain cast of a double outside the int range, or of NaN, is undefined behaviour, so these
    // rows need explicit handling in ToInt.
    EXPECT_EQ(Constants::ToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(Constants::ToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(Constants::ToInt(std::nan("")), 0);
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold.
    EXPECT_EQ(Constants::ToFloat(16777217), 16777216.0f);  // the nearest float
}

}  // namespace
