// The win test: whether the layout is a won one, by game type.
#pragma once

#include <string_view>

namespace kst {

struct SharedState;

// Every character is "0" (true for the empty text too): a pyramid row whose cards are all gone.
bool fnIsAllZeros(std::string_view text);

// Poker grid (9): every grid cell holds a card. 21, 22: the stock is empty and tableau pile 1
// holds at most four cards. 27: every tableau pile holds one card. 31: the stock is empty and
// every tableau pile holds one ace. Pyramid (4): stock and waste empty, the rows hold only gaps,
// the reserves are empty. Any other: stock, waste, tableau piles and reserves are empty.
// Foundations and the second waste are never looked at.
bool fnIsGameWon(const SharedState& st);

// The poker grid (game type 9) counts as won, once the game is over, at this score or more.
inline constexpr int kPokerGridGameType = 9;
inline constexpr int kPokerGridWinningScore = 100;
// Whether the game stands declared won, as the table and the headless driver end it: a move
// has set GameWonFlag and, in the poker grid (whose every full grid sets the flag), the score
// reaches kPokerGridWinningScore.
bool fnGameDeclaredWon(const SharedState& st);

} // namespace kst
