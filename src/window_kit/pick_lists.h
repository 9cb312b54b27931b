// The game and player pick-lists of the dialogs (statistics, hi-scores, clearing, favourites).
#pragma once

class QComboBox;
class QListWidget;

namespace kst {

struct SharedState;

// The players, sorted without regard to case.
void fnFillPlayerCombo(SharedState& st, QComboBox* combo);
// Every game name, sorted; the name of game `id` is selected (none for an id below 0, or when
// the list lacks the name).
void fnFillGameCombo(SharedState& st, QComboBox* combo, int id);
// The same in a list box, each name without the blanks that fill it to its width.
void fnFillGameListBox(SharedState& st, QListWidget* list, int id);

} // namespace kst
