#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace plat {

namespace {

std::string Describe(std::string_view what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errorNumber);
}

bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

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
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string hidden = ".";
    hidden.append(path.filename().string()).append(".tmp.XXXXXX");
    std::string pattern = (folder / hidden).string();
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
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Fail(error, Describe("Could not replace", path, renameError));
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ::close(fd);
            return count == 0 ? std::optional(std::move(content)) : std::nullopt;
        }
        content.append(buffer, static_cast<size_t>(count));
    }
}

}  // namespace plat
