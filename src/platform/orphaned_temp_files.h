// Temporary files that a run of the program left behind when it ended midway through a write
// (a crash, a kill, a power cut): they hold nothing anyone will read again.
#pragma once

#include <string>

namespace kst {

// Which of our temporary files a folder may hold, and how sure we are that they are ours.
enum class TempFolder {
    // The data folder at start-up: the files of fnWriteFileAtomic whose process id names no
    // running process (or this one, which has not written yet; a name without a process id is
    // from an older version), and those fnGetTempFileName made with the prefix "kst".
    Data,
    // The program folder at start-up: the same files of fnWriteFileAtomic, no others.
    Program,
    // A folder of the player's (where a game was saved): only the files of fnWriteFileAtomic
    // that name a writer which has ended, never this process, which may be writing there now.
    Player,
    // A folder that a file of the data folder leads to through a link, at start-up: the files of
    // fnWriteFileAtomic that name a writer which has ended (or this one, which has not written
    // yet), no others. Older versions never wrote there.
    LinkTarget,
};

// Removes the orphaned temporary files of ours from the folder; every other file stays. Returns
// how many were removed.
int fnRemoveOrphanedTempFiles(const std::string& folder, TempFolder kind = TempFolder::Data);

} // namespace kst
