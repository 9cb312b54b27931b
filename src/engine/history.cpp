#include "engine/history.h"

#include <algorithm>

#include "app/game_def_check.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "engine/move_log.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/score.h"

namespace kst {

namespace {

constexpr std::array<int, 4> kGroupLines = {kStockPiles, kFoundationPiles, kTableauPiles,
                                            kReservePiles};

std::array<std::vector<std::string>*, 4> pileGroups(SharedState& st) {
    return {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles};
}

bool stockHoldsCards(const SharedState& st) {
    return !fnPile(st.StockPiles, kStockIndex).empty();
}

// Pops the newest step of one side into the piles, from the last line of each list back.
void popStep(SharedState& st, std::array<std::vector<std::string>, 4>& side) {
    auto groups = pileGroups(st);
    for (int g = 0; g < 4; ++g)
        for (int i = kGroupLines[size_t(g)] - 1; i >= 0; --i)
            fnPopSnapshotLine(st, *groups[size_t(g)], side[size_t(g)], i);
}

// Moves PassNumber and CountedEvents by the codes of a step's log entry.
void applyLogEntry(SharedState& st, const std::string& entry, int direction) {
    for (size_t p = 0; p + 3 <= entry.size(); p += 3) {
        std::string_view code = std::string_view(entry).substr(p, 3);
        if (code == logev::CountedDeal) st.CountedEvents += direction;
        if (code == logev::SpecialRedeal || code == logev::PlainRedeal)
            st.PlayState[ps::PassNumber] += int16_t(direction);
    }
}

} // namespace

bool fnIsPairingGame(const SharedState& st) {
    return fnIsPairingDefinition(st.GameDef);
}

int fnUndoSteps(const SharedState& st) {
    return int(st.UndoStacks[GroupStock].size()) / kStockPiles;
}

int fnRedoSteps(const SharedState& st) {
    return int(st.RedoStacks[GroupStock].size()) / kStockPiles;
}

void fnPushPileHistory(SharedState& st, bool toUndo, bool clearRedo) {
    // A new step on one side allows one more use of the other side in the one-level mode.
    if (toUndo)
        fnSetPrefField(st.prefs, pref::UndoUsed, pref::UndoUsedW, "0");
    else
        fnSetPrefField(st.prefs, pref::RedoUsed, pref::RedoUsedW, "0");
    if (!toUndo && clearRedo) {
        for (auto& list : st.RedoStacks)
            list.clear();
        st.RedoLog.clear();
        return;
    }
    std::vector<std::string> lines;
    fnPilesToStrings(st, lines);
    if (fnIsPairingGame(st)) lines[kStockPiles].clear();
    auto& side = toUndo ? st.UndoStacks : st.RedoStacks;
    size_t line = 0;
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < kGroupLines[size_t(g)]; ++i)
            side[size_t(g)].push_back(std::move(lines[line++]));
    (toUndo ? st.UndoLog : st.RedoLog) += ",";
}

void fnPopSnapshotLine(SharedState& st, std::vector<std::string>& piles,
                       std::vector<std::string>& stack, int index) {
    if (stack.empty()) return;
    fnStringToPile(st, piles, index, stack.back());
    stack.pop_back();
}

bool fnUndoRedo(SharedState& st, bool undo, bool silent) {
    auto& from = undo ? st.UndoStacks : st.RedoStacks;
    std::string undoMode = fnGetPrefField(st.prefs, pref::UndoEnabled, pref::UndoEnabledW);
    int usedField = undo ? pref::UndoUsed : pref::RedoUsed;
    if (!silent) {
        bool refused = !st.GameRunning || from[GroupStock].empty() || undoMode == "2" ||
                       (undoMode == "1" && fnGetPrefField(st.prefs, usedField, 1) == "1");
        if (refused) {
            st.ui->beep(0);
            return false;
        }
        fnSetPrefField(st.prefs, usedField, 1, "1");
        fnSavePiles(st);
        st.view->playSound(undo ? "Undo" : "Redo",
                           fnSwitchYes(st, undo ? pref::SoundsUndo : pref::SoundsRedo));
    } else if (from[GroupStock].empty()) {
        return false;
    }

    fnPushPileHistory(st, !undo, false);
    std::string& fromLog = undo ? st.UndoLog : st.RedoLog;
    std::string& toLog = undo ? st.RedoLog : st.UndoLog;
    std::string entry = fnLogEntryCount(fromLog) > 0 ? fnLogLast(fromLog) : std::string();
    popStep(st, from);

    if (fnLogEntryCount(fromLog) > 0 && fnLogEntryCount(toLog) > 0) {
        applyLogEntry(st, entry, undo ? -1 : 1);
        toLog = fnLogDropLast(toLog) + entry + ",";
        fromLog = fnLogDropLast(fromLog);
    }

    if (!silent) {
        st.view->tableChanged();
        fnRecalcScore(st);
        st.view->recountAllCards();
    }
    if (st.UndoStacks[GroupStock].empty()) st.PlayState[ps::MovesSinceDeal] = 0;
    return true;
}

void fnMergeUndoSteps(SharedState& st, int count) {
    count = std::min(count, fnUndoSteps(st) - 1);
    for (int n = 0; n < count; ++n) {
        for (int g = 0; g < 4; ++g) {
            auto& stack = st.UndoStacks[size_t(g)];
            size_t drop = std::min(stack.size(), size_t(kGroupLines[size_t(g)]));
            stack.resize(stack.size() - drop);
        }
        st.UndoLog = fnLogJoinLastTwo(st.UndoLog);
    }
}

void fnMarkUnmarkedRedeals(SharedState& st) {
    const std::vector<std::string>& stocks = st.UndoStacks[GroupStock];
    const int steps = fnUndoSteps(st);
    if (fnLogEntryCount(st.UndoLog) != steps) return;
    std::string log;
    size_t start = 0;
    for (int i = 0; i < steps; ++i) {
        size_t comma = st.UndoLog.find(',', start);
        std::string entry = st.UndoLog.substr(start, comma - start);
        start = comma + 1;
        bool emptyBefore = stocks[size_t(i * kStockPiles)].empty();
        bool filledAfter =
            i + 1 < steps ? !stocks[size_t((i + 1) * kStockPiles)].empty() : stockHoldsCards(st);
        if (emptyBefore && filledAfter && fnLogCountCode(entry, logev::SpecialRedeal) == 0 &&
            fnLogCountCode(entry, logev::PlainRedeal) == 0)
            entry += logev::PlainRedeal;
        log += entry + ",";
    }
    st.UndoLog = std::move(log);
}

void fnApplyUndoAvailability(SharedState& st) {
    st.view->undoRedoEnabled(fnGetPrefField(st.prefs, pref::UndoEnabled, pref::UndoEnabledW) !=
                             "2");
}

} // namespace kst
