/*
 * Checks how a game record goes to disk and comes back: XOR-transformed JSON in a data file, with
 * an older save beside it as backup. Most tests put chosen bytes in a temporary folder, call Load,
 * and compare the record, its source and the state reported for each file. Load prefers a whole
 * data file, then a whole backup, then a data file with some bad fields, then such a backup.
 * Several tests then Save, because what Load found decides what may be overwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameDataJson.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveFileCodec.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

namespace fs = std::filesystem;

// A fresh data folder per test, with its files written and read byte for byte.
class SaveFileTest : public testing::Test {
  protected:
    // Binary mode keeps newline bytes unchanged on every platform. The stream is a temporary,
    // closed when the statement ends, before anything reads the file.
    void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A path that cannot be opened gives an empty string, so a match with non-empty bytes also
    // proves the file exists.
    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static GameData Record(double gold) {
        GameData record;
        record.Gold = gold;
        record.GridPlant[3] = 17;
        return record;
    }
    static std::string Encoded(const std::string& json) {
        return XorTransform(json, kDefaultSaveKey);
    }

    // GoogleTest builds a new fixture for each test, but loops inside one test share this folder
    // and must reset its files.
    test_support::TempFolder folder_;
};

// Applying the key twice gives the text back, since (c ^ k) ^ k is c. All 128 ASCII codes are
// tried, and an empty key leaves the text unchanged.
TEST(SaveFileCodec, XorIsItsOwnInverse) {
    std::string text;
    for (int c = 0; c < 128; ++c) text.push_back(static_cast<char>(c));
    const std::string once = XorTransform(text, kDefaultSaveKey);
    EXPECT_NE(once, text);
    EXPECT_EQ(XorTransform(once, kDefaultSaveKey), text);
    EXPECT_EQ(XorTransform("BrondaLuxB", kDefaultSaveKey), std::string(10, '\0'));
    EXPECT_EQ(XorTransform("{}", ""), "{}");
}

TEST(SaveFileCodec, OnlyNonEmptyAsciiKeysAreUsed) {
    EXPECT_EQ(UsableSaveKey("Other"), "Other");
    EXPECT_EQ(UsableSaveKey(""), kDefaultSaveKey);
    EXPECT_EQ(UsableSaveKey("Cl\xC3\xA9"), kDefaultSaveKey);
}

// The key is the first nine characters of the record's own JSON, so the file begins with nine zero
// bytes. Reading it as a C string would lose the whole record.
TEST_F(SaveFileTest, ZeroBytesInTheFileStillLoad) {
    const GameData record = Record(55);
    const std::string key = ToJsonText(record).substr(0, 9);
    SaveFile file(folder_.Path(), key);
    ASSERT_TRUE(file.Save(record));
    const std::string bytes = Read(file.DataPath());
    ASSERT_EQ(bytes.substr(0, 9), std::string(9, '\0'));

    const SaveLoadResult loaded = file.Load();
    EXPECT_EQ(loaded.source, SaveSource::DataFile);
    EXPECT_EQ(loaded.record, record);
}

TEST_F(SaveFileTest, FileHoldsTheTransformedJsonAndThePreviousSaveIsTheBackup) {
    SaveFile file(folder_.Path(), kDefaultSaveKey);
    ASSERT_TRUE(file.Save(Record(1)));
    EXPECT_FALSE(fs::exists(file.BackupPath()));
    ASSERT_TRUE(file.Save(Record(2)));

    EXPECT_EQ(XorTransform(Read(file.DataPath()), kDefaultSaveKey), ToJsonText(Record(2)));
    EXPECT_EQ(Read(file.BackupPath()), EncodeSaveFile(Record(1), kDefaultSaveKey));
    const SaveLoadResult loaded = file.Load();
    EXPECT_EQ(loaded.source, SaveSource::DataFile);
    EXPECT_EQ(loaded.record, Record(2));
    EXPECT_TRUE(loaded.errors.empty());
}

TEST_F(SaveFileTest, NoFilesMeansNoRecordWithoutErrors) {
    const SaveLoadResult loaded = SaveFile(folder_.Path(), kDefaultSaveKey).Load();
    EXPECT_EQ(loaded.source, SaveSource::NoRecord);
    EXPECT_EQ(loaded.dataFile, RecordFileState::Missing);
    EXPECT_EQ(loaded.backupFile, RecordFileState::Missing);
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_EQ(loaded.record, GameData{});
}

struct BadFile {
    const char* name;
    std::string bytes;
    RecordFileState state;
};

// Damaged means no JSON object could be read; Partial means an object was read but some fields
// were refused. Plain JSON counts as damaged because decoding scrambles it. The 100,000 nested
// brackets could overflow the stack of a parser that recurses without a limit.
std::vector<BadFile> BadFiles() {
    const std::string good = EncodeSaveFile(GameData{}, kDefaultSaveKey);
    auto encoded = [](const std::string& json) { return XorTransform(json, kDefaultSaveKey); };
    std::string hugeArray = "{\"GridPlant\":[0";
    for (int i = 1; i < 1'000'000; ++i) hugeArray += ",0";
    hugeArray += "]}";
    return {
        {"empty", "", RecordFileState::Damaged},
        {"truncated", good.substr(0, good.size() / 2), RecordFileState::Damaged},
        {"plain JSON, not transformed", ToJsonText(GameData{}), RecordFileState::Damaged},
        {"invalid UTF-8", "\xC3\x28\xFF\xFE", RecordFileState::Damaged},
        {"not an object", encoded("[1,2,3]"), RecordFileState::Damaged},
        {"deep nesting", encoded(std::string(100'000, '[') + std::string(100'000, ']')),
         RecordFileState::Damaged},
        {"wrong types", encoded(R"({"Gold":"lots","GridPlant":{}})"), RecordFileState::Partial},
        {"huge array", encoded(hugeArray), RecordFileState::Partial},
    };
}

// A whole backup wins even over a partial data file. The Save that follows must not move the bad
// file over that backup. Each round rewrites both files and uses a new SaveFile, so no case
// affects the next.
TEST_F(SaveFileTest, DamagedFileFallsBackToTheBackupWhichLaterSavesKeep) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.name);
        SaveFile file(folder_.Path(), kDefaultSaveKey);
        const std::string backup = EncodeSaveFile(Record(9), kDefaultSaveKey);
        Write(file.DataPath(), bad.bytes);
        Write(file.BackupPath(), backup);

        const SaveLoadResult loaded = file.Load();
        EXPECT_EQ(loaded.source, SaveSource::Backup);
        EXPECT_EQ(loaded.dataFile, bad.state);
        EXPECT_EQ(loaded.record, Record(9));
        EXPECT_FALSE(loaded.errors.empty());

        ASSERT_TRUE(file.Save(Record(10)));
        EXPECT_EQ(Read(file.BackupPath()), backup);
        EXPECT_EQ(file.Load().record, Record(10));
    }
}

// Both states end in a default record, because the partial cases hold only refused fields, which
// keep their defaults. Only the source shows that the partial file was used.
TEST_F(SaveFileTest, WithoutBackupOnlyAnObjectWithSomeBadFieldsIsUsed) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.name);
        SaveFile file(folder_.Path(), kDefaultSaveKey);
        fs::remove(file.BackupPath());
        Write(file.DataPath(), bad.bytes);

        const SaveLoadResult loaded = file.Load();
        EXPECT_EQ(loaded.dataFile, bad.state);
        EXPECT_EQ(loaded.backupFile, RecordFileState::Missing);
        EXPECT_FALSE(loaded.errors.empty());
        EXPECT_EQ(loaded.source, bad.state == RecordFileState::Partial ? SaveSource::DataFile
                                                                       : SaveSource::NoRecord);
        EXPECT_EQ(loaded.record, GameData{});
    }
}

// Each file has a good Gold and a bad Gem, hence two errors. The data file wins with 12; once it
// is damaged, the partial backup gives 3.
TEST_F(SaveFileTest, PartialFileIsUsedOnlyWhenTheBackupIsNotGood) {
    SaveFile file(folder_.Path(), kDefaultSaveKey);
    Write(file.DataPath(), Encoded(R"({"Gold":12,"Gem":"x"})"));
    Write(file.BackupPath(), Encoded(R"({"Gold":3,"Gem":[]})"));
    SaveLoadResult loaded = file.Load();
    EXPECT_EQ(loaded.source, SaveSource::DataFile);
    EXPECT_EQ(loaded.record.Gold, 12);
    EXPECT_EQ(loaded.errors.size(), 2u);

    Write(file.DataPath(), "damaged");
    loaded = file.Load();
    EXPECT_EQ(loaded.source, SaveSource::Backup);
    EXPECT_EQ(loaded.record.Gold, 3);
}

// After two damaged files, the first record saved becomes the backup and stays there: three saves
// leave Record(1) in the backup and Record(3) in the data file.
TEST_F(SaveFileTest, StartWithoutUsableRecordNeverPushesAGoodBackupOut) {
    SaveFile file(folder_.Path(), kDefaultSaveKey);
    Write(file.DataPath(), "damaged");
    Write(file.BackupPath(), "damaged too");
    const SaveLoadResult loaded = file.Load();
    ASSERT_EQ(loaded.source, SaveSource::NoRecord);
    EXPECT_EQ(loaded.errors.size(), 2u);

    ASSERT_TRUE(file.Save(Record(1)));
    ASSERT_TRUE(file.Save(Record(2)));
    ASSERT_TRUE(file.Save(Record(3)));
    EXPECT_EQ(Read(file.BackupPath()), EncodeSaveFile(Record(1), kDefaultSaveKey));
    EXPECT_EQ(file.Load().record, Record(3));
}

// Load renames files it cannot read, using the time passed in, so later saves cannot overwrite the
// damaged bytes.
TEST_F(SaveFileTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    SaveFile file(folder_.Path(), kDefaultSaveKey);
    const std::string damaged = "damaged", damagedBackup = "damaged too";
    Write(file.DataPath(), damaged);
    Write(file.BackupPath(), damagedBackup);
    // Single-digit parts check the zero padding: 9:05:07 becomes 090507 in the name.
    plat::LocalDateTime now;
    now.year = 2026, now.month = 12, now.day = 20, now.hour = 9, now.minute = 5, now.second = 7;

    const SaveLoadResult loaded = file.Load(now);
    ASSERT_EQ(loaded.source, SaveSource::NoRecord);
    const fs::path keptData = folder_ / "data.dat.damaged-20261220-090507";
    const fs::path keptBackup = folder_ / "data.dat.bak.damaged-20261220-090507";
    EXPECT_EQ(loaded.keptDamaged, (std::vector<fs::path>{keptData, keptBackup}));
    ASSERT_TRUE(file.Save(Record(1)));
    ASSERT_TRUE(file.Save(Record(2)));
    EXPECT_EQ(Read(keptData), damaged);
    EXPECT_EQ(Read(keptBackup), damagedBackup);

    // A later damaged file at the same second gets a name of its own.
    Write(file.DataPath(), "damaged again");
    Write(file.BackupPath(), "and again");
    EXPECT_EQ(file.Load(now).keptDamaged.front(), folder_ / "data.dat.damaged-20261220-090507-2");
    EXPECT_EQ(Read(keptData), damaged);
}

// Load without a time uses 2000-01-01 00:00:00 in the name. That name and its suffixes -2 to -100
// are taken, so the file cannot move, and Save must refuse or it would destroy the only copy.
TEST_F(SaveFileTest, AnUnreadableFileThatCannotMoveBlocksEverySave) {
    SaveFile file(folder_.Path(), kDefaultSaveKey);
    Write(file.DataPath(), "damaged");
    const std::string base = (folder_ / "data.dat.damaged-20000101-000000").string();
    Write(base, "taken");
    for (int n = 2; n <= 100; ++n) Write(base + "-" + std::to_string(n), "taken");

    const SaveLoadResult loaded = file.Load();
    EXPECT_TRUE(loaded.keptDamaged.empty());
    std::string error;
    EXPECT_FALSE(file.Save(Record(1), &error));
    EXPECT_NE(error.find("kept in place"), std::string::npos) << error;
    EXPECT_EQ(Read(file.DataPath()), "damaged");
}

TEST_F(SaveFileTest, WriteFailureIsReportedAndLeavesNoFile) {
    SaveFile file(folder_ / "missing-folder", kDefaultSaveKey);
    std::string error;
    EXPECT_FALSE(file.Save(Record(1), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(file.DataPath()));
}

}  // namespace
