// A file the program cannot write is reported once, not at every later write: the program goes
// on with the values it holds in memory. A data folder found unwritable at start-up is reported
// there, once, and silences the reports of every file inside it.
//
// Every report names the cause the system gave (a full disk, a read-only file or folder, ...), so
// the player knows what to mend. The cause is the errno of the failed call; by default errno as
// it stands where the report is made, so report right after the failure, before anything else
// touches it.
#pragma once

#include <cerrno>
#include <set>
#include <string>
#include <string_view>

namespace kst {

struct SharedState;

struct WriteFailureLog {
    std::set<std::string> reported; // the texts shown
    std::string silencedFolder;     // with its trailing "/"; empty when none
};

// The cause of a failed write of the path, as a sentence for the player ("The disk is full.");
// empty when the error says nothing (0).
std::string fnWriteFailureCause(int error, const std::string& path);

// Shows "Unable to write to " + path, the cause on a line of its own, then the consequence when
// one is given, unless the same text was shown already or the path's folder was reported.
void fnReportWriteFailure(SharedState& st, const std::string& path, int error = errno,
                          std::string_view consequence = {});

// The same for a failure that has a headline of its own ("Error in deleting the file: " + path).
void fnReportFileFailure(SharedState& st, const std::string& headline, const std::string& path,
                         int error, std::string_view consequence = {});

// Tells the player, once a run, that the data folder cannot be written, and silences the reports
// of every file inside it.
void fnReportUnwritableFolder(SharedState& st, const std::string& folder, int error = errno);

} // namespace kst
