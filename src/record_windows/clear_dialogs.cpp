/*
 * Lets the user choose what records to clear, asks for confirmation where statistics are
 * concerned, and passes the choice to the record functions. The values dialog is a small menu of
 * two buttons: one opens the statistics dialog on top of it, the other goes straight to clearing
 * the scores. Both dialogs work on the shared state by reference, so it must outlive them. The two
 * show functions at the end run a dialog modally and refresh the host window afterwards, whether
 * or not something was cleared.
 */
#include "record_windows/clear_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "platform/outside_text.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/record_numbers.h"
#include "window_kit/dialog_size.h"

namespace kst {

namespace {

// Puts the "all" entry before the items, so item i stands at index i + 1 in the box. clearChosen
// relies on this and takes index 0 as "all".
void fillWithAll(QComboBox* combo, const char* all, const std::vector<std::string>& items,
                 const std::string& selected) {
    combo->addItem(QString::fromLatin1(all));
    for (const std::string& item : items)
        combo->addItem(fnQtText(item));
    // A negative position means that the selected name is not in the list, and the box then starts
    // on its "all" entry. An item found at position 2 becomes index 3.
    const int at = fnIndexOfTrimmed(items, selected);
    combo->setCurrentIndex(at < 0 ? 0 : at + 1);
}

} // namespace

TfrmStatisCanc::TfrmStatisCanc(SharedState& state, QWidget* parent) : QDialog(parent), st(state) {
    setWindowTitle(QStringLiteral("Clear statistics"));
    cboPlayers = new QComboBox;
    // The boxes start on the player and the game named in the preferences, so the usual case needs
    // no choosing.
    fillWithAll(cboPlayers, "[All players]", fnReadPlayers(st),
                fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW));
    cboGames = new QComboBox;
    cboGames->setMaxVisibleItems(10);
    fillWithAll(cboGames, "[All games]", fnReadGameNames(st),
                fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW));

    auto* group = new QGroupBox(QStringLiteral("           Clear statistics "));
    auto* grid = new QGridLayout(group);
    auto* lblPlayer = new QLabel(QStringLiteral("For player:"));
    lblPlayer->setBuddy(cboPlayers);
    auto* lblGame = new QLabel(QStringLiteral("For game:"));
    lblGame->setBuddy(cboGames);
    grid->addWidget(lblPlayer, 0, 0);
    grid->addWidget(cboPlayers, 0, 1);
    grid->addWidget(lblGame, 1, 0);
    grid->addWidget(cboGames, 1, 1);
    auto* noteTitle = new QLabel(QStringLiteral("Note"));
    QFont bold = noteTitle->font();
    bold.setBold(true);
    noteTitle->setFont(bold);
    grid->addWidget(noteTitle, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral(
                        "Select (All players) and (All games) to delete all statistics.")),
                    3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = fnAddButton(buttons, QStringLiteral("OK"));
    btnCancel = fnAddButton(buttons, QStringLiteral("Cancel"));
    // Enter cancels by default, because clearing cannot be taken back from this dialog.
    btnCancel->setDefault(true);
    btnHelp = fnAddHelpButton(buttons, st, 1010);

    auto* main = new QVBoxLayout(this);
    main->addWidget(group);
    main->addLayout(buttons);
    fnFixedDialog(this);

    connect(btnOK, &QPushButton::clicked, this, &TfrmStatisCanc::clearChosen);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmStatisCanc::clearChosen() {
    const std::string player = fnBytesText(cboPlayers->currentText());
    const std::string game = fnBytesText(cboGames->currentText());
    // The question shows the names as they stand in the boxes, so with the first entries chosen it
    // reads "[All players]" and "[All games]". Nothing has been changed up to this point, and an
    // answer other than Yes leaves the dialog open with its choices.
    if (st.ui->ask(
            "Are you sure you want to clear the statistics for player: " + fnOutsideText(player) +
                "\rfor game: " + fnOutsideText(fnTrimRight(game)) + "?",
            kProgramName, Buttons::YesNo, BoxIcon::Warning) != Answer::Yes)
        return;
    // The position decides, not the text, so a player whose name happened to read like the first
    // entry would still count as one player.
    const bool allGames = cboGames->currentIndex() <= 0;
    const bool allPlayers = cboPlayers->currentIndex() <= 0;
    const int id = allGames ? -1 : fnGameNumberFromName(st, game);
    // For all games the number is the text "-1"; otherwise it is the game's number padded to four
    // places. The player's text is passed in both cases, and the two flags tell whether the texts
    // name one record or stand for all.
    fnClearStatistics(st, allGames ? "-1" : fnIntToZeroPadStr(id, 4), player, allPlayers, allGames);
    // The preferences hold counters of their own, which would go on showing old numbers. They are
    // reset when either box stands on "all" or the chosen game is the current one; clearing one
    // player's record in another game leaves them alone.
    if (allGames || allPlayers || id == fnCurrentGameId(st)) fnClearPrefCounters(st.prefs);
    st.ui->showInfo("Statistics have been cleared.");
    repaint();
    accept();
}

