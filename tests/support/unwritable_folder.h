// Makes a folder or a file one that this process cannot write, for as long as the object lives:
// by its permissions, or for a user whom permissions do not stop (root) by the immutable
// attribute.
#pragma once

#include <string>

namespace kst::testing {

class UnwritableFolder {
  public:
    explicit UnwritableFolder(std::string folder) : UnwritableFolder(std::move(folder), 0555) {}
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when the folder could not be made unwritable on this machine.
    explicit operator bool() const { return done_; }

  protected:
    UnwritableFolder(std::string path, unsigned readOnlyMode);

  private:
    bool setImmutable(bool on) const;

    std::string folder_;
    unsigned writableMode_ = 0755;
    bool done_ = false;
    bool immutable_ = false;
};

// The same for a file: a read-only file.
class ReadOnlyFile : public UnwritableFolder {
  public:
    explicit ReadOnlyFile(std::string file) : UnwritableFolder(std::move(file), 0444) {}
};

} // namespace kst::testing
