#include "platform/mapped_file.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/outside_file.h"

namespace kst {

bool MappedFile::open(const std::string& path, uint64_t limit) {
    close();
    uint64_t size = 0;
    const int fd = fnOpenOutsideFile(path, limit, &size);
    if (fd < 0) return false;
    void* mapped = MAP_FAILED;
    if (size > 0) mapped = ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
    const int error = size > 0 ? errno : EINVAL;
    ::close(fd);
    if (mapped == MAP_FAILED) {
        errno = error;
        return false;
    }
    data_ = static_cast<unsigned char*>(mapped);
    size_ = size_t(size);
    return true;
}

void MappedFile::close() {
    if (!data_) return;
    ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

void MappedFile::releasePages() const {
    // A private mapping never written to holds nothing but copies of the file's pages: dropping
    // them loses nothing, and the next read maps them in again.
    if (data_) ::madvise(data_, size_, MADV_DONTNEED);
}

} // namespace kst
