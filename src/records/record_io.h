// The two file accesses of the statistics files that the platform's file routines do not offer:
// a read that tells a missing file from one that cannot be read, and a checked append.
#pragma once

#include <string>
#include <string_view>

namespace kst {

enum class RecordRead { Ok, Missing, Failed };

// Reads the whole file as bytes. Missing is no error for callers that treat it as empty.
RecordRead fnRecordReadFile(const std::string& path, std::string& bytes);

// Appends the bytes at the end of the file (creating it). A short write is undone, so the file is
// either extended by all the bytes or left as it was.
bool fnRecordAppendFile(const std::string& path, std::string_view bytes);

} // namespace kst
