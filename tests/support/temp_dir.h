// A fresh folder per test, removed with everything in it when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace kst::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with its trailing "/".
    const std::string& path() const { return path_; }
    // path() + a relative name, "\" separators allowed.
    std::string file(std::string_view relative) const;
    // Writes bytes to a relative name, creating the folders on the way.
    void write(std::string_view relative, std::string_view bytes) const;
    // The bytes of a relative name; "" when it does not exist.
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;

  private:
    std::string path_;
};

} // namespace kst::test
