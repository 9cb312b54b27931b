/*
 * Shows one player's results and streaks in one game and opens the related record windows. The two
 * combo boxes drive it: fnFillStatisticsForm turns their texts into a game number and a player,
 * reads the figures and fills the boxes. That happens when the window is shown, after a choice in
 * either combo box and after the clear dialog closes. The same class also serves as a launcher,
 * since fnRunStatisticsCommand can open a sub-window from an instance that is never shown.
 */
#include "record_windows/statistics_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "record_windows/all_games_window.h"
#include "record_windows/bar_chart.h"
#include "record_windows/clear_dialogs.h"
#include "record_windows/game_log_window.h"
#include "record_windows/hi_score_window.h"
#include "record_windows/overall_windows.h"
#include "record_windows/players_chart_window.h"
#include "record_windows/won_lost_box.h"
#include "records/game_statistics.h"
#include "records/record_numbers.h"
#include "window_kit/dialog_size.h"

namespace kst {

namespace {

QStringList qtList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << fnQtText(item);
    return list;
}

// Reads the entries back from the widget in row order, converting each with fnBytesText because
// the other windows take std::string lists.
std::vector<std::string> comboItems(const QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(fnBytesText(combo->itemText(i)));
    return items;
}

} // namespace

TfrmStatistics::TfrmStatistics(SharedState& state, const RecordWindowHost& host, QWidget* parent)
    : QDialog(parent), st(state), host_(host) {
    setWindowTitle(QStringLiteral("Statistics"));
    // The stored player and the current game only decide what is selected at first; later choices
    // in the combo boxes do not write them back.
    creationPlayer_ = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    creationGameId_ = fnCurrentGameId(st);
    // Read once and also handed to the sub-windows. cboPlayers is filled from it in the same
    // order, so its current index is valid for players_ too.
    players_ = fnReadPlayers(st);

    cboPlayers = new QComboBox;
    cboPlayers->addItems(qtList(players_));
    cboPlayers->setCurrentIndex(fnIndexOfTrimmed(players_, creationPlayer_));
    const std::vector<std::string> games = fnReadGameNames(st);
    cboGames = new QComboBox;
    cboGames->addItems(qtList(games));
    cboGames->setMaxVisibleItems(18);
    cboGames->setCurrentIndex(fnGameNameIndex(st, games, creationGameId_));
    auto* lblPlayer = new QLabel(QStringLiteral("&Player:"));
    lblPlayer->setBuddy(cboPlayers);
    auto* lblGame = new QLabel(QStringLiteral("&Game:"));
    lblGame->setBuddy(cboGames);

    boxTotal = new WonLostBox(QStringLiteral("Total "));
    boxSession = new WonLostBox(QStringLiteral("Current session "));

    grpSeries = new QGroupBox(QStringLiteral("Series "));
    GraphSer = new BarChart;
    GraphSer->setMinimumSize(fnScaled(this, 110), fnScaled(this, 80));
    lblSeriesWon = new QLabel;
    lblSeriesLost = new QLabel;
    lblSeriesWonValue = new QLabel;
    lblSeriesLostValue = new QLabel;
    lblSeriesWonValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSeriesLostValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCurrent = new QLabel;
    auto* series = new QGridLayout(grpSeries);
    series->addWidget(lblSeriesWon, 0, 0);
    series->addWidget(lblSeriesWonValue, 0, 1);
    series->addWidget(lblSeriesLost, 1, 0);
    series->addWidget(lblSeriesLostValue, 1, 1);
    series->addWidget(lblCurrent, 2, 0, 1, 2);
    // Row 3 holds no label and takes the spare height, which keeps the three lines of text
    // together at the top beside the chart.
    series->setRowStretch(3, 1);
    series->addWidget(GraphSer, 0, 2, 4, 1);
    // Keeps room for the numbers, whose labels stay empty until fnFillStatisticsForm runs.
    series->setColumnMinimumWidth(1, fnScaled(this, 40));
    series->setColumnStretch(2, 1);

    auto* pickers = new QGridLayout;
    pickers->addWidget(lblPlayer, 0, 0);
    pickers->addWidget(cboPlayers, 0, 1);
    pickers->addWidget(lblGame, 1, 0);
    pickers->addWidget(cboGames, 1, 1);
    pickers->setColumnStretch(1, 1);

    // The boxes scroll where a small screen cannot show them whole.
    auto* body = new QWidget;
    auto* left = new QVBoxLayout(body);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(pickers);
    left->addWidget(boxTotal);
    left->addWidget(boxSession);
    left->addWidget(grpSeries, 1);

    auto* buttons = new QVBoxLayout;
    btnOK = fnAddButton(buttons, QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnHelp = fnAddHelpButton(buttons, st, 4008);
    buttons->addSpacing(12);
    btnLog = fnAddButton(buttons, QStringLiteral("Log s&tatistics"));
    btnPlayers = fnAddButton(buttons, QStringLiteral("Pla&yers statistics..."));
    btnAllGames = fnAddButton(buttons, QStringLiteral("A&ll games..."));
    btnHiScores = fnAddButton(buttons, QStringLiteral("  &Hi-Scores..."));
    btnOverall = fnAddButton(buttons, QStringLiteral("O&verall score..."));
    buttons->addStretch();

    auto* main = new QHBoxLayout(this);
    main->addWidget(fnScrollableBody(body), 1);
    main->addLayout(buttons);

    // Clearing has no button. As an action of the dialog, together with the ActionsContextMenu
    // policy, it appears in the window's context menu.
    mnuClear = new QAction(QStringLiteral("Clear statistics..."), this);
    addAction(mnuClear);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnLog, &QPushButton::clicked, this, &TfrmStatistics::openLogStatistics);
    connect(btnPlayers, &QPushButton::clicked, this, &TfrmStatistics::openPlayersStatistics);
    connect(btnAllGames, &QPushButton::clicked, this, &TfrmStatistics::openAllGames);
    connect(btnHiScores, &QPushButton::clicked, this, &TfrmStatistics::openHiScores);
    connect(btnOverall, &QPushButton::clicked, this, &TfrmStatistics::openOverallScore);
    connect(mnuClear, &QAction::triggered, this, &TfrmStatistics::clearStatistics);
    // activated comes only from a choice by the user, not from setCurrentIndex, so selecting the
    // first entries above reads no statistics.
    connect(cboGames, &QComboBox::activated, this, [this] {
        fnStatisticsCaption();
        fnFillStatisticsForm();
    });
    // The title names just the game, so a change of player leaves it alone.
    connect(cboPlayers, &QComboBox::activated, this, [this] { fnFillStatisticsForm(); });
    const QMargins margins = main->contentsMargins();
    // The layout's margins are added to the body's own height: a body of 400 with margins of 9
    // above and below asks for 418. Without them the body would lack 18 pixels and scroll.
    fnFitSizableDialog(this, QSize(fnScaled(this, 470),
                                   body->sizeHint().height() + margins.top() + margins.bottom()));
}

