// The saved history holds positions, not actions: each step's action is found by trying the
// actions a player could have made there (the cards the step moved, dropped where they went or
// pressed; the stock; automatic play; last the moved cards on every pile) until one reaches the
// recorded position. A failed try is taken back by restoring what it may have changed: the
// piles, the play words and settings, and the history past its old length.
#include "demo_judge.h"

#include <algorithm>
#include <map>

#include "app/game_def_file.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/headless_start.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/saved_game_file.h"
#include "engine/saved_games.h"
#include "engine/win_test.h"
#include "solver_action.h"

namespace kst {

namespace {

using solver::Action;

// The saved pile lines: the stock group (stock, waste, second waste), then the foundations, the
// tableau piles and the reserves.
constexpr int kStockLine = 0, kWasteLine = 1, kSecondWasteLine = 2, kFoundationLine = 3,
              kTableauLine = 19, kReserveLine = 47;
// Beyond this many moved cards a step is a deal or a redeal, never one card put anywhere.
constexpr size_t kMostMovedForAnyTarget = 13;

struct Position {
    std::vector<std::string> lines;
    int passes = 0;
    bool operator==(const Position&) const = default;
};

Position positionOf(const SharedState& st) {
    Position p;
    fnPilesToStrings(st, p.lines);
    p.passes = st.PlayState[ps::PassNumber];
    return p;
}

struct Spot {
    int line = -1, slot = 0;
    bool faceUp = false;
    auto operator<=>(const Spot&) const = default;
};

// Each card's line and place in it; gaps are no cards.
std::map<int, Spot> spotsOf(const Position& p) {
    std::map<int, Spot> spots;
    for (size_t line = 0; line < p.lines.size(); ++line)
        for (size_t at = 0; at + 4 <= p.lines[line].size(); at += 4) {
            const int card = std::atoi(p.lines[line].substr(at, 3).c_str());
            if (card > 0) spots[card] = {int(line), int(at / 4), p.lines[line][at + 3] == '1'};
        }
    return spots;
}

// The move of a card onto the pile of a saved line; false for the stock, which takes no card.
bool moveTo(int card, int line, Action& out) {
    if (line == kWasteLine)
        out = Action::move(card, kind::Waste, 0);
    else if (line == kSecondWasteLine)
        out = Action::move(card, kind::SecondWaste, 0);
    else if (line >= kFoundationLine && line < kTableauLine)
        out = Action::move(card, kind::Foundation, line - kFoundationLine);
    else if (line >= kTableauLine && line < kReserveLine)
        out = Action::move(card, kind::Tableau, line - kTableauLine);
    else if (line >= kReserveLine)
        out = Action::move(card, kind::Reserve, line - kReserveLine);
    else
        return false;
    return true;
}

Action pressOf(const std::vector<int>& cards) {
    Action a;
    a.kind = Action::Press;
    for (int c : cards)
        if (a.pressed < a.cards.size()) a.cards[a.pressed++] = uint8_t(c);
    return a;
}

// The actions that may lead from one position to the next, the likeliest first.
std::vector<Action> candidates(const SharedState& st, const Position& from, const Position& to) {
    const std::map<int, Spot> before = spotsOf(from), after = spotsOf(to);
    std::vector<std::pair<Spot, int>> moved; // in the order they lay
    std::vector<int> turned;
    for (const auto& [card, spot] : before) {
        auto there = after.find(card);
        if (there == after.end() || there->second.line != spot.line)
            moved.emplace_back(spot, card);
        else if (there->second.faceUp != spot.faceUp)
            turned.push_back(card);
    }
    std::sort(moved.begin(), moved.end());
    std::vector<int> cards;
    for (const auto& m : moved)
        cards.push_back(m.second);

    std::vector<Action> out;
    Action a;
    for (int card : cards)
        if (auto there = after.find(card);
            there != after.end() && moveTo(card, there->second.line, a))
            out.push_back(a);
    out.push_back(Action::stock());
    // Pressed cards, with or without the stock's cards that then filled their gaps.
    std::vector<int> pressed;
    for (const auto& [spot, card] : moved)
        if (spot.line != kStockLine) pressed.push_back(card);
    for (const std::vector<int>* set : {&cards, &pressed})
        if (!set->empty() && set->size() <= a.cards.size()) {
            out.push_back(pressOf(*set));
            out.push_back(pressOf(std::vector<int>(set->rbegin(), set->rend())));
        }
    for (int card : cards)
        out.push_back(pressOf({card}));
    for (int card : turned)
        out.push_back(pressOf({card}));
    out.push_back(Action::autoplay());
    if (cards.size() <= kMostMovedForAnyTarget) {
        const int lines[][2] = {{kWasteLine, kSecondWasteLine + 1},
                                {kFoundationLine, kFoundationLine + fnFoundationsInUse(st)},
                                {kTableauLine, kTableauLine + fnTableausInUse(st)},
                                {kReserveLine, kReserveLine + fnReservesInUse(st)}};
        for (int card : cards)
            for (const auto& range : lines)
                for (int line = range[0]; line < range[1]; ++line)
                    if (moveTo(card, line, a)) out.push_back(a);
    }
    return out;
}

// What a tried action may change, to take it back.
struct Undoable {
    std::vector<std::string> stock, foundations, tableau, reserves, cardTable;
    std::array<int16_t, kPlayStateWords> playState;
    PreferenceSlots prefs;
    std::string undoLog;
    std::array<size_t, 4> undoLines;
    int32_t countedEvents;
    bool won;

