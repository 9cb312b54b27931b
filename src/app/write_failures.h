// A file the program cannot write is reported once, not at every later write: the program goes
// on with the values it holds in memory. A data folder found unwritable at start-up is reported
// there, once, and silences the reports of every file inside it.
//
// What the player asked for is another matter: a write that loses a choice (options, players,
// favourites, the game chosen, ...) or a game the player played is told every time, while a
// PlayersAction marks the action under way. Only what is kept all the same (a change of the
// statistics that waits in its journal) is told once there too, and nothing more inside a data
// folder already reported: its message said for the session what will not be saved.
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
    std::set<std::string> reported;     // the texts shown
    std::string silencedFolder;         // with its trailing "/"; empty when none
    int playersActions = 0;             // PlayersAction scopes open
    std::set<std::string> toldInAction; // the texts shown in the outermost one
};

// Whether a refused write loses what it carried, or keeps it to be written later.
enum class WriteLoss { Lost, Kept };

// What a refused write of a player's choice adds when its caller says nothing more.
inline constexpr std::string_view kChoiceNotSavedText = "This change was not saved.";

// Marks an action that writes what the player chose or played: while one lives, every refusal
// that loses it is told, each time the action is taken (once within one action). Nests.
class PlayersAction {
  public:
    explicit PlayersAction(SharedState& st);
    ~PlayersAction();
    PlayersAction(const PlayersAction&) = delete;
    PlayersAction& operator=(const PlayersAction&) = delete;

  private:
    SharedState& st_;
};

// The cause of a failed write of the path, as a sentence for the player ("The disk is full.");
// empty when the error says nothing (0).
std::string fnWriteFailureCause(int error, const std::string& path);
// The same for a file that exists and could not be opened or read.
std::string fnReadFailureCause(int error, const std::string& path);

// Shows "Unable to write to " + path, the cause on a line of its own, then the consequence when
// one is given, unless the path's folder was reported or the same text was shown already (in a
// PlayersAction: in this action, unless the write loses nothing).
void fnReportWriteFailure(SharedState& st, const std::string& path, int error = errno,
                          std::string_view consequence = {}, WriteLoss loss = WriteLoss::Lost);

// The same for a failure that has a headline of its own ("Error in deleting the file: " + path).
void fnReportFileFailure(SharedState& st, const std::string& headline, const std::string& path,
                         int error, std::string_view consequence = {},
                         WriteLoss loss = WriteLoss::Lost);

// Tells the player, once a run, that the file is there and cannot be read ("Cannot open file " +
// path, the cause, the consequence); the refusal of its writes for that cause, which the
// consequence announces, is not told again outside a players' action.
void fnReportUnreadableFile(SharedState& st, const std::string& path, int error,
                            std::string_view consequence);

// Tells the player, once a run, that the data folder cannot be written, and silences the reports
// of every file inside it: that message says for the whole session what will not be saved.
void fnReportUnwritableFolder(SharedState& st, const std::string& folder, int error = errno);

} // namespace kst
