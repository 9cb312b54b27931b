// File times as tests shape them. CoarseFileTimes: as coarse as a file system that keeps them to a
// tick (1 s for ext4 with 128-byte inodes, 2 s for FAT, 10 ms for exFAT): while the object lives,
// every stat and fstat the program makes reports the modification and change times cut down to
// the tick. AgedFileTimes: every file looks as if its last change were that much longer ago, as
// files are that a program finds at its start. The calls are caught by name, so the program
// itself needs no way in.
#pragma once

#include <cstdint>

namespace kst::testing {

class CoarseFileTimes {
  public:
    explicit CoarseFileTimes(int64_t tickNs);
    ~CoarseFileTimes();
    CoarseFileTimes(const CoarseFileTimes&) = delete;
    CoarseFileTimes& operator=(const CoarseFileTimes&) = delete;

    // Waits for the start of the next tick of the clock that file times come from, so that what
    // follows at once falls within one tick.
    void waitForTickStart() const;

  private:
    int64_t tick_;
};

class AgedFileTimes {
  public:
    explicit AgedFileTimes(int64_t ageNs);
    ~AgedFileTimes();
    AgedFileTimes(const AgedFileTimes&) = delete;
    AgedFileTimes& operator=(const AgedFileTimes&) = delete;
};

} // namespace kst::testing
