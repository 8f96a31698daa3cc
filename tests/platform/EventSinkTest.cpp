/*
 * Checks that events are appended to a file as one JSON object per line, and that a failed append
 * is logged and reported by the return value.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/EventSink.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

TEST(EventSink, AppendsOneOrderedJsonObjectPerLine) {
    test_support::TempFolder folder;
    const auto file = folder / kAnalyticsFileName;
    EventSink sink(file);
    // ordered_json keeps insertion order, whereas plain nlohmann::json would sort "at" first.
    nlohmann::ordered_json first = {{"event", "stage_win"}, {"stage", 3}, {"at", 12.5}};
    // The byte 0xff is not valid UTF-8, which makes dump() throw by default, and a raw newline
    // would split the record in two.
    nlohmann::ordered_json second = {{"zeta", "bad \xff text"}, {"alpha", "multi\nline"}};
    ASSERT_TRUE(sink.Append(first));
    ASSERT_TRUE(sink.Append(second));

    std::istringstream lines(*ReadFileBytes(file));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, R"({"event":"stage_win","stage":3,"at":12.5})");
    ASSERT_TRUE(std::getline(lines, line));
    const auto parsed = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(parsed.begin().key(), "zeta");
    EXPECT_EQ(parsed["alpha"], "multi\nline");
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(EventSink, LogsAndDropsWhenTheFileCannotBeWritten) {
    test_support::TempFolder folder;
    test_support::LogCapture log;
    EventSink sink(folder / "missing" / kAttributionFileName);
    EXPECT_FALSE(sink.Append({{"event", "install"}}));
    EXPECT_TRUE(log.Contains("could not append"));
}

}  // namespace
}  // namespace plat