// The host is copied into the dialog, so the button handlers below do not depend on the caller's
// object.
TfrmClearValues::TfrmClearValues(SharedState& state, const RecordWindowHost& host, QWidget* parent)
    : QDialog(parent), st(state), host_(host) {
    setWindowTitle(QStringLiteral("Clear values"));
    auto* statistics = new QGroupBox(QStringLiteral("          Clear statistics "));
    auto* statRow = new QHBoxLayout(statistics);
    auto* lblStatistics = new QLabel(QStringLiteral("Click this button to clear &statistics:"));
    statRow->addWidget(lblStatistics, 1);
    btnClearStatistics = fnAddButton(statRow, QStringLiteral("Clear..."));
    // The buddy can be set only now, since fnAddButton has just created the button. It gives the
    // label's shortcut letter to the button.
    lblStatistics->setBuddy(btnClearStatistics);

    auto* scores = new QGroupBox(QStringLiteral("          Clear Hi-Scores "));
    auto* scoreRow = new QHBoxLayout(scores);
    auto* lblScores =
        new QLabel(QStringLiteral("Clic&k this button to clear Hi-Scores and Overall score:"));
    scoreRow->addWidget(lblScores, 1);
    btnClearScores = fnAddButton(scoreRow, QStringLiteral("Clear..."));
    lblScores->setBuddy(btnClearScores);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnClose = fnAddButton(buttons, QStringLiteral("Close"));
    btnClose->setDefault(true);
    btnHelp = fnAddHelpButton(buttons, st, 1004);

    auto* main = new QVBoxLayout(this);
    main->addWidget(statistics);
    main->addWidget(scores);
    main->addLayout(buttons);
    fnFixedDialog(this);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClearStatistics, &QPushButton::clicked, this,
            [this] { fnShowClearStatisticsDialog(st, host_, this); });
    connect(btnClearScores, &QPushButton::clicked, this, [this] {
        // The message appears only when the call reports true, so a clearing that did not take
        // place is not announced.
        if (fnClearAllScores(st)) st.ui->showInfo("Hi-Scores have been cleared.");
    });
}

void fnShowClearStatisticsDialog(SharedState& st, const RecordWindowHost& host, QWidget* parent) {
    // Without a parent of its own the dialog belongs to the host's window.
    TfrmStatisCanc dialog(st, parent ? parent : host.parent);
    dialog.exec();
    host.refresh();
}

void fnShowClearValuesDialog(SharedState& st, const RecordWindowHost& host, QWidget* parent) {
    TfrmClearValues dialog(st, host, parent ? parent : host.parent);
    // exec() returns when the dialog is closed, so the refresh sees the final records. Statistics
    // cleared from inside have already caused one refresh of their own; this one also covers the
    // scores.
    dialog.exec();
    host.refresh();
}

} // namespace kst
