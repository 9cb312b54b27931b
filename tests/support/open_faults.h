// A file that cannot be opened on demand: while armed, every open of a path that ends with the
// given name fails with the given errno, as a full disk, a table of open files that has run out
// or permissions that stop even root would make it fail. The program's open calls are caught by
// name, so the program itself needs no way in.
#pragma once

#include <string>

namespace kst::testing {

class OpenRefused {
  public:
    OpenRefused(std::string nameEnd, int error);
    ~OpenRefused();
    OpenRefused(const OpenRefused&) = delete;
    OpenRefused& operator=(const OpenRefused&) = delete;
};

} // namespace kst::testing
