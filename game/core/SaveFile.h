#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/SaveFileCodec.h"
#include "platform/LocalDateTime.h"

namespace sproutwar {

// Where a load found the player record.
enum class SaveSource {
    DataFile,  // "data.dat"
    Backup,    // "data.dat.bak", because "data.dat" was missing or damaged
    NoRecord,  // neither held a record: the caller tries the old settings store, then defaults
};

enum class RecordFileState { Missing, Unreadable, Damaged, Partial, Good };

struct SaveLoadResult {
    SaveSource source = SaveSource::NoRecord;
    GameData record;
    RecordFileState dataFile = RecordFileState::Missing;
    RecordFileState backupFile = RecordFileState::Missing;
    // One line per failure or unusable field met on the way, already logged.
    std::vector<std::string> errors;
    // Record files that could not be read, moved aside under these names (logged).
    std::vector<std::filesystem::path> keptDamaged;
};

// The save file "data.dat" in the data folder, with "data.dat.bak" holding the previous good
// file. Every write replaces the file atomically, so a crash or a full disk during a save
// leaves the old file in place; and a file that is damaged anyway (by the disk, by hand)
// still leaves the backup to load from. A file that cannot be read at all is never
// overwritten: the load moves it aside as "<name>.damaged-<date-time>" for recovery by hand.
// Loads and saves may run on any thread, one at a time.
class SaveFile {
  public:
    static constexpr const char* kFileName = "data.dat";
    static constexpr const char* kBackupFileName = "data.dat.bak";

    SaveFile(const std::filesystem::path& folder, std::string_view key);

    // Loads "data.dat", else the backup. A file with unusable fields is used only when
    // neither file is fully good; its unusable fields keep their defaults. Damaged or
    // unreadable files are moved aside, named after `now`.
    SaveLoadResult Load(const plat::LocalDateTime& now = {});

    // Keeps the current "data.dat" as the backup when it is fully good, then writes the
    // record. False (with the reason logged and in `error`) when "data.dat" was not replaced.
    bool Save(const GameData& record, std::string* error = nullptr);
    // The same for a record already encoded (EncodeSaveFile with Key()), so the encoding can
    // happen on the main loop and the writing on another thread.
    bool SaveEncoded(std::string encoded, std::string* error = nullptr);
    const std::string& Key() const { return key_; }

    const std::filesystem::path& DataPath() const { return dataPath_; }
    const std::filesystem::path& BackupPath() const { return backupPath_; }

  private:
    struct Inspection {
        RecordFileState state = RecordFileState::Missing;
        std::string bytes;
        DecodedSaveFile decoded;
    };

    SaveLoadResult LoadRecord();
    Inspection Inspect(const std::filesystem::path& path) const;
    Inspection InspectCurrent() const;
    void KeepAsBackup(const Inspection& current);
    void MoveAsideIfDamaged(const std::filesystem::path& path, RecordFileState state,
                            const plat::LocalDateTime& now, SaveLoadResult& result);

    std::filesystem::path dataPath_;
    std::filesystem::path backupPath_;
    std::string key_;
    // Set when this run found record files but none it could use: the game then runs on
    // first-run defaults, which must not push a good backup out.
    bool guardGoodBackup_ = false;
    // Set when a damaged file could not be moved aside: it stays where it is and this run
    // writes no record over it.
    bool keepDataFile_ = false;
    bool keepBackupFile_ = false;
    // The bytes of the last successful save of this run.
    std::string lastWritten_;
};

}  // namespace sproutwar
