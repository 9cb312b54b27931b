#include "support/open_faults.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

// Plain bytes, so that opens made before the test's statics are built find it empty.
char armedEnd[256];
int armedError = 0;

bool refuseOpen(const char* path) {
    const size_t end = std::strlen(armedEnd), length = path ? std::strlen(path) : 0;
    if (end == 0 || length < end || std::strcmp(path + length - end, armedEnd) != 0) return false;
    errno = armedError;
    return true;
}

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = mode_t(va_arg(args, int));
        va_end(args);
    }
    if (refuseOpen(path)) return -1;
    return next(path, flags, mode);
}

// The same call where files are opened with 64-bit offsets by name (one call on this system).
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

namespace kst::testing {

OpenRefused::OpenRefused(std::string nameEnd, int error) {
    armedError = error;
    std::snprintf(armedEnd, sizeof armedEnd, "%s", nameEnd.c_str());
}

OpenRefused::~OpenRefused() {
    armedEnd[0] = '\0';
}

} // namespace kst::testing
