/*
 * Loads the player record from the main save file or its backup, and saves so that the previous
 * good file stays on disk. A load reads the files first, picks a record, then moves aside what
 * could not be read; where a move fails, a flag makes later saves leave that file alone. A save
 * turns a fully good main file into the backup before replacing it. The flags and the bytes of the
 * last write are shared between calls without a lock, so a load must end before a save begins.
 */
#include "game/core/SaveFile.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"

namespace sproutwar {

namespace {

bool IsUsable(RecordFileState state) {
    return state == RecordFileState::Good || state == RecordFileState::Partial;
}

// Damaged leaves the switch for the final return, so a status outside the enum also counts as
// damaged.
RecordFileState StateOf(SaveFileStatus status) {
    switch (status) {
        case SaveFileStatus::Good:
            return RecordFileState::Good;
        case SaveFileStatus::Partial:
            return RecordFileState::Partial;
        case SaveFileStatus::Damaged:
            break;
    }
    return RecordFileState::Damaged;
}

// A missing or good file adds no line. An unreadable or damaged one adds a single error, a partial
// one a warning for each unusable field.
void Report(const char* fileName, RecordFileState state, const DecodedSaveFile& decoded,
            std::vector<std::string>& errors) {
    const std::string prefix = std::string("Save file ") + fileName + ": ";
    if (state == RecordFileState::Unreadable || state == RecordFileState::Damaged) {
        errors.push_back(prefix + decoded.error);
        eng::LogError(errors.back());
    } else if (state == RecordFileState::Partial) {
        for (const std::string& problem : decoded.problems) {
            errors.push_back(prefix + problem + " (default kept)");
            eng::LogWarning(errors.back());
        }
    }
}

std::string StampOf(const plat::LocalDateTime& now) {
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, static_cast<int>(now.second));
    return text;
}

// Renames `path` to "<path>.damaged-<stamp>", with "-2", "-3", … when that name is taken,
// so an earlier kept file is never replaced. A rename moves the name only, whatever it is.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               const plat::LocalDateTime& now,
                                               std::string& failure) {
    constexpr int kMaxAttempts = 100;
    const std::string base = path.string() + ".damaged-" + StampOf(now);
    // Attempt 1 tries the bare stamp and attempts 2 to 100 add "-2" to "-100". Taken names are
    // skipped up front because a rename can replace an existing file. A failed rename ends the
    // search at once, since only a taken name is a reason to try the next.
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::filesystem::path kept = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (plat::NameExists(kept)) continue;
        std::error_code error;
        std::filesystem::rename(path, kept, error);
        if (!error) return kept;
        failure = error.message();
        return std::nullopt;
    }
    failure = "every name for the kept copy is taken";
    return std::nullopt;
}

}  // namespace

// The key is checked here, so key_ can differ from the `key` passed in. Whoever encodes for
// SaveEncoded must take it from Key().
SaveFile::SaveFile(const std::filesystem::path& folder, std::string_view key)
    : dataPath_(folder / kFileName),
      backupPath_(folder / kBackupFileName),
      key_(UsableSaveKey(key)) {}

SaveFile::Inspection SaveFile::Inspect(const std::filesystem::path& path) const {
    Inspection inspection;
    plat::DataFileRead read = plat::ReadDataFile(path);
    // A fresh Inspection already has the state Missing, with no bytes and no error.
    if (read.status == plat::DataFileStatus::Missing) return inspection;
    if (read.status != plat::DataFileStatus::Read) {
        inspection.state = RecordFileState::Unreadable;
        inspection.decoded.error = "the file could not be read (" + read.error + ")";
        return inspection;
    }
    inspection.bytes = std::move(read.bytes);
    inspection.decoded = DecodeSaveFile(inspection.bytes, key_);
    inspection.state = StateOf(inspection.decoded.status);
    return inspection;
}

// Files are moved only after LoadRecord has finished reading them. When the main file is good the
// backup is not inspected: its state stays Missing in the result and it is not moved.
SaveLoadResult SaveFile::Load(const plat::LocalDateTime& now) {
    SaveLoadResult result = LoadRecord();
    MoveAsideIfDamaged(dataPath_, result.dataFile, now, result);
    MoveAsideIfDamaged(backupPath_, result.backupFile, now, result);
    return result;
}

