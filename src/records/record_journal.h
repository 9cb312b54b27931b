// The journal of a change that spans several statistics files ("STAT.JNL" in the folder they lead
// to, record_folder.h). It holds every
// file's new contents (or the bytes added to the game log, or its deletion) and is put in place
// whole before the first of those files changes; once all of them have changed it is deleted.
// A run that ends in between, or a file that cannot be written then (a full disk), leaves it
// behind: readers read the files as it will leave them, and the next change written or the next
// start makes the rest of the change from it. The files then hold all of the change or, when the
// journal was never complete, none of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "app/write_failures.h"

namespace kst {

struct RecordFileChange {
    enum class Kind { Write, Append, Delete };
    Kind kind = Kind::Write;
    // One of the four statistics files, by its name ("STAT.DAT") in the journal's folder, where the
    // files of whichever program folder wrote the journal lie or lead to.
    std::string file;
    std::string bytes;     // Write: the new contents; Append: the bytes added
    uint64_t appendAt = 0; // Append: the size of the file before them
};

std::string fnEncodeRecordJournal(const std::vector<RecordFileChange>& changes);
// Nothing when the text is not a whole journal or names a file other than the four. A name of an
// older journal ("DATA\STAT.DAT", relative to the program folder whose data folder held it)
// reads as the file's name.
std::optional<std::vector<RecordFileChange>> fnDecodeRecordJournal(std::string_view bytes);

// A file that a change could not be made to, and why.
struct RecordWriteFailure {
    std::string path;
    int error = 0; // errno
    bool deleting = false;
};

// Tells the player, with the cause, and the consequence when one is given.
void fnReportRecordWriteFailure(SharedState& st, const RecordWriteFailure& failure,
                                std::string_view consequence, WriteLoss loss = WriteLoss::Lost);

// What the player is told when a change is in its journal but not yet in every file.
inline constexpr std::string_view kRecordChangePendingText =
    "The statistics are kept and will be written to their files at the next start.";
// ... and when that journal cannot be read, for a reader.
inline constexpr std::string_view kPendingChangeNotShownText =
    "The records are shown without their latest change.";

// Makes one change of the file at the path. False (the player was told) when it failed.
bool fnApplyRecordFileChange(SharedState& st, const std::string& path,
                             const RecordFileChange& change);

// The name the file at the path has in the journal of the record files' folder: that of the file
// it leads to; nothing when it leads into another folder or is none of the four.
std::optional<std::string> fnRecordJournalName(const std::string& folder, const std::string& path);

// Makes the changes, then deletes the journal. Every change may be made again with the same
// result, so a run that ends midway is finished by the next. Nothing when done; else the file
// that could not be written (nobody was told), and the journal stays for the next attempt.
std::optional<RecordWriteFailure>
fnApplyRecordJournal(SharedState& st, const std::vector<RecordFileChange>& changes);

// With the record lock held: finishes the change that a journal left in place describes. A
// damaged journal is set aside (".bad") with a message. False when the change could not be
// finished (the player was told why, and that the next start finishes it).
bool fnRecoverRecordJournal(SharedState& st);

// At start-up: finishes such a change when there is one and no other running copy holds the lock
// (that copy finishes it then). Readers never do: they read through the journal.
void fnFinishPendingRecordChange(SharedState& st);

// Whether a journal holds a change not yet made in the files (one being made, or one that could
// not be finished, as on a full disk).
bool fnRecordChangePending(const SharedState& st);

// The change a journal left in place holds, for reading the files as they will be once it is
// made: nothing when there is no whole journal; false when it cannot be read.
bool fnReadPendingRecordChange(const SharedState& st,
                               std::optional<std::vector<RecordFileChange>>& changes);

} // namespace kst
