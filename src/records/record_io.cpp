#include "records/record_io.h"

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
    auto read = fnReadWholeFile(path);
    if (!read || S_ISDIR(info.st_mode)) return RecordRead::Failed;
    bytes = std::move(*read);
    return RecordRead::Ok;
}

bool fnRecordAppendFile(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    off_t before = ::lseek(fd, 0, SEEK_END);
    bool ok = before >= 0;
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) rest.remove_prefix(size_t(n));
    }
    ok = ok && ::fsync(fd) == 0;
    // Take back the part that did get written, so no half line stays at the end.
    if (!ok && before >= 0 && ::ftruncate(fd, before) == 0) ::fsync(fd);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

} // namespace kst
