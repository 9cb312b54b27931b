#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kst {

bool MappedFile::open(const std::string& path) {
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    void* mapped = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        mapped = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) return false;
    data_ = static_cast<unsigned char*>(mapped);
    size_ = size_t(st.st_size);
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
