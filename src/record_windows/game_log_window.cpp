/*
 * Shows the game log in a grid under two filter boxes and fills the grid again when either box
 * changes. The model does the reading and filtering; this window turns the boxes into its filters
 * and sets the column widths from what the model finds. The constructor fills both boxes before
 * connecting them, so the log is read once on opening and not once per added entry.
 */
#include "record_windows/game_log_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/shared_state.h"
#include "platform/gui/qt_text.h"
#include "record_windows/game_log_model.h"
#include "record_windows/record_ui.h"

namespace kst {

namespace {

// The chosen entry of a filter; none for its first ("all") entry.
std::optional<std::string> chosen(const QComboBox* filter) {
    // An empty box has index -1 and counts as no filter too.
    if (filter->currentIndex() <= 0) return std::nullopt;
    return fnBytesText(filter->currentText());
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

    stgLog = new QTableView(this);
    fnSetUpRecordGrid(stgLog);
    log = new GameLogModel(st, this);
    stgLog->setModel(log);
    // One width per model column, in the same order. fillGrid() indexes this list by column, so a
    // new column needs an entry here.
    for (int width : {64, 35, 42, 99, 30, 36, 96, 90})
        designedWidths.push_back(fnScaled(stgLog, width));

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
    // Called by hand for the first fill, and before the resize, because the window's width is
    // taken from the finished columns.
    fillGrid();
    resize(fnGridWidth(stgLog) + 50, fnScaled(this, 330));
}

void TfrmStatisLog::fillGrid() {
    // Lives until the end of the method, so it covers both the reading of the log and the
    // measuring.
    BusyCursor busy;
    log->fill(chosen(cboGames), chosen(cboPlayers));
    // Each column as wide as its widest text, the header's included, never below its design.
    const auto widest = log->widestTexts(stgLog->fontMetrics());
    const QFontMetrics header = stgLog->horizontalHeader()->fontMetrics();
    for (int c = 0; c < GameLogModel::kColumns; ++c) {
        const QString title = log->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // The largest of three widths wins. With a design of 64, a title of 40 and a widest text
        // of 70, the candidates are 64, 56 and 82, so the column gets 82. The additions leave room
        // around the text.
        stgLog->setColumnWidth(
            c, std::max({designedWidths[size_t(c)], header.horizontalAdvance(title) + 16,
                         widest[size_t(c)] + 12}));
    }
}

} // namespace kst
