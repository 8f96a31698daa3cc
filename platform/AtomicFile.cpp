/*
 * Replaces files in one step by writing a temporary file beside the target and renaming it into
 * place. The order matters: the data is synced before the rename, and the folder after it. A
 * failure before or at the rename removes the temporary file and reports the reason. An
 * interrupted process can still leave one behind, which RemoveStaleTemporaries finds by the name
 * pattern built in WriteFileAtomic.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "platform/DataFile.h"

namespace plat {

namespace {

std::string Describe(std::string_view what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errorNumber);
}

// Returns false in every case so that callers can report and leave in one statement; a null
// `error` drops the message.
bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

// One write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
// other 6. A signal that interrupts the call leads to a retry. On false, errno still holds the
// cause for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new content is already in place when this runs.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // Only a warning, because the target already has its new content and the write must not be
        // reported as failed.
        eng::LogWarning(Describe("Could not sync folder", folder, errno));
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

// The temporary file: written, synced and closed, or removed again with the reason.
bool WriteTemporary(int fd, const std::filesystem::path& temporary, std::string_view bytes,
                    std::string* error) {
    std::string failure;
    if (!WriteAll(fd, bytes)) {
        failure = Describe("Could not write", temporary, errno);
    } else if (::fsync(fd) != 0) {
        failure = Describe("Could not sync", temporary, errno);
    }
    // The descriptor is closed whatever happened before, but a close error is recorded only if
    // nothing failed earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && failure.empty()) {
        failure = Describe("Could not close", temporary, errno);
    }
    if (failure.empty()) {
        return true;
    }
    ::unlink(temporary.c_str());
    return Fail(error, failure);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string hidden = ".";
    // For "save.dat" this gives ".save.dat.tmp.XXXXXX". IsTemporaryName checks for the same shape,
    // so the two must change together. The file has to share the target's folder, since a rename
    // cannot cross file systems.
    hidden.append(path.filename().string()).append(".tmp.XXXXXX");
    std::string pattern = (folder / hidden).string();
    // mkostemp writes the chosen characters over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return Fail(error, Describe("Could not create a temporary file in", folder, errno));
    }
    const std::filesystem::path temporary(name.data());
    if (!WriteTemporary(fd, temporary, bytes, error)) {
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Fail(error, Describe("Could not replace", path, renameError));
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    DataFileRead read = ReadRegularFile(path);
    if (read.status != DataFileStatus::Read) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool IsTemporaryName(const std::string& name) {
    // "." + target + ".tmp." + six characters from mkostemp
    constexpr std::string_view kMarker = ".tmp.";
    constexpr size_t kRandomLength = 6;
    // The shortest match has 13 characters, such as ".a.tmp.Ab12Cd". This test also keeps the
    // subtraction below from wrapping around on short names.
    if (name.size() < 1 + 1 + kMarker.size() + kRandomLength || name.front() != '.') {
        return false;
    }
    const size_t marker = name.size() - kRandomLength - kMarker.size();
    if (name.compare(marker, kMarker.size(), kMarker) != 0) {
        return false;
    }
    // The unsigned char parameter matters: isalnum is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    return std::all_of(name.end() - kRandomLength, name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code failure;
    // If the folder cannot be opened, `failure` is set and the loop has nothing to visit, so the
    // warning below is logged and 0 is returned.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // is_regular_file follows links, so symlinks need their own test to be left alone.
        if (!IsTemporaryName(name) || !entry.is_regular_file(typeError) || entry.is_symlink()) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) {
            eng::Log("Removed a temporary file left by an interrupted write: " +
                     entry.path().string());
            ++removed;
        }
    }
    if (failure) {
        eng::LogWarning(Describe("Could not list", folder, failure.value()));
    }
    return removed;
}

}  // namespace plat
