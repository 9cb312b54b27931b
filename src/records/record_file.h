// The record-file layer of the four statistics files: find a section, read and write keys,
// rewrite or append a section, replace a text at a column in every line, create a file with its
// version header, and upgrade an old hi-score file.
//
// Every change is made to the file's bytes in memory and then written through a temporary file
// that replaces the old one only after a complete, checked write, so a failure at any moment
// leaves the old file whole. A value of the same length is changed in place (only its bytes
// differ); one of another length makes its section be written anew, never spilling into the next
// line. Changes take the record lock, so a second running copy waits its turn.
//
// A file with damaged line ends (a lone LF, a cut-off last line) still reads; the first change
// keeps a copy of it beside it (".bad"), repairs the line ends, tells the player, and goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "platform/folder_lock.h"
#include "records/record_io.h"

namespace kst {

// What a new "DATA\STAT.DAT" or "DATA\STAT_SCR.DAT" holds.
inline constexpr const char* kVersionHeader = "[Version]\r\nVersion=0300\r\n";

// A statistics file read once for many lookups (the all-games grid reads every record through
// one of these).
struct RecordFileHandle {
    std::string path;
    std::string bytes;
    bool open = false;
};

// What follows from a failure, told after its cause: a change refused, records left unshown.
inline constexpr std::string_view kRecordsNotChangedText = "The statistics files were not changed.";
inline constexpr std::string_view kRecordsNotShownText = "The records it holds cannot be shown.";
inline constexpr std::string_view kCannotOpenFileText = "Cannot open file ";

// Tells the player that the record file is there and could not be read: the headline with the
// path, the cause (errno) and the consequence, each on a line of its own. Told every time: what
// the player was about to see or record depends on it.
void fnReportUnreadableRecordFile(SharedState& st, const std::string& file, int error,
                                  std::string_view consequence,
                                  std::string_view headline = kCannotOpenFileText);

// Reads the file for many lookups. A missing file reads as an empty one, which holds no record;
// one that cannot be read is Failed, told with the headline (see above).
RecordRead fnOpenRecordFile(SharedState& st, const std::string& file, RecordFileHandle& handle,
                            std::string_view headline = kCannotOpenFileText);

// header is "[" + name + "]"; offset is the 0-based byte offset of its line.
bool fnFindSection(SharedState& st, const std::string& file, const std::string& header,
                   int64_t& offset);
bool fnFindSection(const RecordFileHandle& handle, const std::string& header, int64_t& offset);

bool fnReadKeys(SharedState& st, const std::string& file, const std::string& section,
                const std::vector<std::string>& keys, const std::vector<std::string>& defaults,
                std::vector<std::string>& values);
// The value without trailing blanks, or the default; true when the key was found.
bool fnReadKey(SharedState& st, const std::string& file, const std::string& section,
               const std::string& key, const std::string& defaultValue, std::string& value);
bool fnReadKey(const RecordFileHandle& handle, const std::string& section, const std::string& key,
               const std::string& defaultValue, std::string& value);
void fnReadSectionNames(SharedState& st, const std::string& file, std::vector<std::string>& out);
void fnReadSectionLines(SharedState& st, const std::string& file, const std::string& section,
                        std::vector<std::string>& out);

// The writers return false, after telling the player, when nothing could be written.
bool fnWriteKey(SharedState& st, const std::string& file, const std::string& section,
                const std::string& key, const std::string& value);
bool fnOverwriteSectionInPlace(SharedState& st, const std::string& file, const std::string& section,
                               const std::vector<std::string>& keys,
                               const std::vector<std::string>& values);
bool fnAppendSection(SharedState& st, const std::string& file, const std::string& section,
                     const std::vector<std::string>& keys, const std::vector<std::string>& values);
bool fnReplaceSection(SharedState& st, const std::string& file, const std::string& section,
                      const std::vector<std::string>& keys, const std::vector<std::string>& values);
// column is 1-based; false when the file does not exist or could not be written.
bool fnReplaceInFile(SharedState& st, const std::string& file, int column, const std::string& old,
                     const std::string& replacement);
// True when it created the (empty) file.
bool fnCreateFileIfMissing(SharedState& st, const std::string& file);
// Create "DATA\STAT.DAT" or "DATA\STAT_SCR.DAT" with the version header; true when created.
bool fnEnsureStatFile(SharedState& st);
bool fnEnsureStatScrFile(SharedState& st);
// Once per run at the first activation: brings a hi-score file of an older version to 0300.
// True when the file was upgraded.
bool fnUpgradeStatScrFile(SharedState& st);

// For the statistics routines that change a file in several steps: holds the record lock (the
// lock of the folder the four files lead to, record_folder.h) for its lifetime (nesting is fine).
// A change left pending in the journal (record_journal.h) is not finished here: the transactions
// opened under the lock read through it, and the next change written makes it together with its
// own. False, after telling the player, when another copy kept the lock (a reader is not told).
// When the lock cannot be had for another cause (files that lead into different folders or
// through another user's link, a folder that cannot be opened, too many open files), the guard
// holds without it: the files may be read, and every write is refused
// (fnRecordLockHeldForWriting).
class RecordLockGuard {
  public:
    enum Purpose { ForChanging, ForReading };
    explicit RecordLockGuard(SharedState& st, Purpose purpose = ForChanging);
    ~RecordLockGuard();
    RecordLockGuard(const RecordLockGuard&) = delete;
    RecordLockGuard& operator=(const RecordLockGuard&) = delete;
    explicit operator bool() const { return held_; }
    // Whether it holds the lock itself (or inside a guard that does).
    bool locked() const { return locked_; }

  private:
    SharedState& st_;
    std::unique_ptr<FolderLock> lock_; // of the outermost guard that took it
    bool held_ = false;
    bool locked_ = false; // false while held without the lock
};

// Whether this program holds the record lock, so that a record may be written. When it does not,
// tells the player (once) why the lock could not be had, and what a write is refused for.
bool fnRecordLockHeldForWriting(SharedState& st);

// Loads the file under the record lock, lets change edit its bytes (returning false to write
// nothing) and writes the result back safely; inside a record transaction (record_transaction.h)
// the result is only noted, for the transaction to write. existed tells change whether the file
// was there. False when nothing was written because of an error (the player was told). A file
// that cannot be read is told with whenUnreadable as its consequence (a reader that stores what
// it makes on the way gives kRecordsNotShownText).
bool fnEditRecordFile(SharedState& st, const std::string& file,
                      const std::function<bool(std::string& bytes, bool existed)>& change,
                      std::string_view whenUnreadable = kRecordsNotChangedText);

// Deletes the file the same way; true when it is gone.
bool fnDeleteRecordFile(SharedState& st, const std::string& file);

// The file's bytes for reading (as an open record transaction sees them); false when it is
// missing (silently) or unreadable (with a message).
bool fnReadRecordBytes(SharedState& st, const std::string& file, std::string& bytes);

// Writes a copy of the bytes beside the file as file + ".bad". A failure fails the open record
// transaction: the change it belongs to is not made.
bool fnKeepDamagedCopy(SharedState& st, const std::string& file, const std::string& bytes);

} // namespace kst
