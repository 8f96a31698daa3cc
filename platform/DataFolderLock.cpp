/*
 * Turns a folder path into a held lock object or a reason why there is none. Acquire opens the
 * lock file, checks it, locks its descriptor and hands that descriptor to a new object, whose
 * destructor closes it. A failing exit closes what it opened and leaves `lock` as it was.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::unique_ptr<DataFolderLock>& lock,
                                                std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    // The lock file is never written; it is created owner-only and not through a link.
    const int fd =
        ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "the lock file " + file.string() + " is not a regular file";
        return Outcome::Failed;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, since close may overwrite errno before it is compared and reported below.
        const int lockError = errno;
        ::close(fd);
        // The lock belongs to the open file, so a second Acquire on the folder from this same
        // process also ends here.
        if (lockError == EWOULDBLOCK) {
            error = "the game is already running on the data folder " + folder.string();
            return Outcome::HeldByAnother;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(lockError);
        return Outcome::Failed;
    }
    lock.reset(new DataFolderLock(fd));
    return Outcome::Locked;
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace plat
