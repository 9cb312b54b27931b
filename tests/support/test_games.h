// Small game definitions built word by word, and a table set up the way start-up leaves it,
// for engine tests that need no game-definition file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "recording_table_view.h"

namespace kst::test {

// A shared state with the card table and the empty piles, wired to recorders.
struct Table {
    SharedState st;
    RecordingTableView view;
    RecordingUi ui;
    Table();
    Table(const Table&) = delete;
};

// The card code of a short name: rank A 2..10 J Q K, suit H D C S; "QH" is 12. A trailing
// "'" names the second deck's card ("QH'" is 64).
int card(std::string_view name);
// A pile string of the named cards, bottom first: pile({"AH", "2H"}) is "001002"; "--" is a gap.
std::string pile(std::initializer_list<std::string_view> names);

void setWords(SharedState& st, std::initializer_list<std::pair<int, int>> words);
// Sets the same value in `count` consecutive words from `first`.
void setRange(SharedState& st, int first, int count, int value);

// Whole games: the words their deal, rules and drop checks read.
void defineFreeCell(SharedState& st);
void defineKlondike(SharedState& st);
void defineSpider(SharedState& st);
// A 5 x 5 grid of single cards dealt from a face-up stock.
void definePokerSquare(SharedState& st);

// A game under way: GameRunning set, the first pass through the stock.
void startPlay(SharedState& st);
// A click on the stock: the press and the release.
void stockClick(SharedState& st);

// Lays the named cards on pile `index` of the list, bottom first, replacing what it held; a
// trailing "*" lays a card face down ("KS*"), "--" is a gap.
void lay(SharedState& st, std::vector<std::string>& list, int index,
         std::initializer_list<std::string_view> names);
// The 55 saved pile lines of the position.
std::vector<std::string> position(const SharedState& st);

// Every card code on the table, each as often as it lies there, sorted.
std::vector<int> cardsOnTable(const SharedState& st);

} // namespace kst::test