    explicit Undoable(const SharedState& st)
        : stock(st.StockPiles), foundations(st.FoundationPiles), tableau(st.TableauPiles),
          reserves(st.ReservePiles), cardTable(st.CardTable), playState(st.PlayState),
          prefs(st.prefs), undoLog(st.UndoLog), countedEvents(st.CountedEvents),
          won(st.GameWonFlag) {
        for (size_t g = 0; g < 4; ++g)
            undoLines[g] = st.UndoStacks[g].size();
    }
    void restore(SharedState& st) const {
        st.StockPiles = stock;
        st.FoundationPiles = foundations;
        st.TableauPiles = tableau;
        st.ReservePiles = reserves;
        st.CardTable = cardTable;
        st.PlayState = playState;
        st.prefs = prefs;
        st.UndoLog = undoLog;
        for (size_t g = 0; g < 4; ++g) {
            st.UndoStacks[g].resize(undoLines[g]);
            st.RedoStacks[g].clear();
        }
        st.RedoLog.clear();
        st.CountedEvents = countedEvents;
        st.GameWonFlag = won;
        st.MovingCards = 0;
    }
};

// Plays the step after position `at` of the recording: the position reached (after the steps
// the action made), or 0 when no action of a player reaches a recorded position.
size_t playStep(SharedState& st, const std::vector<Position>& recorded, size_t at) {
    const int steps = fnUndoSteps(st);
    const Undoable before(st);
    for (const Action& a : candidates(st, recorded[at], recorded[at + 1])) {
        std::string reason;
        bool done = fnApplyAction(st, a, reason);
        // A click that only arms the stock's redeal is carried out by the next click.
        if (done && a.kind == Action::Stock && fnUndoSteps(st) == steps)
            done = fnApplyAction(st, a, reason);
        const size_t reached = at + size_t(std::max(fnUndoSteps(st) - steps, 0));
        if (done && reached > at && reached < recorded.size() &&
            positionOf(st) == recorded[reached])
            return reached;
        before.restore(st);
    }
    return 0;
}

// The positions of the demonstration from its deal to its end, as its history redoes them.
bool recordedPositions(const std::string& folder, const SavedGame& demo, std::vector<Position>& out,
                       std::string& error) {
    SharedState st;
    RecordingUi quiet;
    st.ui = &quiet;
    if (!fnStartHeadlessGame(st, folder, demo.gameId, demo.dealNumber, error)) return false;
    fnLaySavedPosition(st, demo);
    st.PlayState[ps::PassNumber] = int16_t(demo.passNumber);
    while (fnUndoRedo(st, true, true)) {
    }
    out = {positionOf(st)};
    while (fnUndoRedo(st, false, true))
        out.push_back(positionOf(st));
    return true;
}

} // namespace

bool fnDemoPlaysToTheWin(const std::string& programFolder, const std::string& bytes,
                         std::string& error) {
    SharedState catalogue;
    RecordingUi quiet;
    catalogue.ui = &quiet;
    if (!fnGlobalsCreate(catalogue, programFolder)) {
        error = "the program folder is unusable";
        return false;
    }
    error = fnLoadGameCatalogue(catalogue);
    if (!error.empty()) return false;
    SavedGame demo;
    error = fnParseSavedGame(
        bytes, [&catalogue](int id) { return fnSavedGameRules(catalogue, id); }, demo);
    std::vector<Position> recorded;
    if (!error.empty() || !recordedPositions(programFolder, demo, recorded, error)) return false;

    SharedState played;
    played.ui = &quiet;
    if (!fnStartHeadlessGame(played, programFolder, demo.gameId, demo.dealNumber, error))
        return false;
    if (positionOf(played) != recorded.front()) {
        error = "the demonstration does not start from the deal of its number";
        return false;
    }
    const size_t last = recorded.size() - 1;
    for (size_t at = 0; at < last;) {
        if (fnGameDeclaredWon(played)) {
            error = "the game is declared won after step " + std::to_string(at) + " of " +
                    std::to_string(last);
            return false;
        }
        const size_t reached = playStep(played, recorded, at);
        if (reached == 0) {
            error = "no action of a player makes step " + std::to_string(at + 1) + " of " +
                    std::to_string(last);
            return false;
        }
        at = reached;
    }
    if (!fnGameDeclaredWon(played)) {
        error = "the game is not declared won after the last step";
        return false;
    }
    return true;
}

} // namespace kst
