/*
 * Carries out what deleting a customised game asks of the main window, each call going straight to
 * the engine, the records or the window itself.
 */
#include "main_window/game_deletion.h"

#include <QApplication>

#include "app/game_selection.h"
#include "app/text_utils.h"
#include "engine/game_choice.h"
#include "main_window/main_window.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"

namespace kst {

void MainWindowDeletion::selectNoGame() {
    fnSelectNoGame(main_.state());
}

void MainWindowDeletion::clearStatistics(int gameId) {
    // The statistics are looked up by the number padded to four digits, so game 57 is passed as
    // "0057".
    fnClearStatistics(main_.state(), fnIntToZeroPadStr(gameId, 4), "", true, false);
}

void MainWindowDeletion::clearHiScores(int gameId, const std::string& scoringMode) {
    fnClearGameHiScores(main_.state(), gameId, scoringMode);
}

void MainWindowDeletion::refreshGameLists() {
    main_.refreshGameLists();
}

// Qt stacks override cursors, so each call with true needs a later one with false, or the wait
// cursor stays.
void MainWindowDeletion::showBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace kst
