// Another running copy that holds the settings lock of a folder for as long as this object
// lives, with the wait for it shortened so that a test need not sit out the real one.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "platform/profile_lock.h"

namespace kst::test {

class HeldProfileLock {
  public:
    explicit HeldProfileLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        ProfileWriteLock::setLongestWait(std::chrono::milliseconds(30));
    }
    ~HeldProfileLock() {
        ProfileWriteLock::setLongestWait(std::chrono::seconds(5));
        if (fd_ >= 0) ::close(fd_);
    }
    HeldProfileLock(const HeldProfileLock&) = delete;
    HeldProfileLock& operator=(const HeldProfileLock&) = delete;

    bool held() const { return held_; }

  private:
    int fd_;
    bool held_ = false;
};

} // namespace kst::test
