// The data folder against what a real machine does to it, through the real program: damaged
// and hostile files, special files and symlinks, bad command lines, and a second game
// started on the same folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <regex>

#include "tests/apps/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using test_support::GameProcess;
using test_support::GameRun;
using test_support::ReadWhole;

// The pause makes the game save, and the closing dump prints the state that later runs are
// compared with.
constexpr const char* kPlayScript = "wait 8\npause\nresume\nwait 1\ndump\n";
// The wait after the dump keeps the game running on the loaded data, so a failure that comes later
// still shows in the exit status.
constexpr const char* kCheckScript = "wait 3\ndump\nwait 2\n";
constexpr const char* kNotice = "The saved game could not be read. It was kept in the data folder.";

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a game is started on it.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Needs at least one byte. XOR with 1 changes only the lowest bit of the first byte, so 0x41
// becomes 0x40 and the length stays the same.
std::string FlipFirstBit(std::string bytes) {
    bytes[0] = static_cast<char>(bytes[0] ^ 1);
    return bytes;
}

// The value of `"key":` in the last dump line, as its raw JSON text.
std::string Dumped(const std::string& out, const std::string& key) {
    std::smatch match;
    // The first alternative takes a quoted string with its quotes, the second anything up to a
    // comma or closing brace: "scene":"Gameplay" gives "Gameplay" including the quotes, and
    // "Gold":120, gives 120. The key goes into the pattern unescaped, so it must hold no regex
    // characters.
    const std::regex pattern("\"" + key + "\":(\"[^\"]*\"|[^,}]*)");
    std::string last;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), pattern);
         it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    // Each match overwrites the one before, so the last dump wins; a key that was never printed
    // gives an empty string, which differs from a dumped null.
    return last;
}

std::vector<fs::path> KeptDamaged(const fs::path& folder) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            kept.push_back(entry.path());
    // Directory order is unspecified. Sorting puts the kept backup before the kept record, because
    // "data.dat.b" comes before "data.dat.d", and callers index on that.
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Each test gets its own work_ folder, which holds the scripts and captured output beside data_,
// so the harness adds nothing to the folder under test. The fixture never creates data_ itself:
// the game does so on its first run.
class DataFolderSafetyTest : public testing::Test {
  protected:
    // A folder a game has played in: record, backup, settings and the stand-ins' files.
    void PlayOnce() {
        // ASSERT macros return from the function they stand in, which is why this helper returns
        // void and hands its result over through playedGold_.
        const GameRun run = test_support::RunHeadless(data_, kPlayScript, work_.Path());
        ASSERT_EQ(run.status, 0) << run.err;
        playedGold_ = Dumped(run.out, "Gold");
        ASSERT_TRUE(fs::exists(data_ / "data.dat.bak"));
    }
    // Reuses the script and output files of the previous run in work_; earlier GameRun values stay
    // valid because they hold their own copies of the text.
    GameRun Check() { return test_support::RunHeadless(data_, kCheckScript, work_.Path()); }

    // Must stay declared before data_ and outside_, whose initialisers are built from it.
    test_support::TempFolder work_;
    fs::path data_ = work_ / "data";
    fs::path outside_ = work_ / "outside.txt";
    // Raw JSON text from the dump, compared as text and not as a number.
    std::string playedGold_;
};

// One way to spoil a played folder. recordUnreadable chooses the expectations: both save files set
// aside with a notice, or progress loaded as if nothing had happened.
struct HostileCase {
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    bool recordUnreadable;
};

