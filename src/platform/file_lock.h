// An advisory lock file that keeps a second running copy of the program from interleaving its
// writes with ours. The lock belongs to an open file, so the system drops it when the program
// ends, even by a crash: a lock file left on disk never blocks anyone.
#pragma once

#include <string>

namespace kst {

struct FileLock {
    // Why the last acquisition failed.
    enum class Failure {
        None,
        // Another running copy held the lock for the whole wait.
        HeldByAnother,
        // The lock file neither exists nor can be created, because its folder may not be written:
        // nobody changes the files the lock guards through this program.
        FolderUnwritable,
        // The lock file cannot be opened or locked for another cause (error tells which): a
        // folder in its place, a full disk, too many open files, a file nobody may open.
        Error,
    };

    int fd = -1;
    int depth = 0;      // nested acquisitions by this program
    int waitMs = 10000; // how long to wait for another copy before giving up
    Failure failure = Failure::None;
    int error = 0; // the errno of a failure other than HeldByAnother
};

// Takes the lock (waiting up to lock.waitMs for another holder) or, when this program holds it
// already, counts one more holder. A lock file that exists but may only be read is locked all the
// same (the lock needs no write access). False when it could not be taken; lock.failure and
// lock.error tell why.
bool fnFileLockAcquire(FileLock& lock, const std::string& path);
void fnFileLockRelease(FileLock& lock);

} // namespace kst
