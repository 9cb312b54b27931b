#include "support/unwritable_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kst::testing {

UnwritableFolder::UnwritableFolder(std::string path, unsigned readOnlyMode)
    : folder_(std::move(path)) {
    struct stat info {};
    if (::stat(folder_.c_str(), &info) == 0) writableMode_ = info.st_mode & 07777;
    if (::geteuid() != 0) {
        done_ = ::chmod(folder_.c_str(), readOnlyMode) == 0;
        return;
    }
    immutable_ = setImmutable(true);
    done_ = immutable_;
}

UnwritableFolder::~UnwritableFolder() {
    if (immutable_)
        setImmutable(false);
    else if (done_)
        ::chmod(folder_.c_str(), writableMode_);
}

bool UnwritableFolder::setImmutable(bool on) const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace kst::testing
