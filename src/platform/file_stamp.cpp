#include "platform/file_stamp.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kst {

namespace {

int64_t nanoseconds(const timespec& t) {
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// File times come from the kernel's coarse clock, so this is the clock to compare them with.
int64_t fileClockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

FileStamp stampOf(const struct stat& sb, int64_t clockBefore) {
    FileStamp s;
    s.device = uint64_t(sb.st_dev);
    s.inode = uint64_t(sb.st_ino);
    s.size = int64_t(sb.st_size);
    s.modifiedNs = nanoseconds(sb.st_mtim);
    s.changedNs = nanoseconds(sb.st_ctim);
    // A change after the stamp cannot leave the times as they are once their tick has passed.
    s.settled = std::max(s.modifiedNs, s.changedNs) + kCoarsestFileTimeNs < clockBefore;
    return s;
}

} // namespace

bool fnSameFileVersion(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs;
}

bool fnStampStillHolds(const FileStamp& kept, const FileStamp& now) {
    return kept.settled && fnSameFileVersion(kept, now);
}

std::optional<FileStamp> fnFileStamp(const std::string& path) {
    const int64_t before = fileClockNow();
    struct stat sb;
    if (::stat(path.c_str(), &sb) != 0) return std::nullopt;
    return stampOf(sb, before);
}

namespace {

// Reads the file from start to end, handing each piece to take (which may stop the reading by
// returning false), and stamps the version read. False when it could not be read (errno tells
// why) or take stopped.
template <typename Take>
bool readStamped(const std::string& path, uint64_t limit, FileStamp& stamp, int64_t& size,
                 Take take) {
    const int64_t before = fileClockNow();
    const int fd = fnOpenOutsideFile(path, limit);
    if (fd < 0) return false;
    struct stat sb;
    bool ok = ::fstat(fd, &sb) == 0;
    if (ok) {
        stamp = stampOf(sb, before);
        size = int64_t(sb.st_size);
    }
    ok = ok && fnReadToEnd(fd, limit, take);
    const int error = ok ? 0 : errno;
    ::close(fd);
    // A change while the file was being read makes the stamp vouch for nothing.
    if (ok && (::stat(path.c_str(), &sb) != 0 || !fnStampStillHolds(stamp, stampOf(sb, before))))
        stamp.settled = false;
    errno = error;
    return ok;
}

} // namespace

std::optional<StampedBytes> fnReadFileStamped(const std::string& path, uint64_t limit) {
    StampedBytes out;
    int64_t size = 0;
    const bool ok = readStamped(path, limit, out.stamp, size, [&](std::string_view piece) {
        if (out.bytes.empty()) out.bytes.reserve(size_t(std::max<int64_t>(size, 0)));
        out.bytes.append(piece);
        return true;
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<FileStamp> fnStampIfHolds(const std::string& path, std::string_view bytes,
                                        uint64_t limit) {
    FileStamp stamp;
    int64_t size = 0;
    size_t at = 0;
    const bool same = readStamped(path, limit, stamp, size, [&](std::string_view piece) {
        if (size != int64_t(bytes.size()) || bytes.substr(at, piece.size()) != piece) return false;
        at += piece.size();
        return true;
    });
    if (!same || at != bytes.size()) return std::nullopt;
    return stamp;
}

} // namespace kst
