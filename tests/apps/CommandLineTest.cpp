/*
 * Feeds argument lists, without the program name, to ParseCommandLine and checks both outcomes: a
 * filled result whose fields can be read, or an empty one with the reason left in the error
 * string.
 */
#include <gtest/gtest.h>

#include "apps/sproutwar/CommandLine.h"

namespace {

TEST(CommandLineTest, HeadlessOptionsAreRead) {
    std::string error;
    auto line = ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--now",
                                  "2026-01-02T03:04:05", "--seed", "42", "--script", "run.txt"},
                                 &error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(line->now, "2026-01-02T03:04:05");
    EXPECT_EQ(line->seed, 42u);
    EXPECT_EQ(line->script, "run.txt");
}

TEST(CommandLineTest, HeadlessWithoutScriptReadsStandardInput) {
    auto line = ParseCommandLine({"--headless"}, nullptr);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->script, "-");
}

TEST(CommandLineTest, MistakesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // "12x" starts with digits, so a parser that stopped at the x and accepted 12 would fail here.
    const Case cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--data-dir"}, "needs a value"},
        {{"--headless", "--seed", "12x"}, "whole number"},
        {{"--script", "a.txt"}, "needs --headless"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, &error));
        // Matches only a fragment of the reason, so the wording around it can change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