// Filled here and not in the constructor, so an instance that only opens a sub-window reads no
// figures for itself, and one shown again gets fresh ones.
void TfrmStatistics::showEvent(QShowEvent* event) {
    fnFillStatisticsForm();
    fnStatisticsCaption();
    QDialog::showEvent(event);
}

void TfrmStatistics::fnStatisticsCaption() {
    // The name is trimmed at the end so that no blanks stand before the closing bracket.
    setWindowTitle("Statistics [" + fnQtText(fnTrimRight(fnBytesText(cboGames->currentText()))) +
                   "]");
}

void TfrmStatistics::fnFillStatisticsForm() {
    BusyCursor busy;
    const std::string game = fnBytesText(cboGames->currentText());
    const std::string player = fnBytesText(cboPlayers->currentText());
    // The number is looked up from the displayed name at each fill, so it follows the combo box; a
    // position in the list is not used as a game number.
    shownGameId_ = fnGameNumberFromName(st, game);
    const GameStatistics stats = fnReadGameStatistics(st, shownGameId_, player);
    fnFillWonLostCounts(st, stats.record.won, stats.record.lost, boxTotal);
    // These are the counts since the program started, taken from the same read as the totals, so
    // both boxes describe the same player and game.
    fnFillWonLostCounts(st, stats.wonThisRun, stats.lostThisRun, boxSession);

    // Without this each new choice would add two more bars to those already drawn.
    GraphSer->clear();
    GraphSer->addBar(fnRecordQString(st, 1905), double(stats.record.longestWinStreak),
                     QColor(0, 255, 0));
    GraphSer->addBar(fnRecordQString(st, 1906), double(stats.record.longestLossStreak),
                     QColor(255, 0, 0));
    lblSeriesWon->setText(fnRecordQString(st, 1905) + ": ");
    lblSeriesLost->setText(fnRecordQString(st, 1906) + ": ");
    lblSeriesWonValue->setText(QString::number(stats.record.longestWinStreak));
    lblSeriesLostValue->setText(QString::number(stats.record.longestLossStreak));

    QString current = fnRecordQString(st, 1909);
    const int64_t wins = stats.record.currentWinStreak, losses = stats.record.currentLossStreak;
    // A winning streak is looked at first, then a losing one. Three wins give "Current: 3 won", a
    // single win takes text 1917 instead of 1915, and with both at zero the word "Current" stands
    // alone.
    if (wins > 0)
        current += QStringLiteral(": %1 ").arg(wins) + fnRecordQString(st, wins == 1 ? 1917 : 1915);
    else if (losses > 0)
        current +=
            QStringLiteral(": %1 ").arg(losses) + fnRecordQString(st, losses == 1 ? 1918 : 1916);
    lblCurrent->setText(current);
}

