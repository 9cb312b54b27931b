// The lock that keeps two running copies of the program from losing each other's changes of a
// profile file: every change of one takes it, and code that writes a value worked out from one it
// read (a counter) holds it across both. It locks the file's folder, which needs no file of its
// own and works in a folder that may only be read. Nesting, also for several files of one
// folder, is fine; the threads of one program take turns.
#pragma once

#include <chrono>
#include <string>

namespace kst {

class ProfileWriteLock {
  public:
    // Locks the folder of the file the path leads to (through a symbolic link, its target's),
    // waiting a few seconds for another copy that keeps it. A nested lock is held exactly when
    // the outermost one is.
    explicit ProfileWriteLock(const std::string& path);
    ~ProfileWriteLock();
    ProfileWriteLock(const ProfileWriteLock&) = delete;
    ProfileWriteLock& operator=(const ProfileWriteLock&) = delete;

    // Whether the lock is held. Nothing may be written without it: a change made then could
    // undo one of another copy, or be undone by it.
    bool held() const { return error_ == 0; }
    // Why it is not held, as an errno value: EWOULDBLOCK when another copy kept it for longer than
    // the wait; 0 when it is held.
    int error() const { return error_; }

    // How long another copy's lock is waited for; tests shorten it.
    static void setLongestWait(std::chrono::milliseconds wait);

  private:
    std::string folder_;
    int error_ = 0;
};

} // namespace kst
