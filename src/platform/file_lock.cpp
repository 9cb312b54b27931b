#include "platform/file_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace kst {

namespace {

bool refused(FileLock& lock, FileLock::Failure failure, int error) {
    lock.failure = failure;
    lock.error = error;
    return false;
}

// Opens the lock file, creating it when it is missing. Sets the failure when it cannot.
int openLockFile(FileLock& lock, const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int error = errno;
    if (error != EACCES && error != EROFS && error != EPERM) {
        refused(lock, FileLock::Failure::Error, error);
        return -1;
    }
    // A file left by a run that could write is locked through a read-only handle.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) return fd;
    // Missing and not to be created: the folder refuses. Otherwise the file itself refuses us.
    if (errno == ENOENT)
        refused(lock, FileLock::Failure::FolderUnwritable, error);
    else
        refused(lock, FileLock::Failure::Error, errno == EACCES ? error : errno);
    return -1;
}

} // namespace

bool fnFileLockAcquire(FileLock& lock, const std::string& path) {
    if (lock.depth > 0) {
        ++lock.depth;
        return true;
    }
    lock.failure = FileLock::Failure::None;
    lock.error = 0;
    const int fd = openLockFile(lock, path);
    if (fd < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lock.waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        const int error = errno;
        const bool busy = error == EWOULDBLOCK || error == EINTR;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return busy ? refused(lock, FileLock::Failure::HeldByAnother, 0)
                        : refused(lock, FileLock::Failure::Error, error);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    lock.fd = fd;
    lock.depth = 1;
    return true;
}

void fnFileLockRelease(FileLock& lock) {
    if (lock.depth <= 0) return;
    if (--lock.depth > 0) return;
    ::flock(lock.fd, LOCK_UN);
    ::close(lock.fd);
    lock.fd = -1;
}

} // namespace kst
