#include "records/record_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system.h"

namespace kst {

RecordRead fnRecordReadFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return RecordRead::Missing;
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return RecordRead::Failed;
    }
    auto read = fnReadWholeFile(path);
    if (!read) return RecordRead::Failed;
    bytes = std::move(*read);
    return RecordRead::Ok;
}

RecordRead fnRecordReadEnd(const std::string& path, size_t count, uint64_t& size,
                           std::string& last) {
    size = 0;
    last.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? RecordRead::Missing : RecordRead::Failed;
    struct stat info {};
    int error = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(info.st_mode)) error = EISDIR;
    if (error == 0) {
        size = uint64_t(info.st_size);
        last.resize(size_t(std::min<uint64_t>(count, size)));
        ssize_t n = ::pread(fd, last.data(), last.size(), off_t(size - last.size()));
        if (n != ssize_t(last.size())) error = n < 0 ? errno : EIO;
    }
    ::close(fd);
    errno = error;
    return error == 0 ? RecordRead::Ok : RecordRead::Failed;
}

bool fnRecordWriteFrom(const std::string& path, uint64_t offset, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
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
