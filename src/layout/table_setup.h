// Preparing the table for a game: fan steps by card size, the offset tables of irregular piles
// and the reduced card set on narrow screens. The window composes them with the loading of the
// game definition and the card pictures: zero and load the definition, apply the small-screen
// rule (and the card size when it changed), set every pile absent, set the fan steps, lay the
// table out (fnLayoutTable).
#pragma once

#include <random>
#include <string>

namespace kst {

struct SharedState;

// Fan steps of the play state for the card size ("Card_Size") and the spread styles.
void fnSetFanSpacing(SharedState& st);

// Rebuilds offset table k (1 to 7) / all seven. Entries are -1 to 2 and their running sum over
// rows 1 to 12 stays within -2 to 2.
void fnMakeJitterTable(SharedState& st, int k, std::mt19937_64& random);
void fnMakeJitterTables(SharedState& st, std::mt19937_64& random);

// What the small-screen rule asks of the window.
struct SmallScreenOutcome {
    bool cardSizeChanged = false; // apply the card size (reload the pictures)
    bool customizeEnabled = true; // the options menu item
    bool refreshWindow = false;   // refresh the main window
    std::string notice;           // a text for the information box, empty for none
};

// On a screen narrower than 650 pixels a game that asks for it (word 33) plays with the medium
// card size, card set "003" and back "006"; the player's own choice is kept in the settings
// record and given back when a game without the reduced set is prepared.
SmallScreenOutcome fnApplySmallScreenRule(SharedState& st, int screenWidth);

} // namespace kst
