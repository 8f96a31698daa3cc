/*
 * Checks the hand-driven clock and the system clock. A ManualClock carries a wall time and a
 * monotonic time: Advance moves both, SetNow only the first. The system clock can't be compared
 * with fixed values, so one reading is checked against itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ManualClock.h"
#include "platform/SystemClock.h"
#include "tests/support/LogCapture.h"

namespace plat {
namespace {

TEST(ManualClock, AdvancesWallAndMonotonicTogetherFrameByFrame) {
    ManualClock clock(*ParseIsoLocal("2024-12-31T23:59:59"));
    for (int frame = 0; frame < 60; ++frame) {
        // Sixtieths are not exact in binary, yet sixty of them must read as a full second and
        // carry into the new year. dayOfYear counts from 1.
        clock.Advance(1.0 / 60.0);
    }
    EXPECT_EQ(FormatIsoLocal(clock.Now()), "2025-01-01T00:00:00");
    EXPECT_EQ(clock.Now().dayOfYear, 1);
    EXPECT_NEAR(clock.MonotonicSeconds(), 1.0, 1e-9);
}

// An hour of frames must still read as an hour, not drift by rounding each frame.
TEST(ManualClock, FrameStepsDoNotDriftOverLongRuns) {
    const double start = ParseIsoLocal("2030-06-15T12:00:00")->SecondsSince2000();
    ManualClock clock(FromSecondsSince2000(start));
    // 216,000 steps, enough for a small error in each to add up past the tolerance.
    for (int frame = 0; frame < 60 * 3600; ++frame) {
        clock.Advance(1.0 / 60.0);
    }
    EXPECT_NEAR(clock.SecondsSince2000() - start, 3600.0, 1e-6);
}

TEST(ManualClock, SetNowMovesOnlyTheWallClock) {
    ManualClock clock(*ParseIsoLocal("2024-06-01T10:00:00"));
    clock.Advance(30);
    // A month back is allowed here, while the 30 monotonic seconds stay.
    clock.SetNow(*ParseIsoLocal("2024-05-01T09:00:00"));
    EXPECT_EQ(FormatIsoLocal(clock.Now()), "2024-05-01T09:00:00");
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 30.0);
    EXPECT_DOUBLE_EQ(clock.SecondsSince2000(),
                     ParseIsoLocal("2024-05-01T09:00:00")->SecondsSince2000());
}

TEST(ManualClock, IgnoresBackwardOrNonFiniteSteps) {
    test_support::LogCapture log;
    ManualClock clock;
    // Each bad step must leave both times at zero. A single NaN added to a running sum would spoil
    // every later reading.
    clock.Advance(-5);
    clock.Advance(std::nan(""));
    clock.Advance(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 0.0);
    EXPECT_DOUBLE_EQ(clock.SecondsSince2000(), 0.0);
    EXPECT_TRUE(log.Contains("ignored a step"));
}

TEST(SystemClock, ReportsConsistentLocalCalendarFields) {
    SystemClock clock;
    const double before = clock.MonotonicSeconds();
    const LocalDateTime now = clock.Now();
    // Converted from the same reading, not from a second call, so time passing can't cause a
    // difference.
    const LocalDateTime rebuilt = FromSecondsSince2000(now.SecondsSince2000());
    EXPECT_EQ(FormatIsoLocal(rebuilt), FormatIsoLocal(now));
    EXPECT_EQ(rebuilt.dayOfYear, now.dayOfYear);
    EXPECT_EQ(rebuilt.dayOfWeek, now.dayOfWeek);
    EXPECT_GE(now.fraction, 0.0);
    EXPECT_LT(now.fraction, 1.0);
    EXPECT_GE(clock.MonotonicSeconds(), before);
}

}  // namespace
}  // namespace plat