TEST_F(DataFolderSafetyTest, HostileFilesNeverStopTheStartOrCostTheRecord) {
    const HostileCase cases[] = {
        {"one bit flipped in the record and its backup",
         [](const fs::path& data) {
             // Both files have to be spoiled, since a good backup would be loaded in place of the
             // record and no notice would appear.
             for (const char* name : {"data.dat", "data.dat.bak"})
                 Write(data / name, FlipFirstBit(ReadWhole(data / name)));
         },
         true},
        {"the save key setting changed",
         [](const fs::path& data) {
             std::string settings = ReadWhole(data / "settings.json");
             // Puts the new key in front of the existing members: {"a":1} becomes {"save_xor_key":
             // "Other","a":1}. substr(1) drops the old opening brace, so the file must start with
             // one. The save files keep their bytes but can no longer be read.
             Write(data / "settings.json", "{\"save_xor_key\": \"Other\"," + settings.substr(1));
         },
         true},
        {"wrong types in the notification store",
         [](const fs::path& data) {
             // The text is well-formed JSON, so it gets past the parser and tests how single
             // values of the wrong type are handled.
             Write(data / "notifications.json",
                   R"({"channels":[{"id":"channel_id","name":5,"importance":"high",)"
                   R"("description":null},{"id":7}],"scheduled":[{"id":"x"},3],"displayed":{}})");
         },
         false},
        {"wrong types in the settings",
         [](const fs::path& data) {
             // The record must still load here, so a save key that is a number must not act as a
             // different key, unlike the string in the case above.
             Write(
                 data / "settings.json",
                 R"({"device_id":12,"save_xor_key":5,"ads_simulated_no_fill":"yes","paid_user":[1]})");
         },
         false},
        {"a damaged ad quota file",
         [](const fs::path& data) { Write(data / "ads_data.dat", std::string("\0\xff{[", 4)); },
         false},
        {"a notification store that is not an object",
         [](const fs::path& data) { Write(data / "notifications.json", "[1,2,3]"); }, false},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh folder, damaged files kept in one case would be counted in the next.
        fs::remove_all(data_);
        PlayOnce();
        c.spoil(data_);
        // Read before the check run, because the game moves unreadable files to new names and may
        // write new ones in their place.
        const std::string spoiledRecord = ReadWhole(data_ / "data.dat");
        const std::string spoiledBackup = ReadWhole(data_ / "data.dat.bak");

        const GameRun run = Check();
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Dumped(run.out, "scene"), "\"Gameplay\"");
        const std::vector<fs::path> kept = KeptDamaged(data_);
        if (c.recordUnreadable) {
            EXPECT_EQ(Dumped(run.out, "notice"), std::string("\"") + kNotice + "\"");
            // Stops the test here on a wrong count, because the lines below index both entries.
            ASSERT_EQ(kept.size(), 2u);
            EXPECT_EQ(ReadWhole(kept[0]), spoiledBackup);  // "data.dat.bak.damaged-…"
            EXPECT_EQ(ReadWhole(kept[1]), spoiledRecord);  // "data.dat.damaged-…"
            EXPECT_NE(run.err.find("was kept as " + kept[1].string()), std::string::npos);
        } else {
            EXPECT_EQ(Dumped(run.out, "notice"), "null");
            EXPECT_TRUE(kept.empty());
            // Equal gold shows that the played progress was loaded; a new game could also reach
            // the Gameplay scene without a notice.
            EXPECT_EQ(Dumped(run.out, "Gold"), playedGold_);
        }
    }
}

TEST_F(DataFolderSafetyTest, TemporaryFilesOfInterruptedWritesGoAtStart) {
    PlayOnce();
    // The first two names have a leading dot and a suffix after ".tmp."; the third contains
    // ".tmp." but lacks the dot, so it shows that the cleanup does not match too widely.
    for (const char* name : {".data.dat.tmp.Ab12Cd", ".settings.json.tmp.zz99zz", "notes.tmp.txt"})
        Write(data_ / name, "left over");
    ASSERT_EQ(Check().status, 0);
    EXPECT_FALSE(fs::exists(data_ / ".data.dat.tmp.Ab12Cd"));
    EXPECT_FALSE(fs::exists(data_ / ".settings.json.tmp.zz99zz"));
    EXPECT_TRUE(fs::exists(data_ / "notes.tmp.txt"));  // not a name of ours
}

// Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never reaches
// an end, so a plain open-and-read would hang or fill memory. Each of the four names is tried with
// both kinds.
TEST_F(DataFolderSafetyTest, SpecialFilesNeitherHangNorCrashNorCostTheRecord) {
    enum class Kind { Fifo, LinkToDevZero };
    for (const char* name : {"data.dat", "settings.json", "notifications.json", "ads_data.dat"}) {
        for (Kind kind : {Kind::Fifo, Kind::LinkToDevZero}) {
            SCOPED_TRACE(std::string(name) + (kind == Kind::Fifo ? " as a FIFO" : " -> /dev/zero"));
            fs::remove_all(data_);
            PlayOnce();
            // The name has to be free first, since mkfifo and create_symlink both fail on an
            // existing one.
            fs::remove(data_ / name);
            if (kind == Kind::Fifo)
                ASSERT_EQ(mkfifo((data_ / name).c_str(), 0600), 0);
            else
                fs::create_symlink("/dev/zero", data_ / name);

            const GameRun run = Check();
            // Checked before the status because a killed run also reports -1, which alone would
            // not tell a hang from a crash.
            ASSERT_FALSE(run.hung);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Dumped(run.out, "scene"), "\"Gameplay\"");
            // The record itself loads from the backup; nothing else holds progress.
            EXPECT_EQ(Dumped(run.out, "Gold"), playedGold_);
            // symlink_status looks at the entry itself. With a following call, a link left in
            // place would be judged by its target.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data_ / name)) ||
                        !fs::exists(fs::symlink_status(data_ / name)));
        }
    }
}