SaveLoadResult SaveFile::LoadRecord() {
    SaveLoadResult result;
    // Each load decides these flags anew; the ones from an earlier load no longer apply.
    guardGoodBackup_ = false;
    keepDataFile_ = false;
    keepBackupFile_ = false;
    Inspection data = Inspect(dataPath_);
    result.dataFile = data.state;
    Report(kFileName, data.state, data.decoded, result.errors);
    if (data.state == RecordFileState::Good) {
        result.source = SaveSource::DataFile;
        result.record = std::move(data.decoded.record);
        return result;
    }
    Inspection backup = Inspect(backupPath_);
    result.backupFile = backup.state;
    Report(kBackupFileName, backup.state, backup.decoded, result.errors);
    // A fully good backup beats a main file with unusable fields: it is one save older,
    // while a field kept at its default can be all the player's gold or plants.
    if (backup.state == RecordFileState::Good ||
        (IsUsable(backup.state) && !IsUsable(data.state))) {
        eng::LogWarning(std::string("Loaded the player record from ") + kBackupFileName);
        result.source = SaveSource::Backup;
        result.record = std::move(backup.decoded.record);
    } else if (IsUsable(data.state)) {
        result.source = SaveSource::DataFile;
        result.record = std::move(data.decoded.record);
    } else {
        // Any file found but not usable sets the guard. With both files missing, as on a first
        // run, there is nothing to protect and it stays off.
        guardGoodBackup_ =
            data.state != RecordFileState::Missing || backup.state != RecordFileState::Missing;
    }
    return result;
}

void SaveFile::MoveAsideIfDamaged(const std::filesystem::path& path, RecordFileState state,
                                  const plat::LocalDateTime& now, SaveLoadResult& result) {
    // A partial file stays in place, since its readable fields may be the record just loaded.
    if (state != RecordFileState::Damaged && state != RecordFileState::Unreadable) return;
    std::string failure;
    std::optional<std::filesystem::path> kept = MoveAside(path, now, failure);
    if (kept) {
        eng::LogWarning("The unreadable save file " + path.string() + " was kept as " +
                        kept->string());
        result.keptDamaged.push_back(std::move(*kept));
        return;
    }
    eng::LogError("Could not move the unreadable save file " + path.string() + " aside (" +
                  failure + "); it is left as it is and not overwritten");
    (path == dataPath_ ? keepDataFile_ : keepBackupFile_) = true;
}

void SaveFile::KeepAsBackup(const Inspection& current) {
    if (keepBackupFile_) return;
    // The backup is inspected again at each guarded save: a fully good one stays, while a missing
    // or unusable one may be replaced.
    if (guardGoodBackup_ && Inspect(backupPath_).state == RecordFileState::Good) return;
    // The good file already sits on disk: a second name for it, swapped in atomically, keeps
    // it without writing its bytes again. Where links are not possible, a copy is written.
    std::filesystem::path link = backupPath_;
    link += ".link";
    std::error_code ignored;
    // Creating a hard link fails if its name exists, so a link left by an interrupted save has to
    // go first.
    std::filesystem::remove(link, ignored);
    std::error_code linkError;
    std::filesystem::create_hard_link(dataPath_, link, linkError);
    if (!linkError) {
        std::filesystem::rename(link, backupPath_, linkError);
        if (!linkError) return;
        std::filesystem::remove(link, ignored);
    }
    std::string failure;
    // Failing to keep a backup is only logged; the save itself still goes ahead.
    if (!plat::WriteFileAtomic(backupPath_, current.bytes, &failure)) {
        eng::LogWarning("Could not keep the previous save file as the backup: " + failure);
    }
}

SaveFile::Inspection SaveFile::InspectCurrent() const {
    // A file this run wrote itself is known to be good; only its bytes are compared.
    if (!lastWritten_.empty()) {
        // The bytes on disk are compared with the last write, which spares a decode on each save.
        // The returned `decoded` stays empty here, so callers may rely on the state and bytes
        // only. A file changed by something else fails the comparison and gets the full
        // inspection.
        std::optional<std::string> bytes = plat::ReadFileBytes(dataPath_);
        if (bytes && *bytes == lastWritten_) {
            Inspection inspection;
            inspection.state = RecordFileState::Good;
            inspection.bytes = std::move(*bytes);
            return inspection;
        }
    }
    return Inspect(dataPath_);
}

bool SaveFile::Save(const GameData& record, std::string* error) {
    return SaveEncoded(EncodeSaveFile(record, key_), error);
}

bool SaveFile::SaveEncoded(std::string encoded, std::string* error) {
    // The file that could not be moved aside may be the only trace of the player's progress, so
    // each save fails until a later load clears the flag.
    if (keepDataFile_) {
        const std::string failure = "the unreadable " + dataPath_.string() + " is kept in place";
        eng::LogError("Could not save the player record: " + failure);
        if (error != nullptr) *error = failure;
        return false;
    }
    // This has to come before the write, which replaces the main file. A partial, damaged or
    // missing main file is not kept, so the backup remains the older one.
    const Inspection current = InspectCurrent();
    if (current.state == RecordFileState::Good) KeepAsBackup(current);
    std::string failure;
    if (!plat::WriteFileAtomic(dataPath_, encoded, &failure)) {
        eng::LogError("Could not save the player record: " + failure);
        if (error != nullptr) *error = failure;
        // With the remembered bytes gone, the next save inspects the file on disk in full.
        lastWritten_.clear();
        return false;
    }
    lastWritten_ = std::move(encoded);
    return true;
}

}  // namespace sproutwar
