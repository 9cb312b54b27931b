#include "record_windows/all_games_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/record_paths.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "record_windows/record_ui.h"
#include "records/game_statistics.h"
#include "records/record_file.h"
#include "records/record_numbers.h"
#include "window_kit/dialog_size.h"

namespace kst {

namespace {

QString percentText(int64_t first, int64_t second) {
    if (first + second == 0) return QStringLiteral("0");
    return QStringLiteral("%1 %").arg(int64_t(first * 100.0 / double(first + second) + 0.5));
}

// The current game alone for the counts of this run, else every game; sorted by name.
std::vector<std::string> gamesShown(SharedState& st, bool thisRun) {
    std::vector<std::string> games;
    if (thisRun) {
        const std::string current = fnGameNameFromNumber(st, fnCurrentGameId(st));
        if (!current.empty()) games.push_back(fnTrimRight(current));
    } else {
        for (const std::string& name : fnReadGameNames(st))
            games.push_back(fnTrimRight(name));
    }
    return games;
}

} // namespace

TfrmStatisGiochi::TfrmStatisGiochi(SharedState& state, const std::vector<std::string>& players,
                                   int selected, QWidget* parent)
    : QDialog(parent), st(state) {
    setWindowTitle(QStringLiteral("All games statistics"));
    cboOperatore = new QComboBox;
    for (const std::string& p : players)
        cboOperatore->addItem(fnQtText(p));
    cboOperatore->setCurrentIndex(selected);
    auto* lblPlayer = new QLabel(QStringLiteral("&Player:"));
    lblPlayer->setBuddy(cboOperatore);

    auto* kinds = new QGroupBox(QStringLiteral("Statistics values: "));
    rbTotal = new QRadioButton(QStringLiteral("&Total"));
    rbSession = new QRadioButton(QStringLiteral("&Current session"));
    rbSeries = new QRadioButton(QStringLiteral("&Series"));
    rbTotal->setChecked(true);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->addWidget(rbTotal);
    kindRow->addWidget(rbSession);
    kindRow->addWidget(rbSeries);

    stgGiochi = fnMakeRecordGrid(this, {144, 40, 39, 44});

    auto* top = new QHBoxLayout;
    top->addWidget(lblPlayer);
    top->addWidget(cboOperatore, 1);

    QHBoxLayout* buttons = fnCloseAndHelpRow(this, st, QStringLiteral("OK"), 1008);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(kinds);
    main->addWidget(stgGiochi, 1);
    main->addLayout(buttons);

    connect(cboOperatore, &QComboBox::currentIndexChanged, this, &TfrmStatisGiochi::fillGrid);
    for (QRadioButton* b : {rbTotal, rbSession, rbSeries})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) fillGrid();
        });
    fillGrid();
    // The grid is drawn 260 high; on a small screen it is shorter and scrolls.
    const int gridHeight = stgGiochi->sizeHint().height();
    fnFitSizableDialog(this, sizeHint() + QSize(0, fnScaled(this, 260) - gridHeight));
}

void TfrmStatisGiochi::fillGrid() {
    BusyCursor busy;
    fnSetGridHeaders(stgGiochi, {fnRecordQString(st, 1919), fnRecordQString(st, 1905),
                                 fnRecordQString(st, 1906), fnRecordQString(st, 1908)});
    fnResetGridRows(stgGiochi, 1);
    // A file not made yet (no game recorded) holds only zeros; one that cannot be read leaves the
    // headers alone, after its message.
    RecordFileHandle file;
    const bool readable = fnOpenRecordFile(st, fnProgramPath(st, kStatFile), file,
                                           "Open error: ") != RecordRead::Failed;
    const std::vector<std::string> games =
        readable ? gamesShown(st, rbSession->isChecked()) : std::vector<std::string>{};
    const std::string player = fnBytesText(cboOperatore->currentText());
    fnResetGridRows(stgGiochi, int(games.size()));
    for (size_t row = 0; row < games.size(); ++row) {
        const GameStatistics stats =
            fnReadGameStatistics(st, file, fnGameNumberFromName(st, games[row]), player);
        int64_t first = stats.record.won, second = stats.record.lost;
        if (rbSession->isChecked())
            first = stats.wonThisRun, second = stats.lostThisRun;
        else if (rbSeries->isChecked())
            first = stats.record.longestWinStreak, second = stats.record.longestLossStreak;
        const int r = int(row);
        fnSetGridCell(stgGiochi, r, 0, fnQtText(games[row]));
        fnSetGridCell(stgGiochi, r, 1, QString::number(first), true);
        fnSetGridCell(stgGiochi, r, 2, QString::number(second), true);
        fnSetGridCell(stgGiochi, r, 3, percentText(first, second), true);
    }
    fnFitGridColumns(stgGiochi);
    stgGiochi->setMinimumWidth(fnGridWidth(stgGiochi) +
                               stgGiochi->verticalScrollBar()->sizeHint().width());
}

} // namespace kst
