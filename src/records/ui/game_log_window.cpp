#include "records/ui/game_log_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "records/record_file.h"
#include "records/record_paths.h"
#include "records/record_text.h"
#include "records/ui/record_ui.h"

namespace kst {

namespace {

bool matches(const QComboBox* filter, const std::string& line, int column, int width) {
    if (filter->currentIndex() <= 0) return true;
    return fnTrimRight(fnMidStr(line, column, width)) ==
           fnTrimRight(fnBytesText(filter->currentText()));
}

} // namespace

TfrmStatisLog::TfrmStatisLog(SharedState& state, const std::vector<std::string>& players,
                             const std::vector<std::string>& games, QWidget* parent)
    : QDialog(parent), st(state) {
    setWindowTitle(QStringLiteral("Log statistics"));
    setSizeGripEnabled(true);
    cboPlayers = new QComboBox;
    for (const std::string& p : players)
        cboPlayers->addItem(fnQtText(p));
    cboGames = new QComboBox;
    for (const std::string& g : games)
        cboGames->addItem(fnQtText(g));
    cboGames->setMaxVisibleItems(18);
    cboPlayers->setCurrentIndex(0);
    cboGames->setCurrentIndex(0);
    auto* lblPlayer = new QLabel(QStringLiteral("&Player:"));
    lblPlayer->setBuddy(cboPlayers);
    auto* lblGame = new QLabel(QStringLiteral("&Game:"));
    lblGame->setBuddy(cboGames);

    stgLog = fnMakeRecordGrid(this, {64, 35, 42, 99, 30, 36, 96, 90});

    auto* filters = new QHBoxLayout;
    filters->addWidget(lblPlayer);
    filters->addWidget(cboPlayers, 1);
    filters->addSpacing(12);
    filters->addWidget(lblGame);
    filters->addWidget(cboGames, 2);

    QHBoxLayout* buttons = fnCloseAndHelpRow(this, st, QStringLiteral("OK"), 1009);

    auto* main = new QVBoxLayout(this);
    main->addLayout(filters);
    main->addWidget(stgLog, 1);
    main->addLayout(buttons);

    connect(cboPlayers, &QComboBox::currentIndexChanged, this, &TfrmStatisLog::fillGrid);
    connect(cboGames, &QComboBox::currentIndexChanged, this, &TfrmStatisLog::fillGrid);
    fillGrid();
    resize(fnGridWidth(stgLog) + 50, fnScaled(this, 330));
}

void TfrmStatisLog::fillGrid() {
    BusyCursor busy;
    std::string bytes;
    // A missing log is an empty one.
    fnReadRecordBytes(st, fnProgramPath(st, kStatLogFile), bytes);
    std::vector<std::string> kept;
    for (const rectext::Line& l : rectext::splitLines(bytes)) {
        const std::string line(rectext::lineText(bytes, l));
        if (line.empty()) continue;
        if (matches(cboGames, line, 31, 50) && matches(cboPlayers, line, 82, 30))
            kept.push_back(line);
    }
    fnSetGridHeaders(stgLog, {fnRecordQString(st, 2001), fnRecordQString(st, 2002),
                              fnRecordQString(st, 2003), fnRecordQString(st, 2004),
                              fnRecordQString(st, 2005), fnRecordQString(st, 2007),
                              fnRecordQString(st, 2008), QStringLiteral("Game number")});
    fnResetGridRows(stgLog, int(kept.size()));
    int row = 0;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it, ++row) {
        const std::string& line = *it;
        const std::string start = fnMidStr(line, 10, 5);
        const bool startOk = start.size() == 5 && fnIsAllDigits(start.substr(0, 2)) &&
                             start[2] == ':' && fnIsAllDigits(start.substr(3, 2));
        fnSetGridCell(stgLog, row, 0, fnShortDate(fnMidStr(line, 1, 8)));
        fnSetGridCell(stgLog, row, 1, startOk ? fnQtText(start) : QString());
        fnSetGridCell(stgLog, row, 2, fnPlayingTime(fnMidStr(line, 19, 6)), true);
        fnSetGridCell(stgLog, row, 3, fnQtText(fnTrimRight(fnMidStr(line, 31, 50))));
        fnSetGridCell(stgLog, row, 4,
                      fnRecordQString(st, fnMidStr(line, 113, 4) == "Won " ? 2009 : 2010));
        fnSetGridCell(stgLog, row, 5, fnQtText(fnTrimLeft(fnTrimRight(fnMidStr(line, 121, 6)))),
                      true);
        fnSetGridCell(stgLog, row, 6, fnQtText(fnTrimRight(fnMidStr(line, 82, 30))));
        fnSetGridCell(stgLog, row, 7, fnQtText(fnTrimRight(fnMidStr(line, 128, 15))));
    }
    fnFitGridColumns(stgLog);
}

} // namespace kst
