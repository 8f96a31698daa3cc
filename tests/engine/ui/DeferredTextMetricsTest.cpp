/*
 * Checks text metrics that are loaded by a callback when first needed. The tests hand in a loader
 * that counts its calls and either succeeds or fails, then measure several times. A fixed size
 * tells the loaded metrics from the estimate, and the count shows that loading is tried once in
 * both cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/DeferredTextMetrics.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::DeferredTextMetrics;
using eng::EstimatedTextMetrics;
using eng::TextMetrics;
using eng::Vec2;

// Every text the same size, so a delegated measure is told apart from the estimate.
struct FixedMetrics : TextMetrics {
    Vec2 Measure(const std::string&, float, bool, float) const override { return {7.0f, 3.0f}; }
};

// A loader that counts its calls and gives the fixed measure, or fails with a reason.
DeferredTextMetrics::Loader CountingLoader(int& calls, bool succeeds) {
    // The counter is held by reference, so it must outlive the metrics that keep this loader.
    return [&calls, succeeds](std::string* error) -> std::unique_ptr<TextMetrics> {
        ++calls;
        if (succeeds) return std::make_unique<FixedMetrics>();
        *error = "no fonts here";
        return nullptr;
    };
}

TEST(DeferredTextMetricsTest, LoadsOnTheFirstMeasureOnlyAndThenDelegates) {
    int calls = 0;
    DeferredTextMetrics metrics(CountingLoader(calls, true));
    // Building the object must not load anything yet.
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 3; ++i) {
        const Vec2 size = metrics.Measure("Wave 12", 24.0f, i % 2 == 0, 0.0f);
        EXPECT_FLOAT_EQ(size.x, 7.0f);
        EXPECT_FLOAT_EQ(size.y, 3.0f);
    }
    EXPECT_EQ(calls, 1);
}

TEST(DeferredTextMetricsTest, FailedLoadFallsBackToTheEstimateAndLogsOnce) {
    test_support::LogCapture log;
    int calls = 0;
    DeferredTextMetrics metrics(CountingLoader(calls, false));
    // The texts cover plain letters, letters beyond ASCII and a line break, so the fallback must
    // pass the text and the other arguments on unchanged.
    for (const char* text : {"Wave 12", "Đợt 12", "a\nb c"}) {
        const Vec2 size = metrics.Measure(text, 24.0f, true, 40.0f);
        const Vec2 estimate = EstimatedTextMetrics().Measure(text, 24.0f, true, 40.0f);
        EXPECT_FLOAT_EQ(size.x, estimate.x) << text;
        EXPECT_FLOAT_EQ(size.y, estimate.y) << text;
    }
    EXPECT_EQ(calls, 1);
    // Three measures give one line, which carries the reason that the loader wrote to error.
    EXPECT_EQ(log.Count("Labels fit by estimated text sizes: no fonts here"), 1);
}

}  // namespace
