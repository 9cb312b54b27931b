// Card codes and the card table. A card is the code (suit - 1) x 13 + rank, plus 52 for the
// second deck; suits hearts, diamonds, clubs, spades; in text always 3 digits, "000" a gap.
// The card table has one 20-character row per code: name (15), suit digit, code, face flag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kst {

struct SharedState;

inline constexpr int kMaxCards = 104;
inline constexpr int kCardRowLength = 20;

// Where a card lies, as one integer.
namespace loc {
inline constexpr int NotOnTable = 0;
inline constexpr int Stock = -99;
inline constexpr int Waste = -98;
inline constexpr int FirstReserve = -21; // reserve n is -(20 + n)
inline constexpr bool isTableau(int l) {
    return l > 0;
}
inline constexpr bool isFoundation(int l) {
    return l <= -1 && l >= -16;
}
inline constexpr bool isReserve(int l) {
    return l <= -21 && l >= -28;
}
} // namespace loc

// Which kind of pile a card was taken from; also the kinds of drop targets.
namespace kind {
inline constexpr int NotFound = -1;
inline constexpr int Stock = 1, Waste = 2, SecondWaste = 3, Tableau = 4, Foundation = 5,
                     Reserve = 6;
} // namespace kind

// 0 hearts .. 3 spades; codes up to 13 (0 and below too) are hearts; -1 above 104.
int fnCardSuit(int code);
// 1..13; a code below 14 is returned unchanged; -1 above 104.
int fnCardRank(int code);
bool fnIsRedCard(int code);
bool fnIsFaceCard(int code);
std::string fnRankName(int rank);
int fnPrevRankWrap(int rank);
int fnNextRankWrap(int rank);
// False when two cards of the pile string share a rank; gaps are ignored.
bool fnRanksAllDistinct(std::string_view pile);
// True when one 3-character field of the pile has the card text's numeric value.
bool fnCardInString(std::string_view cardText, std::string_view pile);

// The 3-digit text of a code ("000" for a gap).
std::string fnCardText(int code);
// The numeric value of the 3-character field starting at 0-based offset pos (0 when not digits).
int fnCardAt(std::string_view pile, size_t pos);
inline int fnPileCardCount(std::string_view pile) {
    return int(pile.size() / 3);
}
inline int fnPileTopCard(std::string_view pile) {
    return pile.size() < 3 ? 0 : fnCardAt(pile, pile.size() - 3);
}
inline int fnPileBottomCard(std::string_view pile) {
    return pile.size() < 3 ? 0 : fnCardAt(pile, 0);
}

// The 104 rows in code order, every card face up (done once at start-up).
void fnBuildCardTable(std::vector<std::string>& table);
void fnSetCardFaceFlag(std::vector<std::string>& table, int code, std::string_view flag);
// Sets the face flags of a pile's cards: mode n > 0 the top n cards get the flag; -1 alternate
// from the bottom starting up, -2 starting down, -3 only the bottom card up; other modes nothing.
void fnSetPileFaceFlags(SharedState& st, std::string_view pile, int mode, std::string_view flag);
bool fnIsCardFaceDown(const SharedState& st, int code);

} // namespace kst
