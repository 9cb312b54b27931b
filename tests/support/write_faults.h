// A full disk on demand: while armed, the n-th write of file data that the program makes (0 the
// first) fails with ENOSPC, as a disk that fills midway would make it fail, and so does every
// later one. The program's write and pwrite calls are caught by name, so the program itself needs
// no way in.
#pragma once

namespace kst::testing {

class DiskFullAfter {
  public:
    explicit DiskFullAfter(int writesThatSucceed);
    ~DiskFullAfter();
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

    // Whether any write was refused.
    bool refused() const;
};

} // namespace kst::testing
