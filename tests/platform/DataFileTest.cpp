/*
 * Exercises reading, appending, clearing temporaries and locking in a data folder, using real
 * files, links and fifos. GoogleTest builds a new fixture for each test, so leftovers of one test
 * cannot reach the next. Each test sets up its folder, makes the calls under test, and checks the
 * returned status or error as well as what is left on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/DataFolderLock.h"
#include "tests/support/TempFolder.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
};

TEST_F(DataFileTest, ReadsOnlyRegularFilesWithinTheLimitAndNeverThroughALink) {
    ASSERT_TRUE(WriteFileAtomic(folder_ / "plain", "content"));
    ASSERT_TRUE(WriteFileAtomic(folder_ / "large", std::string(2048, 'x')));
    fs::create_symlink(folder_ / "plain", folder_ / "link");
    // /dev/zero has no end, so a reader that followed this link and read to the end would not come
    // back.
    fs::create_symlink("/dev/zero", folder_ / "zero");
    // Opening a fifo for reading normally blocks until a writer appears, so a plain open would
    // hang the test instead of failing it.
    ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder");
    struct Case {
        const char* name;
        DataFileStatus status;
    };
    const Case cases[] = {
        {"plain", DataFileStatus::Read},      {"absent", DataFileStatus::Missing},
        {"link", DataFileStatus::NotRegular}, {"zero", DataFileStatus::NotRegular},
        {"fifo", DataFileStatus::NotRegular}, {"folder", DataFileStatus::NotRegular},
        {"large", DataFileStatus::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileRead read = ReadDataFile(folder_ / c.name, 1024);
        EXPECT_EQ(read.status, c.status) << read.error;
        // A refused read must hand back no bytes: the 2048-byte file may not yield its first 1024.
        EXPECT_EQ(read.bytes, c.status == DataFileStatus::Read ? "content" : "");
    }
    // Files outside the data folder may be links; the other checks still hold.
    EXPECT_EQ(ReadRegularFile(folder_ / "link").bytes, "content");
    EXPECT_EQ(ReadRegularFile(folder_ / "zero").status, DataFileStatus::NotRegular);
}

TEST_F(DataFileTest, AppendRefusesLinksAndSpecialFilesAndCreatesOwnerOnly) {
    // The link's target does not exist. An open that followed the link and created files would
    // make "elsewhere", which is checked after the loop.
    fs::create_symlink(folder_ / "elsewhere", folder_ / "link");
    ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    for (const char* name : {"link", "fifo"}) {
        std::string error;
        EXPECT_EQ(OpenForAppend(folder_ / name, error), -1) << name;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere"));
    std::string error;
    const int fd = OpenForAppend(folder_ / "events", error);
    ASSERT_GE(fd, 0) << error;
    ::close(fd);
    // The whole permission set is compared, so one extra group or other bit fails the test.
    EXPECT_EQ(fs::status(folder_ / "events").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataFileTest, OnlyOurOwnTemporaryNamesAreRemoved) {
    const char* ours[] = {".data.dat.tmp.Ab12Cd", ".settings.json.tmp.000000"};
    // Each name misses the pattern in its own way: no leading dot, four characters after ".tmp.",
    // an underscore among the six, no file name before ".tmp.", and an unrelated name.
    const char* others[] = {"data.dat.tmp.Ab12Cd", ".data.dat.tmp.Ab12", ".data.dat.tmp.Ab_2Cd",
                            ".tmp.Ab12Cd", "notes.txt"};
    for (const char* name : ours) ASSERT_TRUE(WriteFileAtomic(folder_ / name, "x"));
    for (const char* name : others) ASSERT_TRUE(WriteFileAtomic(folder_ / name, "x"));
    EXPECT_EQ(RemoveStaleTemporaries(folder_.Path()), 2);
    for (const char* name : ours) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
}

TEST_F(DataFileTest, FolderLockIsExclusiveUntilReleased) {
    std::unique_ptr<DataFolderLock> first, second;
    std::string error;
    ASSERT_EQ(DataFolderLock::Acquire(folder_.Path(), first, error),
              DataFolderLock::Outcome::Locked);
    // Both attempts come from one process, so a lock owned per process, as with fcntl F_SETLK,
    // would wrongly let the second one in.
    EXPECT_EQ(DataFolderLock::Acquire(folder_.Path(), second, error),
              DataFolderLock::Outcome::HeldByAnother);
    EXPECT_NE(error.find("already running"), std::string::npos);
    EXPECT_FALSE(second);
    // Destroying the lock object is what releases the folder.
    first.reset();
    EXPECT_EQ(DataFolderLock::Acquire(folder_.Path(), second, error),
              DataFolderLock::Outcome::Locked);
}

}  // namespace
}  // namespace plat