TEST_F(DataFolderSafetyTest, WritesNeverFollowASymlinkOutOfTheFolder) {
    struct LinkCase {
        const char* name;
        // Empty for cases that need no preparation; calling an empty std::function throws, hence
        // the test before the call.
        std::function<void(const fs::path& data)> prepare;
    };
    const LinkCase cases[] = {
        {"settings.json.bad", [](const fs::path& data) { Write(data / "settings.json", "{oops"); }},
        {"sproutwar.log", nullptr},
        {"analytics.jsonl", nullptr},
        {"data.dat", nullptr},
        {"data.dat.bak", nullptr},
        {"notifications.json", nullptr},
        {"ads_data.dat", nullptr},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_);
        PlayOnce();
        // Taken while data.dat is still a regular file. In the data.dat case the link then leads
        // to a loadable record, so the game may read through it but must not save through it.
        const std::string precious = ReadWhole(data_ / "data.dat");  // even a good record
        Write(outside_, precious);
        if (c.prepare) c.prepare(data_);
        // Returns false without an error when the name does not exist, so a case may list a file
        // that the play did not leave behind.
        fs::remove(data_ / c.name);
        fs::create_symlink(outside_, data_ / c.name);

        const GameRun run =
            test_support::RunHeadless(data_, "wait 3\ntap button:BtnShop\nwait 20\n", work_.Path());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadWhole(outside_), precious);
        EXPECT_EQ(fs::file_size(outside_), precious.size());
    }
}

// Runs without PlayOnce, so folder and log are both created by the run that is checked.
TEST_F(DataFolderSafetyTest, NewFolderAndLogAreOwnerOnly) {
    ASSERT_EQ(Check().status, 0);
    struct stat folder {
    }, log{};
    ASSERT_EQ(stat(data_.c_str(), &folder), 0);
    ASSERT_EQ(stat((data_ / "sproutwar.log").c_str(), &log), 0);
    // st_mode also carries the file type, so the mask is needed: a folder with mode 040700 gives
    // 0700.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(log.st_mode & 0777, 0600u);
}

TEST_F(DataFolderSafetyTest, BadCommandLinesAndScriptsFailClearlyAndWriteNothingOutside) {
    // Serves as HOME for the runs below, so anything written to a default place under it shows up
    // as a non-empty folder.
    const fs::path home = work_ / "home";
    fs::create_directories(home);
    fs::create_directories(work_ / "a-folder");
    // An empty script marks a mistake on the command line itself; otherwise the arguments are good
    // and the script fed through standard input holds the mistake.
    struct BadCase {
        const char* name;
        std::vector<std::string> args;
        std::string script;
        const char* error;
    };
    const std::string dir = data_.string();
    const BadCase cases[] = {
        {"empty data folder", {"--headless", "--data-dir", ""}, "", "--data-dir needs a value"},
        {"empty script name",
         {"--headless", "--data-dir", dir, "--script", ""},
         "",
         "--script needs a value"},
        {"script is a folder",
         {"--headless", "--data-dir", dir, "--script", (work_ / "a-folder").string()},
         "",
         "is a folder"},
        {"script is missing",
         {"--headless", "--data-dir", dir, "--script", (work_ / "none").string()},
         "",
         "cannot open script"},
        {"endless wait", {"--headless", "--data-dir", dir}, "wait 1e300\n", "wait needs seconds"},
        {"frames beyond any count",
         {"--headless", "--data-dir", dir},
         "frames 1e19\n",
         "frames needs a whole number"},
        {"a fraction of a frame",
         {"--headless", "--data-dir", dir},
         "frames 2.5\n",
         "frames needs a whole number"},
        {"endless drag",
         {"--headless", "--data-dir", dir},
         "drag slot:0 slot:1 1e300\n",
         "drag duration"},
        {"clock thrown past any date",
         {"--headless", "--data-dir", dir},
         "clock +1e300\n",
         "clock needs"},
        {"a line longer than 64 KiB",
         {"--headless", "--data-dir", dir},
         "wait 1\n" + std::string(70000, 'x') + "\n",
         "longer than 65536 bytes"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_);
        const fs::path scriptFile = work_ / "script.txt";
        Write(scriptFile, c.script);
        // The empty XDG_DATA_HOME removes the variable from the child's environment, so a value
        // set on the test machine cannot lead the game elsewhere.
        GameProcess process(c.args, scriptFile, work_.Path(),
                            {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}});
        const GameRun run = process.Wait(std::chrono::seconds(30));
        // A killed run has status -1, which would satisfy the non-zero check below, so a hang
        // needs a check of its own.
        EXPECT_FALSE(run.hung);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(home));
        // Mistakes on the command line are found before the data folder is made.
        if (c.script.empty()) {
            EXPECT_FALSE(fs::exists(data_));
        }
    }
    // Opening a folder read-only succeeds and only reading from it fails, so the program does
    // start and has to notice the problem itself.
    GameProcess fromFolder({"--headless", "--data-dir", dir}, work_ / "a-folder", work_.Path());
    const GameRun run = fromFolder.Wait(std::chrono::seconds(30));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("standard input is a folder"), std::string::npos) << run.err;
}

