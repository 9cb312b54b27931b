#include "test_games.h"

#include <algorithm>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "engine/player_moves.h"

namespace kst::test {

Table::Table() {
    st.view = &view;
    st.ui = &ui;
    fnBuildCardTable(st.CardTable);
    fnAddEmptyPiles(st);
}

int card(std::string_view name) {
    bool second = !name.empty() && name.back() == '\'';
    if (second) name.remove_suffix(1);
    if (name.size() < 2) return 0;
    std::string_view rankText = name.substr(0, name.size() - 1);
    int rank = rankText == "A"   ? 1
               : rankText == "J" ? 11
               : rankText == "Q" ? 12
               : rankText == "K" ? 13
                                 : std::stoi(std::string(rankText));
    int suit = std::string_view("HDCS").find(name.back());
    return suit * 13 + rank + (second ? 52 : 0);
}

std::string pile(std::initializer_list<std::string_view> names) {
    std::string text;
    for (auto n : names)
        text += n == "--" ? "000" : fnCardText(card(n));
    return text;
}

void setWords(SharedState& st, std::initializer_list<std::pair<int, int>> words) {
    for (auto [n, v] : words)
        st.GameDef[size_t(n)] = int16_t(v);
}

void setRange(SharedState& st, int first, int count, int value) {
    for (int i = 0; i < count; ++i)
        st.GameDef[size_t(first + i)] = int16_t(value);
}

namespace {

// Foundations building up in suit from the ace.
void aceFoundations(SharedState& st, int count) {
    setWords(st, {{gd::FoundationCount, count}, {gd::MaxFoundationCards, 13}});
    setRange(st, gd::FoundationBase, count, 1);
    setRange(st, gd::FoundationDirection, count, 1);
    setRange(st, gd::FoundationBuildKind, count, 0);
}

} // namespace

void defineFreeCell(SharedState& st) {
    st.GameDef.fill(0);
    aceFoundations(st, 4);
    setWords(st, {{gd::CardCount, 52},
                  {gd::TableauCount, 8},
                  {gd::ReserveCount, 4},
                  {gd::MaxRun, -5},
                  {gd::RunFollowsRule, 1},
                  {gd::StockFaceDown, 1}});
    for (int i = 0; i < 8; ++i)
        setWords(st, {{gd::TableauDealt + i, i < 4 ? 7 : 6}, {gd::TableauFaceUp + i, 7}});
    setRange(st, gd::TableauBase, 8, -1);
    setRange(st, gd::TableauBuildKind, 8, 3);
    setRange(st, gd::ReserveKind, 4, 1);
}

void defineKlondike(SharedState& st) {
    st.GameDef.fill(0);
    aceFoundations(st, 4);
    setWords(st, {{gd::CardCount, 52},
                  {gd::TableauCount, 7},
                  {gd::StockCount, 2},
                  {gd::StockDealt, 24},
                  {gd::StockFaceDown, 1},
                  {gd::MaxRun, -1},
                  {gd::RunFollowsRule, 1}});
    for (int i = 0; i < 7; ++i)
        setWords(st, {{gd::TableauDealt + i, i + 1}, {gd::TableauFaceUp + i, 1}});
    setRange(st, gd::TableauBase, 7, 13);
    setRange(st, gd::TableauBuildKind, 7, 3);
}

void defineSpider(SharedState& st) {
    st.GameDef.fill(0);
    setWords(st, {{gd::CardCount, 104},
                  {gd::FoundationCount, 8},
                  {gd::TableauCount, 10},
                  {gd::StockCount, 1},
                  {gd::StockDealt, 50},
                  {gd::StockFaceDown, 1},
                  {gd::MaxRun, -1},
                  {gd::RunFollowsRule, 10},
                  {gd::MaxFoundationCards, 13}});
    setRange(st, gd::FoundationBase, 8, 13);
    setRange(st, gd::FoundationBuildKind, 8, 0);
    for (int i = 0; i < 10; ++i)
        setWords(st, {{gd::TableauDealt + i, i < 4 ? 6 : 5}, {gd::TableauFaceUp + i, 1}});
    setRange(st, gd::TableauBase, 10, -1);
    setRange(st, gd::TableauBuildKind, 10, 2);
}

void definePokerSquare(SharedState& st) {
    st.GameDef.fill(0);
    setWords(st, {{gd::CardCount, 52},
                  {gd::GameType, 9},
                  {gd::TableauCount, 25},
                  {gd::StockCount, 1},
                  {gd::StockDealt, 52},
                  {gd::StockFaceDown, 0},
                  {gd::GridRows, 5},
                  {gd::GridColumns, 5},
                  {gd::MaxRun, 0}});
    setRange(st, gd::TableauBase, 25, -1);
    setRange(st, gd::TableauBuildKind, 25, 33);
}

void startPlay(SharedState& st) {
    st.GameRunning = true;
    st.PlayState[ps::PassNumber] = 1;
}

void stockClick(SharedState& st) {
    std::string reason;
    fnStockPress(st, reason);
    fnStockRelease(st);
}

void lay(SharedState& st, std::vector<std::string>& list, int index,
         std::initializer_list<std::string_view> names) {
    list[size_t(index)].clear();
    for (std::string_view n : names) {
        bool down = !n.empty() && n.back() == '*';
        if (down) n.remove_suffix(1);
        fnAppendCardToList(st, list, index, n == "--" ? 0 : card(n), down ? "0" : "1");
    }
}

std::vector<std::string> position(const SharedState& st) {
    std::vector<std::string> lines;
    fnPilesToStrings(st, lines);
    return lines;
}

std::vector<int> cardsOnTable(const SharedState& st) {
    std::vector<int> all;
    for (auto* list : {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles})
        for (const std::string& p : *list)
            for (size_t k = 0; k + 3 <= p.size(); k += 3)
                if (int c = fnCardAt(p, k); c > 0) all.push_back(c);
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace kst::test
