#include "platform/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kst {

namespace {

// Why a file of this kind and size is not read; 0 when it may be.
int refusal(const struct stat& info, uint64_t limit) {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return kNotARegularFile;
    if (uint64_t(info.st_size) > limit) return EFBIG;
    return 0;
}

} // namespace

int fnOpenOutsideFile(const std::string& path, uint64_t limit, uint64_t* size) {
    // Looked at before it is opened: opening a device may do something of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    if (const int error = refusal(info, limit)) {
        errno = error;
        return -1;
    }
    // Without waiting: a pipe put in place meanwhile must not stop the program in the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    int error = ::fstat(fd, &info) == 0 ? refusal(info, limit) : errno;
    // A regular file never waits; its reads are made as usual.
    if (error == 0 && ::fcntl(fd, F_SETFL, 0) != 0) error = errno;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    if (size) *size = uint64_t(info.st_size);
    return fd;
}

bool fnReadToEnd(int fd, uint64_t limit, const std::function<bool(std::string_view)>& take) {
    uint64_t taken = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return true;
        if (n < 0) return false;
        taken += uint64_t(n);
        if (taken > limit) {
            errno = EFBIG;
            return false;
        }
        if (!take(std::string_view(buf, size_t(n)))) {
            errno = 0;
            return false;
        }
    }
}

std::optional<std::string> fnReadOutsideFile(const std::string& path, uint64_t limit) {
    uint64_t size = 0;
    const int fd = fnOpenOutsideFile(path, limit, &size);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(size_t(size));
    const bool read = fnReadToEnd(fd, limit, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    const int error = errno;
    ::close(fd);
    if (read) return bytes;
    errno = error;
    return std::nullopt;
}

} // namespace kst
