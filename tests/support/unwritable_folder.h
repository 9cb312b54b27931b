// Makes a folder one that this process cannot write, for as long as the object lives: by its
// permissions, or for a user whom permissions do not stop (root) by the immutable attribute.
#pragma once

#include <string>

namespace kst::testing {

class UnwritableFolder {
  public:
    explicit UnwritableFolder(std::string folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when the folder could not be made unwritable on this machine.
    explicit operator bool() const { return done_; }

  private:
    bool setImmutable(bool on) const;

    std::string folder_;
    bool done_ = false;
    bool immutable_ = false;
};

} // namespace kst::testing
