#include "engine/position_moves.h"

#include <algorithm>
#include <array>
#include <map>

#include "app/shared_state.h"
#include "app/table_view.h"
#include "engine/cards.h"
#include "engine/pile_names.h"
#include "engine/piles.h"

namespace kst {

namespace {

// A card of a pile line: its code's three digits and its face flag.
constexpr size_t kField = 4;
constexpr std::array<int, 4> kGroupLines = {kStockPiles, kFoundationPiles, kTableauPiles,
                                            kReservePiles};
constexpr int kStockLine = 0, kWasteLine = 1, kSecondWasteLine = 2;

int slots(const std::string& line) {
    return int(line.size() / kField);
}

int codeAt(const std::string& line, int slot) {
    return fnCardAt(line, size_t(slot) * kField);
}

// The pile list and index of a pile line.
std::pair<std::vector<std::string>*, int> pileOfLine(SharedState& st, int line) {
    const std::array<std::vector<std::string>*, 4> lists = {&st.StockPiles, &st.FoundationPiles,
                                                            &st.TableauPiles, &st.ReservePiles};
    for (size_t g = 0; g < lists.size(); ++g) {
        if (line < kGroupLines[g]) return {lists[g], line};
        line -= kGroupLines[g];
    }
    return {nullptr, 0};
}

std::string pileNameOfLine(int line) {
    if (line < kStockPiles) return fnPileName(kind::Stock + line, 0);
    line -= kStockPiles;
    if (line < kFoundationPiles) return fnPileName(kind::Foundation, line);
    line -= kFoundationPiles;
    if (line < kTableauPiles) return fnPileName(kind::Tableau, line);
    return fnPileName(kind::Reserve, line - kTableauPiles);
}

void layLine(SharedState& st, int line, const std::string& text) {
    auto [list, index] = pileOfLine(st, line);
    if (list) fnStringToPile(st, *list, index, text);
}

// Cards that left one pile together for another, as they lie on the target from `toSlot` on.
struct Run {
    int from = 0, to = 0, toSlot = 0;
    std::vector<int> cards;
    std::string fields;
};

std::vector<Run> runsBetween(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    std::map<int, int> lineBefore;
    for (int l = 0; l < int(before.size()); ++l)
        for (int s = 0; s < slots(before[size_t(l)]); ++s)
            if (const int c = codeAt(before[size_t(l)], s); c > 0) lineBefore[c] = l;
    std::vector<Run> runs;
    for (int t = 0; t < int(after.size()); ++t) {
        const std::string& line = after[size_t(t)];
        bool open = false;
        for (int k = 0; k < slots(line); ++k) {
            const int c = codeAt(line, k);
            const auto it = lineBefore.find(c);
            if (c <= 0 || it == lineBefore.end() || it->second == t) {
                open = false;
                continue;
            }
            if (!open || runs.back().from != it->second)
                runs.push_back(Run{it->second, t, k, {}, {}});
            open = true;
            runs.back().cards.push_back(c);
            runs.back().fields += line.substr(size_t(k) * kField, kField);
        }
    }
    return runs;
}

} // namespace

void fnShowMovesBetween(SharedState& st, const std::vector<std::string>& before,
                        const std::vector<std::string>& after) {
    const std::vector<Run> runs = runsBetween(before, after);
    if (runs.empty()) return;
    std::vector<std::string> shown = before;
    for (int l = 0; l < int(shown.size()); ++l)
        layLine(st, l, shown[size_t(l)]);
    for (const Run& run : runs) {
        // The cards leave their pile; a grid keeps the gap where one stood.
        std::string& source = shown[size_t(run.from)];
        const std::string& sourceAfter = after[size_t(run.from)];
        int fromSlot = slots(source);
        for (const int card : run.cards) {
            int s = 0;
            while (s < slots(source) && codeAt(source, s) != card)
                ++s;
            if (s == slots(source)) continue;
            fromSlot = std::min(fromSlot, s);
            if (s < slots(sourceAfter) && codeAt(sourceAfter, s) == 0)
                source.replace(size_t(s) * kField, kField, std::string(kField, '0'));
            else
                source.erase(size_t(s) * kField, kField);
        }
        // They arrive where the next position has them, or on top while cards that go under
        // them are still on their way; into a grid's gaps they go in place.
        std::string& target = shown[size_t(run.to)];
        const int n = int(run.cards.size());
        const int at = std::min(run.toSlot, slots(target));
        bool intoGaps = at + n <= slots(target);
        for (int k = at; intoGaps && k < at + n; ++k)
            intoGaps = codeAt(target, k) == 0;
        if (intoGaps)
            target.replace(size_t(at) * kField, run.fields.size(), run.fields);
        else
            target.insert(size_t(at) * kField, run.fields);
        layLine(st, run.from, source);
        layLine(st, run.to, target);

        CardMove move;
        move.card = run.cards.front();
        move.cards = n;
        move.from = pileNameOfLine(run.from);
        move.fromSlot = fromSlot;
        move.to = pileNameOfLine(run.to);
        move.toSlot = at;
        const bool redeal =
            run.to == kStockLine && (run.from == kWasteLine || run.from == kSecondWasteLine);
        move.flight = redeal ? Flight::Redeal : Flight::Cards;
        st.view->cardMoved(move);
    }
    for (int l = 0; l < int(after.size()); ++l)
        layLine(st, l, after[size_t(l)]);
}

} // namespace kst