// Every name in the folder with its bytes, to see that a run touched nothing.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // lstat describes a symlink itself and not its target. The modification time, down to
        // nanoseconds, reveals a file rewritten with the same bytes.
        struct stat info {};
        lstat(entry.path().c_str(), &info);
        files[entry.path().filename().string()] = std::to_string(info.st_mtim.tv_sec) + "." +
                                                  std::to_string(info.st_mtim.tv_nsec) + ":" +
                                                  ReadWhole(entry.path());
    }
    return files;
}

TEST_F(DataFolderSafetyTest, SecondGameOnTheSameFolderSaysItIsRunningAndTouchesNothing) {
    PlayOnce();
    // The first game reads its script from a FIFO kept open, so it runs until told to quit.
    // A reader is opened here first, so that neither open waits for the other side.
    const fs::path fifo = work_ / "first.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // O_NONBLOCK lets this open return with no writer present; the write-side open that follows
    // then finds a reader and returns at once.
    const int holdOpen = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Close-on-exec matters here: if the game inherited this end, it would count as a writer of
    // its own input and never see the end of the script.
    const int feed = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(feed, 0);
    // A separate output folder, because the second game's run truncates stdout.txt and stderr.txt
    // in work_ while the first is still writing.
    fs::create_directories(work_ / "first");
    GameProcess first({"--headless", "--data-dir", data_.string()}, fifo, work_ / "first");
    // Held until the game has been spawned, since writing to a FIFO that has no reader raises
    // SIGPIPE.
    close(holdOpen);
    // A pause waits for the save writer, so the first game is idle once it has dumped.
    const std::string start = "wait 3\npause\ndump\n";
    ASSERT_EQ(write(feed, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls the output file in real time. The loop also ends at the deadline, so the assertion
    // after it decides whether the dump really came.
    while (first.OutputSoFar().find("\"scene\"") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(first.OutputSoFar().find("\"scene\""), std::string::npos);

    // Taken only once the first game is idle; otherwise its own writes would look like the second
    // game's.
    const auto before = Snapshot(data_);
    const GameRun second = Check();
    // The exact code separates a deliberate refusal from a crash, which GameProcess reports as -1.
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_EQ(Snapshot(data_), before);

    // Closing the last write end gives the first game end of input, which lets it finish. It has
    // to come before Wait, which would otherwise kill the game after 30 seconds.
    close(feed);
    const GameRun firstRun = first.Wait(std::chrono::seconds(30));
    EXPECT_EQ(firstRun.status, 0) << firstRun.err;
    EXPECT_EQ(Check().status, 0);  // the folder is free again
}

// Saves are written on a thread of their own; a kill at any moment of that work must leave a
// record that loads: the last save that completed, or the one before it as the backup.
TEST_F(DataFolderSafetyTest, KilledDuringSavesTheLastCompletedSaveAlwaysLoads) {
    // Leaves a complete record and backup, so even a kill before the first new save has something
    // to load.
    PlayOnce();
    // Loaded within the first 0.3 s; then every pause saves and syncs, about 0.1 s a cycle
    // on this kind of disk, so the kills below land in the middle of that work.
    std::string script = "wait 8\n";
    for (int i = 0; i < 200; ++i) script += "pause\nresume\nframes 1\n";
    // Not named script.txt, because every Check rewrites that file in work_.
    const fs::path scriptFile = work_ / "saves.txt";
    Write(scriptFile, script);
    constexpr int kKills = 16;
    int killedRunning = 0;
    // The folder is not reset between rounds, so each game starts from what the previous kill and
    // check left.
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        fs::create_directories(work_ / "killed");
        GameProcess game({"--headless", "--data-dir", data_.string()}, scriptFile,
                         work_ / "killed");
        // Delays run from 260 ms to 260 + 41 * 15 = 875 ms. Steps of 41 ms against a cycle of
        // about 100 ms make the kills land at different points of a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(260 + 41 * i));
        if (game.Kill()) ++killedRunning;

        const GameRun check = Check();
        ASSERT_EQ(check.status, 0) << check.err;
        EXPECT_TRUE(KeptDamaged(data_).empty());
        EXPECT_EQ(Dumped(check.out, "notice"), "null");
        EXPECT_EQ(check.err.find("Save file data.dat"), std::string::npos) << check.err;
    }
    // At least 9 of the 16 games must still have been running; a game that had already ended
    // proves nothing about interrupted saves.
    EXPECT_GT(killedRunning, kKills / 2) << "most kills must land while the game saves";
}

}  // namespace
