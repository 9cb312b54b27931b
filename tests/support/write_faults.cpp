#include "support/write_faults.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<int> writesLeft{-1}; // -1: not armed
std::atomic<bool> anyRefused{false};

// True when this write is to fail.
bool refuseNow() {
    int left = writesLeft.load();
    if (left < 0) return false;
    if (left == 0) {
        anyRefused = true;
        return true;
    }
    writesLeft.compare_exchange_strong(left, left - 1);
    return false;
}

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (fd > 2 && refuseNow()) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, bytes, count);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (refuseNow()) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, bytes, count, offset);
}

namespace kst::testing {

DiskFullAfter::DiskFullAfter(int writesThatSucceed) {
    anyRefused = false;
    writesLeft = writesThatSucceed;
}

DiskFullAfter::~DiskFullAfter() {
    writesLeft = -1;
}

bool DiskFullAfter::refused() const {
    return anyRefused;
}

} // namespace kst::testing
