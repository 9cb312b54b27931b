// The file accesses of the statistics files that the platform's file routines do not offer: a
// read that tells a missing file from one that cannot be read, a look at a file's last bytes,
// a checked write at the end of a file, and making a folder's changes durable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kst {

enum class RecordRead { Ok, Missing, Failed };

// The largest statistics file read: the game log of several million games. The journal of a
// change may hold all four.
inline constexpr uint64_t kRecordFileLimit = uint64_t(256) << 20;
inline constexpr uint64_t kRecordJournalLimit = 4 * kRecordFileLimit + (uint64_t(1) << 20);

// Reads the whole file as bytes: only a regular file of at most limit bytes (outside_file.h).
// Missing is no error for callers that treat it as empty; after Failed, errno tells why (as after
// fnRecordReadEnd).
RecordRead fnRecordReadFile(const std::string& path, std::string& bytes,
                            uint64_t limit = kRecordFileLimit);

// The file's size and its last bytes (at most count of them), without reading the rest.
RecordRead fnRecordReadEnd(const std::string& path, size_t count, uint64_t& size,
                           std::string& last);

// Makes the file end with the bytes, written from the offset on (creating the file; a longer
// file is first cut back to the offset). A link is followed as a whole file's write follows it
// (file_system.h); anything but a regular file is refused. Doing it twice gives the same file, so a
// write that was cut short can simply be made again. A failed write is taken back to the offset;
// errno then tells why it failed.
bool fnRecordWriteFrom(const std::string& path, uint64_t offset, std::string_view bytes);

// Makes the renames and deletions in the folder durable.
void fnRecordSyncFolder(const std::string& folder);

} // namespace kst
