#include "platform/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace plat {

namespace {

constexpr const char* kFolderName = "sproutwar";

// Relative or empty values do not count, as the XDG base-directory rules ask.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvironmentLookup& environment,
                                                      const char* name) {
    const char* value = environment(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::filesystem::path> ChooseFolder(
    const std::optional<std::filesystem::path>& explicitFolder,
    const EnvironmentLookup& environment) {
    if (explicitFolder) {
        std::error_code ignored;
        const auto absolute = std::filesystem::absolute(*explicitFolder, ignored);
        return absolute.empty() ? *explicitFolder : absolute;
    }
    if (auto dataHome = AbsoluteVariable(environment, "XDG_DATA_HOME")) {
        return *dataHome / kFolderName;
    }
    if (auto home = AbsoluteVariable(environment, "HOME")) {
        return *home / ".local" / "share" / kFolderName;
    }
    return std::nullopt;
}

// The parents are made as usual; the data folder itself is the owner's alone (0700), since
// it holds the player's record and device id. An existing folder keeps its mode.
bool CreateOwnerOnlyFolder(const std::filesystem::path& folder, std::string& failure) {
    std::error_code error;
    if (folder.has_parent_path()) {
        std::filesystem::create_directories(folder.parent_path(), error);
    }
    if (!error && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        failure = error.message();
        return false;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        failure = std::generic_category().message(ENOTDIR);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& explicitFolder, std::string* error,
    const EnvironmentLookup& environment) {
    auto setError = [error](std::string message) {
        if (error) {
            *error = std::move(message);
        }
    };
    // An empty name given on purpose is a mistake, not a request for the default folder.
    if (explicitFolder && explicitFolder->empty()) {
        setError("The data folder name is empty");
        return std::nullopt;
    }
    const auto folder = ChooseFolder(explicitFolder, environment);
    if (!folder) {
        setError("No data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
        return std::nullopt;
    }
    std::string failure;
    if (!CreateOwnerOnlyFolder(*folder, failure)) {
        setError("Could not create the data folder " + folder->string() + ": " + failure);
        return std::nullopt;
    }
    return folder;
}

}  // namespace plat
