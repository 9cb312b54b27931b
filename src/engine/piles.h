// Pile strings and the routines that add, find, take out and save cards in them. A pile string
// is the 3-digit codes of its cards, bottom card first; "000" marks a kept-empty position.
// Every routine takes a pile index that may come from data: out-of-range indexes change nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kst {

struct SharedState;

inline constexpr int kStockPiles = 3, kFoundationPiles = 16, kTableauPiles = 28, kReservePiles = 8;
inline constexpr int kSavedPileLines =
    kStockPiles + kFoundationPiles + kTableauPiles + kReservePiles;
inline constexpr int kStockIndex = 0, kWasteIndex = 1, kSecondWasteIndex = 2;

// How many piles of each kind the game uses, clamped to the piles that exist.
int fnFoundationsInUse(const SharedState& st);
int fnTableausInUse(const SharedState& st);
int fnReservesInUse(const SharedState& st);

// The pile number that follows the exact prefix in a pile name ("Fila12": 12), read from at
// most `width` characters; -1 when the name has another prefix or no number there.
int fnPileNumber(std::string_view name, std::string_view prefix, size_t width);

// The pile string at index, empty for an index outside the list.
std::string_view fnPile(const std::vector<std::string>& list, int index);
inline int fnPileCount(const std::vector<std::string>& list, int index) {
    return int(fnPile(list, index).size() / 3);
}

// Whether the move under way carries one card: the count of moving cards says so, and a card
// that lies on no tableau pile or reserve always moves alone.
bool fnMovesSingleCard(const SharedState& st, int card);

// The empty pile entries: 3 stock, 16 foundations, 28 tableau piles, 8 reserves.
void fnAddEmptyPiles(SharedState& st);
// Gives each pile list its full number of piles, keeping what they hold.
void fnEnsurePileLists(SharedState& st);

void fnAppendCardToList(SharedState& st, std::vector<std::string>& list, int index, int code,
                        std::string_view flag);
// "Fila"n, "Dest"n, "Mazzo_Vis" or "Appogg"n; any other name appends nothing.
void fnAppendCardToPile(SharedState& st, std::string_view pileName, int code,
                        std::string_view flag);

enum FindMode { FindOnly = 0, FindDelete = 1, FindBlank = 2, FindDeleteWithGap = 3 };
bool fnFindCardInPile(std::vector<std::string>& list, int index, int code, int mode);

// Takes the card out of the first pile that holds it (mode 1 delete, 2 blank); the pile's kind,
// or kind::NotFound.
int fnTakeCardOut(SharedState& st, int code, int mode);
int fnRemoveCard(SharedState& st, int code);
int fnBlankCard(SharedState& st, int code);
// The card's location code (namespace loc), 0 when it is not on the table.
int fnWhereIsCard(const SharedState& st, int code);
// True when the card is the top card of a tableau pile or reserve in use.
bool fnFindCardPile(const SharedState& st, int code);

// Run collectors: the card and every card above it on its pile, bottom first.
bool fnTakeRunFromPile(std::vector<std::string>& list, int index, int code, bool cut,
                       std::vector<int>& out);
bool fnTakeRunFromPiles(SharedState& st, std::vector<int>& out, int code, bool cut);
void fnCollectRunFrom(SharedState& st, std::vector<int>& out, int code);
void fnCutRunFromPile(SharedState& st, int code);

void fnSavePiles(SharedState& st);
void fnRestorePiles(SharedState& st);

// The 55 saved pile lines of the position: stock, waste, second waste, foundations 1-16,
// tableau piles 1-28, reserves 1-8; 4 characters a card (code and face flag).
void fnPilesToStrings(const SharedState& st, std::vector<std::string>& out);
void fnStringToPile(SharedState& st, std::vector<std::string>& list, int index,
                    std::string_view line);

void fnClearTable(SharedState& st, bool repaint, bool clearPiles);

} // namespace kst
