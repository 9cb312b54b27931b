// A file mapped read-only into memory, for readers that look at a few parts of a large file now
// and then: only the pages read come into memory, and they can be let go at any time, since a
// later read fetches them from the file again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kst {

class MappedFile {
  public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { close(); }

    // Maps the whole file; false, with nothing mapped (errno tells why), when it is no regular
    // file, is empty, is larger than limit or cannot be read (outside_file.h). Opening again
    // first closes the file held.
    bool open(const std::string& path, uint64_t limit = kMappedFileLimit);
    // More than the largest file the program maps (its card-image library).
    static constexpr uint64_t kMappedFileLimit = uint64_t(1) << 30;
    void close();
    bool isOpen() const { return data_ != nullptr; }
    const unsigned char* data() const { return data_; }
    size_t size() const { return size_; }

    // Lets go of the file's pages this program holds; the bytes stay readable.
    void releasePages() const;

  private:
    unsigned char* data_ = nullptr;
    size_t size_ = 0;
};

} // namespace kst
