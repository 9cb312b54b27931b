// Another running copy that holds the lock of a folder (the settings', the customised games' or
// the statistics' lock) for as long as this object lives, with the wait for it shortened so that
// a test need not sit out the real one.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "platform/folder_lock.h"

namespace kst::test {

class HeldFolderLock {
  public:
    explicit HeldFolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        FolderLock::setLongestWait(std::chrono::milliseconds(30));
    }
    ~HeldFolderLock() {
        FolderLock::setLongestWait(std::chrono::seconds(5));
        if (fd_ >= 0) ::close(fd_);
    }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;

    bool held() const { return held_; }

  private:
    int fd_;
    bool held_ = false;
};

} // namespace kst::test