QWidget* TfrmStatistics::owner() {
    // Run from the main window's items the statistics window itself is never shown.
    return isVisible() ? this : parentWidget();
}

void TfrmStatistics::openAllGames() {
    TfrmStatisGiochi window(st, players_, cboPlayers->currentIndex(), owner());
    window.exec();
}

void TfrmStatistics::openPlayersStatistics() {
    // The list of game names is local to the constructor, so it is taken back from the combo box,
    // whose index then fits it.
    TfrmStatisOperat window(st, comboItems(cboGames), cboGames->currentIndex(), players_, owner());
    window.exec();
}

void TfrmStatistics::openLogStatistics() {
    // The entry for all players comes first and shifts the rest by one: the player at index 0 of
    // the combo box is at index 1 here. The games below follow the same pattern.
    std::vector<std::string> players{"[All players]"};
    for (const std::string& p : comboItems(cboPlayers))
        players.push_back(p);
    std::vector<std::string> games{"[All games]"};
    for (const std::string& g : comboItems(cboGames))
        games.push_back(g);
    TfrmStatisLog window(st, players, games, owner());
    window.exec();
}

void TfrmStatistics::openHiScores() {
    // The dialog itself is the parent here and in openOverallScore, not owner(), as no command of
    // fnRunStatisticsCommand calls either of them.
    fnShowHiScores(st, host_, true, 0, "",
                   fnGameNumberFromName(st, fnBytesText(cboGames->currentText())), this);
}

void TfrmStatistics::openOverallScore() {
    fnShowOverallScore(st, host_, this);
}

void TfrmStatistics::clearStatistics() {
    fnShowClearStatisticsDialog(st, host_, this);
    // Draws at once instead of waiting for the event loop, so the area the closed dialog covered
    // is redrawn before the figures are read again.
    repaint();
    fnFillStatisticsForm();
}

void TfrmStatistics::done(int result) {
    // Comes first because it hides the window; the main window is then refreshed with nothing of
    // this one in front. It also emits finished, which ends the loop in fnRunModal.
    QDialog::done(result);
    host_.refresh();
}

void fnRunStatisticsCommand(SharedState& st, const RecordWindowHost& host,
                            StatisticsCommand which) {
    // Built for every command, even when it stays hidden, because its constructor loads the lists
    // and selections that the sub-windows are given.
    TfrmStatistics window(st, host, host.parent);
    switch (which) {
    case StatisticsCommand::Window:
        // Only this case shows the window, so that owner() returns it. In the other cases owner()
        // falls back to host.parent.
        fnRunModal(window);
        return;
    case StatisticsCommand::PlayersStatistics:
        window.openPlayersStatistics();
        return;
    case StatisticsCommand::AllGames:
        window.openAllGames();
        return;
    case StatisticsCommand::Log:
        window.openLogStatistics();
        return;
    }
}

} // namespace kst
