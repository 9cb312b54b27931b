// Files the program reads that anyone may have put in place of its own: the settings, the game
// definitions, the customised games, the statistics, saved games, demonstrations, pictures,
// sounds and the help list. Every one of them is opened here, so that no reader waits forever
// on a named pipe, reads a device that never ends or takes in a file far larger than any of its
// kind: only a regular file (also at the end of a link) of at most the reader's limit is read.
// The refusal comes at once, before a byte is read, and says why through errno.
#pragma once

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kst {

// errno of a file refused because a named pipe, a device or a socket stands in its place (a
// folder gives EISDIR, a file over the limit EFBIG).
inline constexpr int kNotARegularFile = ENODEV;

// The largest file of the program's own small formats (settings, game definitions, customised
// games, the registry stand-in, the help list): far more than any of them holds, the same cap as
// a saved game's.
inline constexpr uint64_t kOutsideFileLimit = uint64_t(64) << 20;

// Opens the file for reading without waiting on it. The descriptor (close-on-exec), or -1 with
// errno: ENOENT when it is missing, kNotARegularFile, EISDIR, EFBIG when it holds more than limit
// bytes, or the system's cause. size (when given) gets the file's size.
int fnOpenOutsideFile(const std::string& path, uint64_t limit, uint64_t* size = nullptr);

// Reads an open file from where it stands to its end, handing each piece to take (which may stop
// the reading by returning false). A file that grows past the limit while it is read is held to
// it all the same. False when it could not be read (errno tells why: EFBIG past the limit) or,
// with errno 0, when take stopped.
bool fnReadToEnd(int fd, uint64_t limit, const std::function<bool(std::string_view)>& take);

// The whole file, read through fnOpenOutsideFile; a file that grows past the limit while it is
// read is refused too (EFBIG). Nothing, with errno, when it cannot be read.
std::optional<std::string> fnReadOutsideFile(const std::string& path,
                                             uint64_t limit = kOutsideFileLimit);

} // namespace kst
