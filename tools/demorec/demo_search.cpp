#include "demo_search.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "engine/autoplay.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/game_moves.h"
#include "engine/headless_start.h"
#include "engine/history.h"
#include "engine/pairing_press.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/saved_game_file.h"
#include "engine/saved_games.h"
#include "engine/score.h"
#include "engine/win_test.h"
#include "platform/file_system.h"

namespace kst {

namespace {

constexpr int kAddToFourteen = 3, kPyramid = 4, kPokerGrid = 9;
constexpr int kGolfTypes[] = {2, 12, 15};

// One thing the player can try: a card to a target pile, a click on the stock, or a pair of
// cards chosen in a pairing game.
struct Action {
    enum Kind : uint8_t { Move, Stock, Pair, Select, SelectStock } kind = Move;
    uint8_t targetKind = 0; // namespace kind
    uint8_t index = 0;      // 0-based pile of that kind
    int16_t card = 0, second = 0;
    std::array<int16_t, 6> chosen{}; // Select: the cards pressed in turn, 0 after the last
};

int word(const SharedState& st, int n) {
    return st.GameDef[size_t(n)];
}

bool isGolf(const SharedState& st) {
    const int type = word(st, gd::GameType);
    return std::find(std::begin(kGolfTypes), std::end(kGolfTypes), type) != std::end(kGolfTypes);
}

bool isPairing(const SharedState& st) {
    const int type = word(st, gd::GameType);
    return type == kAddToFourteen || type == kPyramid;
}

uint64_t positionKey(const SharedState& st) {
    std::vector<std::string> lines;
    fnPilesToStrings(st, lines);
    std::string key;
    for (const auto& line : lines) {
        key += line;
        key += '|';
    }
    // With unlimited passes the pass count changes nothing a player can do.
    if (word(st, gd::Passes) != -1) key += std::to_string(st.PlayState[ps::PassNumber]);
    key += '|';
    key += std::to_string(st.CountedEvents);
    return std::hash<std::string>{}(key);
}

std::string targetName(const Action& a) {
    switch (a.targetKind) {
    case kind::Foundation:
        return "Dest" + std::to_string(a.index + 1);
    case kind::Tableau:
        return "Fila" + std::to_string(a.index + 1);
    case kind::Reserve:
        return "Appogg" + std::to_string(a.index + 1);
    case kind::SecondWaste:
        return "Waste";
    default:
        return {};
    }
}

std::string describe(const Action& a) {
    switch (a.kind) {
    case Action::Move:
        return "card " + fnIntToZeroPadStr(a.card, 3) + " to " + targetName(a);
    case Action::Stock:
        return "a click on the stock";
    case Action::Pair:
        return "the pair " + fnIntToZeroPadStr(a.card, 3) + " " + fnIntToZeroPadStr(a.second, 3);
    case Action::Select: {
        std::string text = "the selection";
        for (int16_t c : a.chosen)
            if (c > 0) text += " " + fnIntToZeroPadStr(c, 3);
        return text;
    }
    case Action::SelectStock:
        return "a press on the stock";
    }
    return {};
}

// True when the pile's cards from `slot` up are all face up and the card below (if any) is face
// down: moving them uncovers something.
bool uncovers(const SharedState& st, std::string_view pile, int slot) {
    return slot == 0 || fnIsCardFaceDown(st, fnCardAt(pile, size_t(3 * (slot - 1))));
}

// The moves the rules allow in this position, the most promising first: cards to the
// foundations, moves that uncover a card or empty a pile, cards from the waste and the reserves
// onto piles, other moves onto piles, cards to the reserves, the stock, and last cards taken
// back from the foundations. Each card is picked up once, as a drag would take it, and offered
// to every pile that would take it.
std::vector<Action> candidates(SharedState& st) {
    std::vector<std::pair<int, Action>> ranked;
    const int foundations = fnFoundationsInUse(st), tableaus = fnTableausInUse(st),
              reserves = fnReservesInUse(st);
    auto offer = [&](int card, int tableauRank, bool wholePile, bool fromFoundation) {
        std::string reason;
        if (fnPickUpCard(st, card, reason) == PickUp::Nothing) {
            fnEndDrag(st);
            return;
        }
        auto add = [&](int rank, uint8_t targetKind, int index, const std::string& name) {
            if (fnCanDropOn(st, card, name))
                ranked.emplace_back(
                    rank, Action{Action::Move, targetKind, uint8_t(index), int16_t(card), 0, {}});
        };
        if (!fromFoundation)
            for (int f = 0; f < foundations; ++f)
                add(0, kind::Foundation, f, "Dest" + std::to_string(f + 1));
        bool emptyTried = false;
        for (int t = 0; t < tableaus; ++t) {
            const bool empty = fnPile(st.TableauPiles, t).empty();
            // A whole pile onto an empty pile changes nothing; one empty pile is as good as
            // another.
            if (empty && (wholePile || emptyTried)) continue;
            emptyTried = emptyTried || empty;
            add(empty ? tableauRank + 1 : tableauRank, kind::Tableau, t,
                "Fila" + std::to_string(t + 1));
        }
        bool emptyReserveTried = false;
        for (int r = 0; r < reserves && !fromFoundation; ++r) {
            const bool empty = fnPile(st.ReservePiles, r).empty();
            if (empty && emptyReserveTried) continue;
            emptyReserveTried = emptyReserveTried || empty;
            add(5, kind::Reserve, r, "Appogg" + std::to_string(r + 1));
        }
        fnEndDrag(st);
    };

    if (isGolf(st)) {
        for (int t = 0; t < tableaus; ++t)
            if (int card = fnPileTopCard(fnPile(st.TableauPiles, t)); card > 0)
                ranked.emplace_back(
                    0, Action{Action::Move, uint8_t(kind::SecondWaste), 0, int16_t(card), 0, {}});
    } else {
        for (int t = 0; t < tableaus; ++t) {
            std::string_view pile = fnPile(st.TableauPiles, t);
            for (int slot = fnPileCardCount(pile) - 1; slot >= 0; --slot) {
                const int card = fnCardAt(pile, size_t(3 * slot));
                if (card <= 0 || fnIsCardFaceDown(st, card)) break;
                offer(card, uncovers(st, pile, slot) ? 1 : 4, slot == 0, false);
            }
        }
        for (int r = 0; r < reserves; ++r)
            if (int card = fnPileTopCard(fnPile(st.ReservePiles, r)); card > 0)
                offer(card, 3, false, false);
        if (int card = fnPileTopCard(fnPile(st.StockPiles, kWasteIndex)); card > 0)
            offer(card, 2, false, false);
        if (word(st, gd::FoundationTakeBack))
            for (int f = 0; f < foundations; ++f)
                if (int card = fnPileTopCard(fnPile(st.FoundationPiles, f)); card > 0)
                    offer(card, 7, false, true);
    }
    if (word(st, gd::StockCount) > 0) ranked.emplace_back(6, Action{Action::Stock, 0, 0, 0, 0, {}});

    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Action> out;
    out.reserve(ranked.size());
    for (const auto& r : ranked)
        out.push_back(r.second);
    return out;
}

// Pairing games: every free card that is removed alone, and every pair of free cards whose
// ranks make the game's sum; then the stock. In the pyramid the waste's top card is free too, and
// the stock's top card may complete a selection.
std::vector<Action> pairCandidates(const SharedState& st) {
    const bool pyramid = word(st, gd::GameType) == kPyramid;
    const int sum = pyramid ? 13 : 14;
    std::vector<int> free;
    for (int t = 0; t < fnTableausInUse(st); ++t) {
        std::string_view pile = fnPile(st.TableauPiles, t);
        for (int slot = 0; slot < fnPileCardCount(pile); ++slot) {
            const int card = fnCardAt(pile, size_t(3 * slot));
            if (card <= 0) continue;
            const bool isFree = word(st, gd::GameType) == kPyramid
                                    ? fnIsPyramidCardFree(st, card)
                                    : slot == fnPileCardCount(pile) - 1;
            if (isFree) free.push_back(card);
        }
    }
    const int wasteTop = fnPileTopCard(fnPile(st.StockPiles, kWasteIndex));
    if (pyramid && wasteTop > 0) free.push_back(wasteTop);
    const int stockTop = pyramid ? fnPileTopCard(fnPile(st.StockPiles, kStockIndex)) : 0;
    std::vector<Action> out;
    for (size_t i = 0; i < free.size(); ++i) {
        const int rank = fnCardRank(free[i]);
        if (rank == sum) out.push_back({Action::Pair, 0, 0, int16_t(free[i]), 0, {}});
        for (size_t j = i + 1; j < free.size(); ++j)
            if (rank + fnCardRank(free[j]) == sum)
                out.push_back({Action::Pair, 0, 0, int16_t(free[i]), int16_t(free[j]), {}});
        if (stockTop > 0 && rank + fnCardRank(stockTop) == sum)
            out.push_back({Action::Pair, 0, 0, int16_t(free[i]), int16_t(stockTop), {}});
    }
    if (word(st, gd::StockCount) > 0) out.push_back({Action::Stock, 0, 0, 0, 0, {}});
    return out;
}

// Games that select by their rule word: every set of pressable cards that the rule completes
// (found by growing sets the rule does not refuse), a face-down top card to turn, and the press
// on the stock of the games that deal from it. A pile offers its top card; a game of one pile
// (a row) offers all of it.
std::vector<Action> selectionCandidates(SharedState& st) {
    std::vector<Action> out;
    std::vector<int> pressable;
    const int tableaus = fnTableausInUse(st);
    for (int t = 0; t < tableaus; ++t) {
        std::string_view pile = fnPile(st.TableauPiles, t);
        const int n = fnPileCardCount(pile);
        for (int slot = tableaus == 1 ? 0 : n - 1; slot >= 0 && slot < n; ++slot) {
            const int card = fnCardAt(pile, size_t(3 * slot));
            if (card <= 0) continue;
            if (!fnIsCardFaceDown(st, card))
                pressable.push_back(card);
            else if (slot == n - 1)
                out.push_back({Action::Select, 0, 0, 0, 0, {int16_t(card)}});
        }
    }
    std::string& selection = st.FoundationPiles[0];
    const std::string before = selection;
    Action chosen{Action::Select, 0, 0, 0, 0, {}};
    std::function<void(size_t, size_t)> grow = [&](size_t from, size_t size) {
        for (size_t i = from; i < pressable.size(); ++i) {
            chosen.chosen[size] = int16_t(pressable[i]);
            selection += fnCardText(pressable[i]);
            if (!fnSelectionBreaksRule(st)) {
                if (fnSelectionComplete(st))
                    out.push_back(chosen);
                else if (size + 1 < chosen.chosen.size())
                    grow(i + 1, size + 1);
            }
            selection.resize(selection.size() - 3);
            chosen.chosen[size] = 0;
        }
    };
    selection.clear();
    grow(0, 0);
    selection = before;
    out.push_back({Action::SelectStock, 0, 0, 0, 0, {}});
    return out;
}

// Carries the action out; true when the position changed.
bool apply(SharedState& st, const Action& a, uint64_t before) {
    std::string reason;
    switch (a.kind) {
    case Action::Move:
        if (!fnMoveCardTo(st, a.card, targetName(a), reason)) return false;
        if (!st.GameWonFlag) fnAutoplayUntilStill(st);
        return true;
    case Action::Stock:
        fnClickStock(st, reason);
        if (!st.GameWonFlag) fnAutoplayUntilStill(st);
        return positionKey(st) != before;
    case Action::Pair:
        fnTogglePairSelection(st, a.card);
        if (a.second != 0 && !fnPile(st.FoundationPiles, 0).empty())
            fnTogglePairSelection(st, a.second);
        // A selection left over means nothing was removed: take it back.
        while (int card = fnPileTopCard(fnPile(st.FoundationPiles, 0)))
            fnTogglePairSelection(st, card);
        return positionKey(st) != before;
    case Action::Select:
        for (int16_t c : a.chosen)
            if (c > 0) fnPairingCardPress(st, c);
        while (int card = fnPileTopCard(fnPile(st.FoundationPiles, 0)))
            fnPairingCardPress(st, card);
        return positionKey(st) != before;
    case Action::SelectStock:
        if (!fnPairingStockPress(st)) return false;
        return positionKey(st) != before;
    }
    return false;
}

// Takes back every step made since `steps`.
void undoTo(SharedState& st, int steps) {
    while (fnUndoSteps(st) > steps)
        fnUndoRedo(st, true, true);
    for (auto& stack : st.RedoStacks)
        stack.clear();
    st.RedoLog.clear();
    st.GameWonFlag = false;
}

// The demo panel rewinds a demonstration and redoes its steps: both ways must lead through the
// same positions to the won one.
bool replaysToTheWin(SharedState& st) {
    std::vector<std::string> won;
    fnPilesToStrings(st, won);
    const int steps = fnUndoSteps(st);
    while (fnUndoSteps(st) > 0)
        if (!fnUndoRedo(st, true, true)) return false;
    while (fnRedoSteps(st) > 0)
        if (!fnUndoRedo(st, false, true)) return false;
    std::vector<std::string> replayed;
    fnPilesToStrings(st, replayed);
    return fnUndoSteps(st) == steps && replayed == won && fnIsGameWon(st);
}

struct Frame {
    std::vector<Action> actions;
    size_t next = 0;
    int steps = 0; // undo steps at this position
    uint64_t key = 0;
    int16_t passes = 1;
    int counted = 0;
};

Frame frameHere(SharedState& st, std::vector<Action> actions) {
    return {std::move(actions), 0, fnUndoSteps(st), positionKey(st), st.PlayState[ps::PassNumber],
            st.CountedEvents};
}

// Back to the frame's position. Undo reads a plain redeal's pass from the stock, which cannot
// tell a redeal that left the piles as they were; the search puts the counters back itself, and
// only a difference in the piles is a history that lies. False then.
bool backTo(SharedState& st, const Frame& frame) {
    undoTo(st, frame.steps);
    st.PlayState[ps::PassNumber] = frame.passes;
    st.CountedEvents = frame.counted;
    return positionKey(st) == frame.key;
}

} // namespace

bool fnDemoSearchable(const SharedState& st) {
    return word(st, gd::GameType) != kPokerGrid;
}

DemoSearchResult fnSearchWin(SharedState& st, const DemoSearchLimits& limits) {
    DemoSearchResult result;
    if (!fnDemoSearchable(st)) return result;
    st.AutoplayOn = limits.autoplay;
    const auto actionsHere = [&] {
        if (fnIsSelectionPairingGame(st)) return selectionCandidates(st);
        return isPairing(st) ? pairCandidates(st) : candidates(st);
    };
    std::unordered_set<uint64_t> seen;
    std::vector<Frame> path;
    path.push_back(frameHere(st, actionsHere()));
    seen.insert(path.back().key);
    result.positions = 1;
    while (!path.empty()) {
        Frame& here = path.back();
        if (here.next == here.actions.size() || int(path.size()) > limits.maxDepth) {
            path.pop_back();
            if (!path.empty() && !backTo(st, path.back())) {
                result.error = "undo does not take back the moves after " +
                               describe(path.back().actions[path.back().next - 1]);
                return result;
            }
            continue;
        }
        const Action action = here.actions[here.next++];
        if (!apply(st, action, here.key)) {
            backTo(st, here); // a click that changed nothing may still have left a step
            continue;
        }
        if (st.GameWonFlag) {
            result.won = true;
            return result;
        }
        if (!seen.insert(positionKey(st)).second || result.positions >= limits.maxPositions) {
            if (!backTo(st, here)) {
                result.error = "undo does not take back " + describe(action);
                return result;
            }
            if (result.positions >= limits.maxPositions) break;
            continue;
        }
        ++result.positions;
        path.push_back(frameHere(st, actionsHere()));
    }
    result.exhausted = path.empty();
    if (!path.empty()) backTo(st, path.front());
    return result;
}

DemoSearchResult fnRecordDemo(const std::string& programFolder, int gameId,
                              const std::string& dealNumber, const DemoSearchLimits& limits,
                              std::string& error) {
    SharedState st;
    RecordingUi quiet;
    st.ui = &quiet;
    error.clear();
    if (!fnStartHeadlessGame(st, programFolder, gameId, dealNumber, error)) return {};
    if (!fnDemoSearchable(st)) {
        error = "not searched (cards placed on a grid)";
        return {};
    }
    DemoSearchResult result = fnSearchWin(st, limits);
    if (!result.won) {
        error = result.error;
        return result;
    }
    if (!replaysToTheWin(st)) {
        error = "the recorded history does not replay to the win";
        result.won = false;
        return result;
    }

    // A demonstration belongs to no player.
    fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, "");
    const std::string bytes = fnJoinLines(fnSavedGameLines(st, 0));
    SavedGame check;
    error = fnParseSavedGame(
        bytes, [&st](int id) { return fnSavedGameRules(st, id); }, check);
    if (!error.empty()) {
        result.won = false;
        return result;
    }
    const std::string path = fnDemoFilePath(st, gameId);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!fnWriteFileAtomic(path, bytes)) {
        error = "cannot write " + path;
        result.won = false;
    }
    return result;
}

} // namespace kst
