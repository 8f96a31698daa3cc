#pragma once

#include <filesystem>
#include <optional>

#include "game/core/GameData.h"

namespace sproutwar {

// The local record as it was before the player took the cloud copy, kept in the data folder
// ("data.dat.before-cloud", encoded like the save file) so that choice can be undone once.
// It survives restarts; restoring it, or keeping a new one, removes the old.
namespace progress_backup {

inline constexpr const char* kFileName = "data.dat.before-cloud";

// False (logged) when the backup could not be written: the caller must not go on.
bool Keep(const GameData& record);
bool Exists();
// The kept record, and the backup is gone; nothing (logged) when there is none or it cannot
// be read, in which case the file stays for recovery by hand.
std::optional<GameData> Take();

}  // namespace progress_backup

}  // namespace sproutwar
