// Files and folders as the program needs them. Every write of a whole file goes through a
// temporary file beside it and a rename, so a crash or a full disk midway leaves the old file
// whole. A file that is a symbolic link is written through the link: the file it leads to is
// replaced and the link stays a link. Only links of the user who runs the program, or of the
// system's administrator, are followed for a write: anyone else who can put a link among our
// files must not be able to send our writes to another file of the user.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/file_stamp.h"
#include "platform/outside_file.h"

namespace kst {

bool fnFileExists(const std::string& path);
// True when the path names a folder (it is never made the current folder).
bool fnDirectoryExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool fnCreateDirectory(const std::string& path);
// Deletes a file; true only when it was deleted (errno tells why not).
bool fnDeleteFile(const std::string& path);

// The whole file as bytes (a regular file of at most limit bytes, outside_file.h); nothing, with
// errno, when it cannot be read.
std::optional<std::string> fnReadWholeFile(const std::string& path,
                                           uint64_t limit = kOutsideFileLimit);

// Whether a write may follow a symbolic link that belongs to owner, for the user running the
// program: only the user's own links and the administrator's are followed.
bool fnMayFollowLink(uid_t owner, uid_t user);
// errno of a write refused because it would follow a link of another user.
inline constexpr int kForeignLink = ENOLINK;

// The file a path leads to: the path itself, or, for a symbolic link, the end of its chain of links
// (a link's relative target counts from the link's folder), whether that file exists or not.
// Nothing, with errno ELOOP, for a chain that goes round or is too long, and with kForeignLink
// when a link of the chain may not be followed (fnMayFollowLink).
std::optional<std::string> fnLinkTarget(const std::string& path);
// The folder of the file a path leads to, with its trailing "/", named without links or "..";
// nothing as for fnLinkTarget.
std::optional<std::string> fnLinkTargetFolder(const std::string& path);

// Replaces (or creates) the file with the bytes: a temporary file in the folder of the file the
// path leads to (fnLinkTarget), written and flushed, is renamed over it. False, with the old file
// untouched, on any failure; an existing file that may not be written counts as a failure. After
// a failure errno tells why. On success, written (when given) gets the stamp of the file now at
// the path when it is still the one written, and nothing when another writer replaced it at once.
bool fnWriteFileAtomic(const std::string& path, std::string_view bytes,
                       std::optional<FileStamp>* written = nullptr);
// Its temporary file is named this + the writer's process id + "-" + six characters.
inline constexpr std::string_view kAtomicWritePrefix = ".kst-write-";

// A unique new empty file in the folder, named like the platform's temporary files: the first
// three characters of the prefix, four hexadecimal digits, ".TMP". The file is created exclusively,
// so no two callers get the same name. The full path on success.
std::optional<std::string> fnGetTempFileName(const std::string& folder, std::string_view prefix);

} // namespace kst
