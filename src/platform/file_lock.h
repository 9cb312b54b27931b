// An advisory lock file that keeps a second running copy of the program from interleaving its
// writes with ours. The lock belongs to an open file, so the system drops it when the program
// ends, even by a crash: a lock file left on disk never blocks anyone.
#pragma once

#include <string>

namespace kst {

struct FileLock {
    int fd = -1;
    int depth = 0;      // nested acquisitions by this program
    int waitMs = 10000; // how long to wait for another copy before giving up
    // Set when the last acquisition failed because the lock file could neither be created nor
    // opened: its folder cannot be written, so nobody changes the files the lock guards through
    // this program.
    bool unwritable = false;
};

// Takes the lock (waiting up to lock.waitMs for another holder) or, when this program holds it
// already, counts one more holder. A lock file that exists but may only be read is locked all the
// same (the lock needs no write access). False when it could not be taken.
bool fnFileLockAcquire(FileLock& lock, const std::string& path);
void fnFileLockRelease(FileLock& lock);

} // namespace kst
