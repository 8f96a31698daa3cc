#include "platform/DataFolder.h"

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
    if (explicitFolder && !explicitFolder->empty()) {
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

}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& explicitFolder, std::string* error,
    const EnvironmentLookup& environment) {
    auto setError = [error](std::string message) {
        if (error) {
            *error = std::move(message);
        }
    };
    const auto folder = ChooseFolder(explicitFolder, environment);
    if (!folder) {
        setError("No data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
        return std::nullopt;
    }
    std::error_code failure;
    std::filesystem::create_directories(*folder, failure);
    if (failure) {
        setError("Could not create the data folder " + folder->string() + ": " + failure.message());
        return std::nullopt;
    }
    return folder;
}

}  // namespace plat
