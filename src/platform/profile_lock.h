// The lock that keeps two running copies of the program from losing each other's changes of a
// profile file: every change of one takes it, and code that writes a value worked out from one it
// read (a counter) holds it across both. It locks the file's folder, which needs no file of its
// own and works in a folder that may only be read. Nesting, also for several files of one
// folder, is fine; the threads of one program take turns.
#pragma once

#include <string>

namespace kst {

class ProfileWriteLock {
  public:
    // Locks the folder of the file at the path. Another copy that keeps it for longer than a few
    // seconds is waited for no longer: a change made then is better than one lost.
    explicit ProfileWriteLock(const std::string& path);
    ~ProfileWriteLock();
    ProfileWriteLock(const ProfileWriteLock&) = delete;
    ProfileWriteLock& operator=(const ProfileWriteLock&) = delete;

  private:
    std::string folder_;
};

} // namespace kst
