// The journal of a change that spans several statistics files ("DATA\STAT.JNL"). It holds every
// file's new contents (or the bytes added to the game log, or its deletion) and is put in place
// whole before the first of those files changes; once all of them have changed it is deleted.
// A run that ends in between leaves it behind, and whoever takes the record lock next makes the
// rest of the change from it: the files then hold all of the change or, when the journal was
// never complete, none of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"

namespace kst {

struct RecordFileChange {
    enum class Kind { Write, Append, Delete };
    Kind kind = Kind::Write;
    std::string file;      // one of the four statistics files, relative to the program folder
    std::string bytes;     // Write: the new contents; Append: the bytes added
    uint64_t appendAt = 0; // Append: the size of the file before them
};

std::string fnEncodeRecordJournal(const std::vector<RecordFileChange>& changes);
// Nothing when the text is not a whole journal or names a file other than the four.
std::optional<std::vector<RecordFileChange>> fnDecodeRecordJournal(std::string_view bytes);

// Makes one change of the file at the path. False (the player was told) when it failed.
bool fnApplyRecordFileChange(SharedState& st, const std::string& path,
                             const RecordFileChange& change);

// Makes the changes, then deletes the journal. Every change may be made again with the same
// result, so a run that ends midway is finished by the next. False (the player was told) when a
// file could not be written; the journal then stays for the next attempt.
bool fnApplyRecordJournal(SharedState& st, const std::vector<RecordFileChange>& changes);

// With the record lock held: finishes the change that a journal left by an ended run describes.
// A damaged journal is set aside (".bad") with a message. False when the change could not be
// finished (the player was told): the files must not be changed before it is.
bool fnRecoverRecordJournal(SharedState& st);

// Finishes such a change before the files are read, when there is one and nobody is making it.
void fnFinishPendingRecordChange(SharedState& st);

// Whether a journal holds a change not yet made in the files (one being made, or one that could
// not be finished, as on a full disk).
bool fnRecordChangePending(const SharedState& st);

// The change a journal left in place holds, for reading the files as they will be once it is
// made: nothing when there is no whole journal; false when it cannot be read.
bool fnReadPendingRecordChange(const SharedState& st,
                               std::optional<std::vector<RecordFileChange>>& changes);

} // namespace kst
