/*
 * Opens files with close-on-exec descriptors and accepts only regular ones, checking the type on
 * the open descriptor rather than on the path. Both readers go through OpenAndRead and differ only
 * in whether a final symlink is followed. Results come back as a status with either the bytes or a
 * reason, while OpenForAppend returns a descriptor that the caller must close.
 */
#include "platform/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

std::string Reason(const std::filesystem::path& path, const char* what) {
    return path.string() + ": " + what;
}

// Builds a result without content, so bytes read before a refusal are never handed out.
DataFileRead Refuse(DataFileStatus status, std::string error) {
    DataFileRead result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// A regular file, or the reason it is not one we accept.
bool IsRegular(int fd, const std::filesystem::path& path, std::string& error) {
    // Asking the descriptor means the answer concerns the very file that will be read or appended
    // to, even if the path is renamed or replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = Reason(path, std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = Reason(path, "not a regular file");
        return false;
    }
    return true;
}

DataFileRead ReadOpen(int fd, const std::filesystem::path& path, std::size_t maxBytes) {
    DataFileRead result;
    std::string error;
    if (!IsRegular(fd, path, error)) return Refuse(DataFileStatus::NotRegular, error);
    char buffer[65536];
    // Reads up to 64 KiB at a time until the end of the file. A file of exactly maxBytes is
    // accepted; one more byte is refused before it is appended.
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Refuse(DataFileStatus::Failed, Reason(path, std::strerror(errno)));
        if (count == 0) break;
        // Checked while reading too: the size given by stat may change under us.
        if (result.bytes.size() + static_cast<std::size_t>(count) > maxBytes)
            return Refuse(DataFileStatus::TooLarge, Reason(path, "larger than the size limit"));
        result.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    result.status = DataFileStatus::Read;
    return result;
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type check then
// refuses it.
DataFileRead OpenAndRead(const std::filesystem::path& path, int extraFlags, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags);
    if (fd < 0) {
        const int openError = errno;
        // The default result already has the status Missing and no error text, so an absent file
        // gives the caller no reason to log.
        if (openError == ENOENT) return {};
        // With O_NOFOLLOW, open reports a symlink as the last part of the path with ELOOP.
        if (openError == ELOOP)
            return Refuse(DataFileStatus::NotRegular, Reason(path, "a symlink, not followed"));
        return Refuse(DataFileStatus::Failed, Reason(path, std::strerror(openError)));
    }
    DataFileRead result = ReadOpen(fd, path, maxBytes);
    ::close(fd);
    return result;
}

}  // namespace

DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return OpenAndRead(path, O_NOFOLLOW, maxBytes);
}

DataFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return OpenAndRead(path, 0, maxBytes);
}

int OpenForAppend(const std::filesystem::path& path, std::string& error) {
    // O_NONBLOCK also matters for writing: opening a FIFO that has no reader fails at once instead
    // of waiting for one. The mode applies only when this call creates the file; an existing file
    // keeps its permissions.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == ELOOP ? Reason(path, "a symlink, not followed")
                               : Reason(path, std::strerror(errno));
        return -1;
    }
    // A FIFO with a reader or a device can still be opened, so the type is checked before the
    // descriptor is handed out.
    if (!IsRegular(fd, path, error)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool NameExists(const std::filesystem::path& path) {
    struct stat info {};
    // lstat examines the link itself and not its target, which is why a dangling symlink counts as
    // existing.
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace plat
