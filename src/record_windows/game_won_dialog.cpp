/*
 * Offers the next step after a won game and shows the player's totals beside it. The steps
 * themselves are functions supplied by the host window; the dialog hides, lets the host refresh,
 * runs the chosen one and then closes. Whether a game is running afterwards, as told by the shared
 * state, decides if the dialog comes back and if the table is painted empty on closing.
 */
#include "record_windows/game_won_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "record_windows/statistics_window.h"
#include "record_windows/won_lost_box.h"
#include "window_kit/dialog_size.h"

namespace kst {

TfrmGameWon::TfrmGameWon(SharedState& state, const RecordWindowHost& host, QWidget* parent)
    : QDialog(parent), st(state), host_(host) {
    setWindowTitle(QStringLiteral("Game won"));
    grpTotal = new WonLostBox(QStringLiteral("Total"));

    auto* buttons = new QVBoxLayout;
    btnNewGame = fnAddButton(buttons, QStringLiteral("New game..."));
    btnNewGame->setDefault(true);
    btnRestart = fnAddButton(buttons, QStringLiteral("Restart game..."));
    btnStatistics = fnAddButton(buttons, QStringLiteral(" Statistics...     "));
    btnOpenGame = fnAddButton(buttons, QStringLiteral("Open a game..."));
    btnSelectGame = fnAddButton(buttons, QStringLiteral("Select game... "));
    buttons->addSpacing(8);
    btnCancel = fnAddButton(buttons, QStringLiteral("Cancel"));
    btnHelp = fnAddHelpButton(buttons, st, 1021);
    buttons->addStretch();
    // The host may leave these functions unset, and calling an empty std::function throws. The
    // handlers below call them without a test, so a button must stay disabled while its function
    // is missing.
    btnRestart->setEnabled(bool(host_.restartGame));
    btnSelectGame->setEnabled(bool(host_.selectGameNumber));
    btnOpenGame->setEnabled(bool(host_.openGameChooser));
    btnNewGame->setEnabled(bool(host_.newGame));

    auto* main = new QHBoxLayout(this);
    main->addWidget(grpTotal, 1, Qt::AlignTop);
    main->addLayout(buttons);
    fnFixedDialog(this);

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNewGame, &QPushButton::clicked, this, [this] {
        // The dialog goes out of sight before the table changes behind it. accept() comes last
        // because done() looks at whether a game is running, which must be settled by then.
        hide();
        host_.refresh();
        host_.newGame();
        accept();
    });
    connect(btnRestart, &QPushButton::clicked, this, [this] {
        hide();
        host_.refresh();
        host_.restartGame();
        accept();
    });
    connect(btnStatistics, &QPushButton::clicked, this, [this] {
        fnRunStatisticsCommand(st, host_, StatisticsCommand::Window);
        // Read again because the records may have changed while the statistics were open.
        fillTotal();
    });
    connect(btnOpenGame, &QPushButton::clicked, this,
            [this] { runThenCloseIfPlaying(host_.openGameChooser); });
    connect(btnSelectGame, &QPushButton::clicked, this,
            [this] { runThenCloseIfPlaying(host_.selectGameNumber); });
    fillTotal();
}

void TfrmGameWon::fillTotal() {
    // Game and player are read from the preferences at each call, so the totals follow a change
    // made since the last one.
    const std::string game = fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW);
    fnFillWonLostLabels(st, game, fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW),
                        grpTotal);
    grpTotal->setTitle("Total [" + fnQtText(fnTrimRight(game)) + "]");
}

void TfrmGameWon::runThenCloseIfPlaying(const std::function<void()>& command) {
    hide();
    host_.refresh();
    command();
    // The command returns nothing, so the running flag is the sign of whether the user started a
    // game or backed out.
    if (st.GameRunning)
        accept();
    else
        show();
}

// Both accept() and reject() end here, so the check covers the buttons, Escape and the window's
// close box alike. The table is emptied after the dialog has been hidden, and only if the host
// supplied a function for it.
void TfrmGameWon::done(int result) {
    QDialog::done(result);
    if (!st.GameRunning && host_.paintEmptyTable) host_.paintEmptyTable();
}

void fnShowGameWon(SharedState& st, const RecordWindowHost& host) {
    TfrmGameWon dialog(st, host, host.parent);
    fnRunModal(dialog);
}

} // namespace kst
