// The judgement of a demonstration, shared by the recorder (which keeps a recording only when it
// passes) and the catalogue's test of the shipped demonstrations: a demonstration is played as a
// player would play it, not merely redone from its saved positions.
#pragma once

#include <string>

namespace kst {

// Whether the demonstration (the bytes of its file) is won as a player wins it. Its game is dealt
// afresh from the demonstration's deal number; then each step of its history is played through
// the player's own moves (a card dropped on a pile, cards pressed, a click on the stock,
// automatic play), each action with the follow-ups and undo steps it makes reaching exactly the
// position the demonstration shows after as many steps; and the game stands declared won
// (fnGameDeclaredWon) after the last step and not before. False with the reason in `error`.
bool fnDemoPlaysToTheWin(const std::string& programFolder, const std::string& bytes,
                         std::string& error);

} // namespace kst
