#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/AtomicFile.h"
#include "platform/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

class SettingsTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    std::filesystem::path file_ = folder_ / kSettingsFileName;
};

TEST_F(SettingsTest, ValuesSurviveAReloadAsOneJsonObject) {
    {
        Settings settings(file_);
        EXPECT_TRUE(settings.SetString("remote_config_url", "https://example.test/config"));
        EXPECT_TRUE(settings.SetInt("DefaultFirebase", 1));
        EXPECT_TRUE(settings.SetInt("big", std::numeric_limits<int64_t>::min()));
        EXPECT_TRUE(settings.SetDouble("volume", 0.75));
        EXPECT_TRUE(settings.SetString("gone", "soon"));
        EXPECT_TRUE(settings.Remove("gone"));
    }
    Settings reloaded(file_);
    EXPECT_EQ(reloaded.GetString("remote_config_url"), "https://example.test/config");
    EXPECT_EQ(reloaded.GetInt("DefaultFirebase"), 1);
    EXPECT_EQ(reloaded.GetInt("big"), std::numeric_limits<int64_t>::min());
    EXPECT_DOUBLE_EQ(reloaded.GetDouble("volume"), 0.75);
    EXPECT_DOUBLE_EQ(reloaded.GetDouble("DefaultFirebase"), 1.0);
    EXPECT_FALSE(reloaded.Has("gone"));
    EXPECT_EQ(reloaded.GetString("absent", "fallback"), "fallback");

    const auto document = nlohmann::json::parse(*ReadFileBytes(file_));
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document.size(), 4u);
}

TEST_F(SettingsTest, DamagedFileIsKeptUntilTheFirstChangeThenSavedAsBad) {
    const char* damaged[] = {"{\"a\": 1", "not json at all", "[1, 2, 3]",
                             "\"text\"",  "{\"n\": 1e400}",  ""};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(WriteFileAtomic(file_, content));
        test_support::LogCapture log;
        Settings settings(file_);
        EXPECT_TRUE(log.Contains("Settings:"));
        EXPECT_FALSE(settings.Has("a"));
        EXPECT_EQ(ReadFileBytes(file_), content);

        EXPECT_TRUE(settings.SetInt("fresh", 7));
        EXPECT_EQ(ReadFileBytes(file_.string() + ".bad"), content);
        EXPECT_EQ(Settings(file_).GetInt("fresh"), 7);
    }
}

TEST_F(SettingsTest, UnreadableFileIsNeverOverwrittenWithoutACopy) {
    std::filesystem::create_directory(file_);
    test_support::LogCapture log;
    Settings settings(file_);
    EXPECT_TRUE(log.Contains("cannot read"));
    EXPECT_FALSE(settings.SetString("key", "value"));
    EXPECT_TRUE(std::filesystem::is_directory(file_));
    EXPECT_EQ(settings.GetString("key"), "value");
}

TEST_F(SettingsTest, IgnoresValuesOfOtherTypesPerKey) {
    ASSERT_TRUE(WriteFileAtomic(
        file_, R"({"flag": true, "list": [1], "nested": {"a": 1}, "none": null, "kept": "yes"})"));
    test_support::LogCapture log;
    Settings settings(file_);
    for (const char* key : {"flag", "list", "nested", "none"}) {
        EXPECT_FALSE(settings.Has(key)) << key;
    }
    EXPECT_EQ(settings.GetString("kept"), "yes");
    EXPECT_TRUE(log.Contains("ignored \"nested\""));
}

TEST_F(SettingsTest, ReadsNumbersOnlyWhenTheyFit) {
    ASSERT_TRUE(WriteFileAtomic(file_, R"({
        "max": 9223372036854775807, "tooBig": 18446744073709551615, "half": 2.5,
        "whole": 3.0, "huge": 1e300, "text": "12"})"));
    test_support::LogCapture log;
    Settings settings(file_);
    struct Case {
        const char* key;
        int64_t expected;
    };
    const Case cases[] = {{"max", std::numeric_limits<int64_t>::max()},
                          {"tooBig", -1},
                          {"half", -1},
                          {"whole", 3},
                          {"huge", -1},
                          {"text", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(settings.GetInt(c.key, -1), c.expected) << c.key;
    }
    EXPECT_DOUBLE_EQ(settings.GetDouble("text", -1.0), -1.0);
    EXPECT_EQ(settings.GetString("max", "fallback"), "fallback");
    EXPECT_TRUE(log.Contains("\"tooBig\" is not a whole number"));
}

TEST_F(SettingsTest, RefusesValuesJsonCannotHoldAndSurvivesBadText) {
    Settings settings(file_);
    EXPECT_FALSE(settings.SetDouble("nan", std::nan("")));
    EXPECT_FALSE(settings.SetDouble("inf", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(settings.Has("nan"));
    EXPECT_TRUE(settings.SetString("name", "bad \xff byte"));
    EXPECT_TRUE(Settings(file_).Has("name"));
}

TEST_F(SettingsTest, FailedWriteKeepsTheValueInMemoryAndSaveRetries) {
    test_support::TempFolder other;
    const auto lostFolder = other / "later";
    std::filesystem::create_directory(lostFolder);
    Settings settings(lostFolder / kSettingsFileName);
    std::filesystem::remove(lostFolder);
    test_support::LogCapture log;
    EXPECT_FALSE(settings.SetInt("coins", 5));
    EXPECT_EQ(settings.GetInt("coins"), 5);
    EXPECT_TRUE(log.Contains("Could not create a temporary file"));
    std::filesystem::create_directory(lostFolder);
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(Settings(lostFolder / kSettingsFileName).GetInt("coins"), 5);
}

}  // namespace
}  // namespace plat
