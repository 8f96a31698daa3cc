/*
 * Checks where lines passed to eng::Log and its warning and error variants end up while a DebugLog
 * exists: in its file, on standard error, or both. Each test keeps the DebugLog in an inner scope,
 * so it is gone before the results are read.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/DebugLog.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

// The final newline adds no empty entry: "a\nb\n" gives two lines, while a blank line in the
// middle is kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(DebugLog, AppendsPlainLinesWithTheirLevel) {
    test_support::TempFolder folder;
    const auto file = folder / kLogFileName;
    ASSERT_TRUE(WriteFileAtomic(file, "from last run\n"));
    {
        DebugLog log(file);
        eng::Log("started");
        eng::LogWarning("odd value");
        eng::LogError("broken file");
    }
    // The logger has been destroyed, so this line must not show up in the file.
    eng::Log("after the log is gone");
    EXPECT_EQ(Lines(*ReadFileBytes(file)),
              (std::vector<std::string>{"from last run", "started", "warning: odd value",
                                        "error: broken file"}));
}

TEST(DebugLog, RotatesALargeFileOnceAtStart) {
    test_support::TempFolder folder;
    const auto file = folder / kLogFileName;
    const std::string old(2048, 'o');
    ASSERT_TRUE(WriteFileAtomic(file, old));
    {
        // The old file's 2048 bytes exceed the 1024 limit, so it moves to the ".1" name and
        // logging starts in an empty file.
        DebugLog log(file, 1024);
        eng::Log("fresh");
    }
    EXPECT_EQ(ReadFileBytes(file.string() + ".1"), old);
    EXPECT_EQ(ReadFileBytes(file), "fresh\n");
}

TEST(DebugLog, KeepsLinesWholeWhenThreadsLogTogether) {
    test_support::TempFolder folder;
    const auto file = folder / kLogFileName;
    ::testing::internal::CaptureStderr();
    {
        DebugLog log(file);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 200; ++i) {
                    eng::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    // Four threads times 200 lines gives 800, and standard error must carry them as well as the
    // file.
    EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr()).size(), 800u);
    const auto lines = Lines(*ReadFileBytes(file));
    ASSERT_EQ(lines.size(), 800u);
    for (const auto& line : lines) {
        // A line that starts anywhere else shows that text from two threads was mixed.
        ASSERT_EQ(line.rfind("thread ", 0), 0u) << line;
    }
}

TEST(DebugLog, FallsBackToStandardErrorWhenTheFileCannotBeOpened) {
    test_support::TempFolder folder;
    ::testing::internal::CaptureStderr();
    {
        // The parent folder does not exist, so opening fails. Capture began earlier because the
        // constructor itself reports the failure.
        DebugLog log(folder / "missing" / kLogFileName);
        eng::Log("still shown");
    }
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Cannot open the log file"), std::string::npos);
    EXPECT_NE(shown.find("still shown"), std::string::npos);
}

}  // namespace
}  // namespace plat
