#include "records/record_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system.h"
#include "platform/outside_file.h"

namespace kst {

RecordRead fnRecordReadFile(const std::string& path, std::string& bytes, uint64_t limit) {
    bytes.clear();
    auto read = fnReadOutsideFile(path, limit);
    if (!read) return errno == ENOENT ? RecordRead::Missing : RecordRead::Failed;
    bytes = std::move(*read);
    return RecordRead::Ok;
}

RecordRead fnRecordReadEnd(const std::string& path, size_t count, uint64_t& size,
                           std::string& last) {
    size = 0;
    last.clear();
    // Only the end is read, whatever the file's size.
    int fd = fnOpenOutsideFile(path, UINT64_MAX, &size);
    if (fd < 0) return errno == ENOENT ? RecordRead::Missing : RecordRead::Failed;
    last.resize(size_t(std::min<uint64_t>(count, size)));
    ssize_t n = ::pread(fd, last.data(), last.size(), off_t(size - last.size()));
    int error = n == ssize_t(last.size()) ? 0 : n < 0 ? errno : EIO;
    ::close(fd);
    errno = error;
    return error == 0 ? RecordRead::Ok : RecordRead::Failed;
}

bool fnRecordWriteFrom(const std::string& path, uint64_t offset, std::string_view bytes) {
    const auto target = fnLinkTarget(path);
    if (!target) return false;
    // Without waiting: a pipe in the file's place is refused, not written to.
    int fd =
        ::open(target->c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = kNotARegularFile;
        return false;
    }
    ok = ok && ::fcntl(fd, F_SETFL, 0) == 0;
    // A file shorter than the offset (it cannot be, under the record lock) is written at its end.
    const off_t from = ok ? std::min(off_t(offset), info.st_size) : 0;
    ok = ok && (info.st_size == from || ::ftruncate(fd, from) == 0);
    off_t at = from;
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        ssize_t n = ::pwrite(fd, rest.data(), rest.size(), at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) rest.remove_prefix(size_t(n)), at += n;
    }
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // Take back the part that did get written, so no half line stays at the end.
    if (!ok && ::ftruncate(fd, from) == 0) ::fsync(fd);
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    errno = error;
    return ok;
}

void fnRecordSyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace kst
