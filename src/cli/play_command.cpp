// play GAME_ID DEAL_NUMBER: a deal played from commands, one a line of standard input.
#include <iostream>
#include <sstream>
#include <vector>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "commands.h"
#include "engine/autoplay.h"
#include "engine/card_press.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/history.h"
#include "engine/move_executor.h"
#include "engine/pile_names.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/score.h"
#include "engine/stock_actions.h"
#include "engine/win_test.h"

namespace kst::cli {

namespace {

struct Session {
    SharedState& st;
    bool over = false;
    bool won = false;
};

// Everything a command may change, to tell a command that changed nothing.
struct Snapshot {
    std::vector<std::string> lines;
    int steps, redoSteps, passes;
    explicit Snapshot(const SharedState& st)
        : steps(fnUndoSteps(st)), redoSteps(fnRedoSteps(st)), passes(st.PlayState[ps::PassNumber]) {
        fnPilesToStrings(st, lines);
    }
    bool operator==(const Snapshot&) const = default;
};

// The card code of a command's word: 1 to 3 digits naming a card of the game.
int parseCard(const SharedState& st, const std::string& word) {
    if (word.empty() || word.size() > 3 ||
        word.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    int code = std::stoi(word);
    return code >= 1 && code <= st.GameDef[gd::CardCount] ? code : 0;
}

std::string move(Session& s, const std::string& cardWord, const std::string& target) {
    SharedState& st = s.st;
    int card = parseCard(st, cardWord);
    if (card == 0 || fnFindCardSpot(st, card).pileKind == kind::NotFound)
        return "no card " + cardWord + " on the table";
    std::string reason;
    return fnMoveCardTo(st, card, target, reason) ? "" : reason;
}

// A press on a card that selects or turns it: the pairing and selection games' way to play.
std::string press(Session& s, const std::string& cardWord) {
    SharedState& st = s.st;
    int card = parseCard(st, cardWord);
    if (card == 0 || fnFindCardSpot(st, card).pileKind == kind::NotFound)
        return "no card " + cardWord + " on the table";
    std::string reason;
    return fnPressCard(st, card, reason) == CardPress::Done ? "" : reason;
}

std::string stock(Session& s) {
    Snapshot before(s.st);
    std::string reason;
    if (!fnClickStock(s.st, reason)) return reason;
    return Snapshot(s.st) == before ? "the stock has nothing to give" : "";
}

std::string autoplay(Session& s) {
    Snapshot before(s.st);
    s.st.AutoplayOn = true;
    fnAutoplayUntilStill(s.st);
    s.st.AutoplayOn = false;
    return Snapshot(s.st) == before ? "no card can go to a foundation" : "";
}

// Ends the game once the layout is won, as the table does after a winning move.
void checkWon(Session& s) {
    if (s.over || !s.st.GameWonFlag) return;
    s.over = true;
    s.won = fnGameDeclaredWon(s.st);
    s.st.GameRunning = false;
}

std::string runCommand(Session& s, const std::string& line) {
    std::istringstream words(line);
    std::string command, a, b, extra;
    words >> command >> a >> b >> extra;
    if (command != "move" && command != "press" && command != "stock" && command != "undo" &&
        command != "redo" && command != "autoplay")
        return "unknown command " + command;
    if (!extra.empty()) return "too many words";
    if (command == "move") {
        if (a.empty() || b.empty()) return "move needs a card and a target";
    } else if (command == "press") {
        if (a.empty() || !b.empty()) return "press needs one card";
    } else if (!a.empty()) {
        return command + " takes no words";
    }
    if (s.over) return "the game is over";
    if (command == "move") return move(s, a, b);
    if (command == "press") return press(s, a);
    if (command == "stock") return stock(s);
    if (command == "autoplay") return autoplay(s);
    bool undo = command == "undo";
    if (!fnUndoRedo(s.st, undo, false)) return undo ? "nothing to undo" : "nothing to redo";
    return "";
}

// Plays the input on the dealt game and prints the result.
void playCommands(SharedState& st, std::istream& in, std::ostream& out) {
    Session s{st};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string refused = runCommand(s, line);
        if (!refused.empty()) out << "refused: " << refused << "\n";
        checkWon(s);
    }
    std::vector<std::string> lines;
    fnPilesToStrings(st, lines);
    for (const std::string& l : lines)
        out << l << "\n";
    out << "score " << fnCurrentScore(st) << "\n"
        << "passes " << st.PlayState[ps::PassNumber] << "\n"
        << "moves " << fnUndoSteps(st) << "\n"
        << "won " << (s.won ? "yes" : "no") << "\n";
}

} // namespace

int runPlay(const std::vector<std::string>& args) {
    SharedState st;
    int exitCode = 0;
    if (!dealFromArguments(st, args, "play", exitCode)) return exitCode;
    // A notice during play is the reason of a refusal, printed as one.
    RecordingUi quiet;
    st.ui = &quiet;
    playCommands(st, std::cin, std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace kst::cli
