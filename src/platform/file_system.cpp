#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_stamp.h"
#include "platform/ticks.h"

namespace kst {

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string withSlash(const std::string& folder) {
    if (folder.empty()) return "./";
    return folder.back() == '/' ? folder : folder + "/";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

} // namespace

bool fnFileExists(const std::string& path) {
    struct stat sb;
    return ::stat(path.c_str(), &sb) == 0 && S_ISREG(sb.st_mode);
}

bool fnDirectoryExists(const std::string& path) {
    struct stat sb;
    return ::stat(path.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

bool fnCreateDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return fnDirectoryExists(path);
}

bool fnDeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::optional<std::string> fnReadWholeFile(const std::string& path, uint64_t limit) {
    return fnReadOutsideFile(path, limit);
}

bool fnMayFollowLink(uid_t owner, uid_t user) {
    return owner == user || owner == 0;
}

std::optional<std::string> fnLinkTarget(const std::string& path) {
    // As many links as the system itself follows in one path.
    constexpr int kMostLinks = 40;
    std::string at = path;
    for (int n = 0; n <= kMostLinks; ++n) {
        struct stat sb;
        if (::lstat(at.c_str(), &sb) != 0 || !S_ISLNK(sb.st_mode)) return at;
        if (!fnMayFollowLink(sb.st_uid, ::geteuid())) {
            errno = kForeignLink;
            return std::nullopt;
        }
        std::string target(size_t(std::max<off_t>(sb.st_size, 4095)) + 1, '\0');
        const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
        if (length < 0 || size_t(length) == target.size()) return at;
        target.resize(size_t(length));
        at = !target.empty() && target.front() == '/' ? target : withSlash(folderOf(at)) + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

std::optional<std::string> fnLinkTargetFolder(const std::string& path) {
    auto target = fnLinkTarget(path);
    if (!target) return std::nullopt;
    std::string folder = folderOf(*target);
    // One name for one folder, however the links spell it.
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        folder = real;
        std::free(real);
    }
    return withSlash(folder);
}

bool fnWriteFileAtomic(const std::string& linkOrFile, std::string_view bytes,
                       std::optional<FileStamp>* written) {
    if (written) written->reset();
    // Through a link, its target is replaced: renamed over, the link would become a file.
    const std::optional<std::string> target = fnLinkTarget(linkOrFile);
    if (!target) return false;
    const std::string& path = *target;
    struct stat old;
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : kNotARegularFile;
        return false;
    }
    if (exists && ::access(path.c_str(), W_OK) != 0) return false;

    // The writer's process id in the name tells a later start whether the file is orphaned.
    std::string slot = withSlash(folderOf(path)) + std::string(kAtomicWritePrefix) +
                       std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkstemp(slot.data());
    if (fd < 0) return false;
    mode_t mode = exists ? (old.st_mode & 07777) : 0644;
    struct stat made {};
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0 &&
              ::fstat(fd, &made) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(slot.c_str(), path.c_str()) == 0) {
        if (written) {
            // Stamped after the rename, which changes the file's change time.
            auto now = fnFileStamp(path);
            if (now && now->device == uint64_t(made.st_dev) && now->inode == uint64_t(made.st_ino))
                *written = now;
        }
        return true;
    }
    if (ok) error = errno;
    ::unlink(slot.c_str());
    errno = error;
    return false;
}

std::optional<std::string> fnGetTempFileName(const std::string& folder, std::string_view prefix) {
    std::string base = withSlash(folder) + std::string(prefix.substr(0, 3));
    // Start from the tick count like the platform does; step on when a name is taken.
    unsigned start = fnGetTickCount() & 0xFFFFu;
    for (unsigned i = 0; i < 0x10000u; ++i) {
        unsigned unique = (start + i) & 0xFFFFu;
        if (unique == 0) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", unique);
        std::string name = base + hex + ".TMP";
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace kst
