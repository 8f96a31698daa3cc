/*
 * Checks that a file write either replaces the whole content or leaves the old content in place,
 * and that reading tells an empty file from an unreadable one. Each test works in its own
 * temporary folder and counts the entries there, since a leftover temporary file would raise the
 * count.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    size_t EntriesInFolder() const {
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(folder_.Path())) {
            ++count;
        }
        return count;
    }

    test_support::TempFolder folder_;
    // Built from folder_, which therefore has to be declared first.
    std::filesystem::path target_ = folder_ / "data.dat";
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeContent) {
    ASSERT_TRUE(WriteFileAtomic(target_, "first version, rather long"));
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 6 + 1 + 5 = 12 bytes.
    ASSERT_TRUE(WriteFileAtomic(target_, std::string("second\0bytes", 12)));
    EXPECT_EQ(ReadFileBytes(target_), std::string("second\0bytes", 12));
    ASSERT_TRUE(WriteFileAtomic(target_, ""));
    // An empty file reads as an empty string, which is not the same as the missing value given for
    // a failed read.
    EXPECT_EQ(ReadFileBytes(target_), "");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, FailureReportsWhyAndLeavesNoTemporaryFile) {
    const std::filesystem::path aFile = folder_ / "plain-file";
    ASSERT_TRUE(WriteFileAtomic(aFile, "x"));
    std::filesystem::create_directory(folder_ / "a-folder");
    const std::filesystem::path targets[] = {
        aFile / "data.dat",                // the parent is a regular file
        folder_ / "missing" / "data.dat",  // the parent does not exist
        folder_ / "a-folder",              // the target itself is a folder
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        std::string error;
        EXPECT_FALSE(WriteFileAtomic(target, "new content", &error));
        EXPECT_NE(error.find(target.parent_path().string()), std::string::npos) << error;
    }
    // Only plain-file and a-folder, both made by the test itself.
    EXPECT_EQ(EntriesInFolder(), 2u);
    EXPECT_EQ(ReadFileBytes(aFile), "x");
}

// The file-size limit makes write() itself fail part-way, as a full disk would.
TEST_F(AtomicFileTest, FailedWriteKeepsTheOldContent) {
    ASSERT_TRUE(WriteFileAtomic(target_, "old record"));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when the limit is passed. Ignored, it lets write()
    // return an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards. 1024 bytes is less
    // than the 8192 to be written.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);

    std::string error;
    const bool written = WriteFileAtomic(target_, std::string(8192, 'n'), &error);

    // The limit and the handler apply to the whole process, so they are put back before any check
    // can fail.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Could not write"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(target_), "old record");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, ReadGivesNothingForMissingOrUnreadablePaths) {
    EXPECT_FALSE(ReadFileBytes(folder_ / "absent"));
    EXPECT_FALSE(ReadFileBytes(folder_.Path()));
}

}  // namespace
}  // namespace plat
