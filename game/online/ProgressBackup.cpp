/*
 * Stores one encoded copy of a game record in the data folder and gives it back once. Keep writes
 * the copy, Exists looks only for the file, and Take reads, decodes and then deletes it. Keep and
 * Take both use DataManager's KEY, so the key must be the same at both moments.
 */
#include "game/online/ProgressBackup.h"

#include <system_error>

#include "engine/Log.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFileCodec.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"

namespace sproutwar {

namespace progress_backup {

namespace {

std::filesystem::path BackupPath() {
    return GameContext::Get().dataFolder / kFileName;
}

}  // namespace

bool Keep(const GameData& record) {
    std::string error;
    if (plat::WriteFileAtomic(BackupPath(), EncodeSaveFile(record, DataManager::Instance()->KEY),
                              &error))
        return true;
    eng::LogError("Could not keep the progress before the cloud copy: " + error);
    return false;
}

bool Exists() {
    std::error_code error;
    return std::filesystem::is_regular_file(BackupPath(), error);
}

std::optional<GameData> Take() {
    const plat::DataFileRead read = plat::ReadDataFile(BackupPath());
    if (read.status != plat::DataFileStatus::Read) {
        // A missing file only means there is no backup, so it is not logged as an error.
        if (read.status != plat::DataFileStatus::Missing)
            eng::LogError("Could not read the progress before the cloud copy: " + read.error);
        return std::nullopt;
    }
    DecodedSaveFile decoded = DecodeSaveFile(read.bytes, DataManager::Instance()->KEY);
    if (decoded.status != SaveFileStatus::Good) {
        eng::LogError("The progress before the cloud copy is damaged and was kept: " +
                      decoded.error);
        return std::nullopt;
    }
    // Reached only after a good decode. The error-code overload does not throw, so the record is
    // still returned when the delete fails.
    std::error_code error;
    std::filesystem::remove(BackupPath(), error);
    return std::move(decoded.record);
}

}  // namespace progress_backup

}  // namespace sproutwar
