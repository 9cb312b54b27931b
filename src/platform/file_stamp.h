// What tells one version of a file on disk from another, for readers that keep what they made of
// a file and read it again only when it has changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/outside_file.h"

namespace kst {

// The coarsest tick of the file times of the file systems the program may run from (FAT).
inline constexpr int64_t kCoarsestFileTimeNs = 2'000'000'000;

struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    // The file's last change was longer ago than the coarsest tick of any file system's times
    // when the stamp was taken. File systems keep times to a tick (1 s for ext4 with small
    // inodes, 2 s for FAT, 10 ms for exFAT), and a change within the same tick as the one
    // before, keeping the size, leaves the times as they were; only a settled stamp can vouch
    // that nothing changed since.
    bool settled = false;
};

// True when the two stamps name one file with the same size and times: the same version, unless a
// change came within the tick of the file times (see settled).
bool fnSameFileVersion(const FileStamp& a, const FileStamp& b);
// True when the file is still the version a settled stamp was taken of.
bool fnStampStillHolds(const FileStamp& kept, const FileStamp& now);

// The stamp of the file as it is now; nothing when there is no such file.
std::optional<FileStamp> fnFileStamp(const std::string& path);

struct StampedBytes {
    std::string bytes;
    FileStamp stamp; // of the very version read
};
// The whole file and the stamp of what was read; nothing when it cannot be read (errno tells why;
// only a regular file of at most limit bytes is read, outside_file.h).
std::optional<StampedBytes> fnReadFileStamped(const std::string& path,
                                              uint64_t limit = kOutsideFileLimit);

// The stamp of the file when it holds exactly these bytes, found without keeping a copy of it
// (what a reader whose stamp is too young to vouch does); nothing when it holds anything else or
// cannot be read.
std::optional<FileStamp> fnStampIfHolds(const std::string& path, std::string_view bytes,
                                        uint64_t limit = kOutsideFileLimit);

} // namespace kst
