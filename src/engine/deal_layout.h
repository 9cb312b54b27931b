// Dealing a layout: the card order of the deal number is placed on the piles as the game's
// dealing words ask. Data may ask for impossible things; a card is placed only while it is
// still in the deck, so a deal never loses or repeats a card.
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

// Deals the current game from the current deal number onto an empty table. A deal number
// field that is not a number of 1 to 13 digits is replaced by a new one first.
void fnDealNewGame(SharedState& st);
// Deals the given card order (entry 0 first) as the current game's words ask.
void fnDealLayout(SharedState& st, std::vector<int> deck);

// The rule words the deal derives from the foundation bases it has set: an empty tableau pile
// of base 91 takes the rank below the first foundation's base. The deal and the opening of a
// saved game (once it has put back the saved foundation bases) both derive them here.
void fnDeriveTableauBases(SharedState& st);

// count 1..1000: that many cards from the front of the deck, face down; above 1000: the first
// deck card of rank count - 1000; below 1: nothing.
void fnDealCardsToPile(SharedState& st, int count, std::vector<int>& deck,
                       std::vector<std::string>& list, int index);
// which -1: the first foundation in use that accepts; otherwise only foundation which.
bool fnPlaceOnFoundation(SharedState& st, int card, int which);
// Groups 0-3 try foundations 1-4, 6-9 foundations 5-8, any other group foundations 1-8.
bool fnPlaceOnFoundationGroup(SharedState& st, int card, int group);
// The pile's first gap takes the card unless the pile already holds the card's rank.
bool fnInsertRankInGap(std::vector<std::string>& list, int index, int card);
// Kings at the bottom of the piles of the list go under the stock; a stock card replaces each.
void fnReplaceKingsAtDeal(SharedState& st, std::vector<std::string>& list);
// The aces-to-foundation pass over the tableau after the starters 93, 94, 95 and patterns 2, 4.
void fnDealtCardsToFoundations(SharedState& st);
// Every king of a tableau pile goes to the bottom of its pile.
void fnKingsToPileBottom(SharedState& st);

} // namespace kst
