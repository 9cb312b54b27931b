// Files and folders as the program needs them. Every write of a whole file goes through a
// temporary file beside it and a rename, so a crash or a full disk midway leaves the old file
// whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kst {

bool fnFileExists(const std::string& path);
// True when the path names a folder (it is never made the current folder).
bool fnDirectoryExists(const std::string& path);
// Creates one folder; true when it exists afterwards.
bool fnCreateDirectory(const std::string& path);
// Deletes a file; true only when it was deleted (errno tells why not).
bool fnDeleteFile(const std::string& path);

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> fnReadWholeFile(const std::string& path);
// Replaces (or creates) the file with the bytes: a temporary file in the same folder, written and
// flushed, is renamed over the old one. False, with the old file untouched, on any failure; an
// existing file that may not be written counts as a failure. After a failure errno tells why.
bool fnWriteFileAtomic(const std::string& path, std::string_view bytes);
// Its temporary file is named this + the writer's process id + "-" + six characters.
inline constexpr std::string_view kAtomicWritePrefix = ".kst-write-";

// A unique new empty file in the folder, named like the platform's temporary files: the first
// three characters of the prefix, four hexadecimal digits, ".TMP". The file is created exclusively,
// so no two callers get the same name. The full path on success.
std::optional<std::string> fnGetTempFileName(const std::string& folder, std::string_view prefix);

} // namespace kst
