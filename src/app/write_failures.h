// A file the program cannot write is reported once, not at every later write: the program goes
// on with the values it holds in memory. A data folder found unwritable at start-up is reported
// there, once, and silences the reports of every file inside it.
#pragma once

#include <set>
#include <string>

namespace kst {

struct SharedState;

struct WriteFailureLog {
    std::set<std::string> reported;
    std::string silencedFolder; // with its trailing "/"; empty when none
};

// Shows "Unable to write to " + path unless this path (or its folder) was already reported.
void fnReportWriteFailure(SharedState& st, const std::string& path);

// Tells the player, once a run, that the data folder cannot be written, and silences the reports
// of every file inside it.
void fnReportUnwritableFolder(SharedState& st, const std::string& folder);

} // namespace kst
