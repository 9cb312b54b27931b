// Where the four statistics files are kept: the folder they lead to, through their links when
// they are links. Program folders whose files link to one place share that folder's lock, and
// the journal of their changes lies there, so that a change one copy left unfinished is finished
// by whichever copy changes the files next, never written over what the other recorded since.
// Files that lead into different folders, or to files of other names, are guarded by no one lock
// and no one journal: they are read, and every change of them is refused with a message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"

namespace kst {

struct RecordFolder {
    std::string folder; // with its trailing "/"; empty when the files have no one folder
    // Why there is none: a link that is not followed (errno, outside the file named), or files
    // that lead into different folders or to files of other names (leads: each file with the
    // file it leads to).
    int error = 0;
    std::string file;
    bool scattered = false;
    std::vector<std::pair<std::string, std::string>> leads;
};

RecordFolder fnRecordFolder(const SharedState& st);

// The journal of the record files' changes: "STAT.JNL" in their folder (in the data folder when
// they have none).
std::string fnRecordJournalPath(const SharedState& st);

// Tells the player why the record files have no folder to be changed in, and that the change is
// refused.
void fnReportNoRecordFolder(SharedState& st, const RecordFolder& where);

} // namespace kst
