/*
 * Shows the twenty best results of the game chosen in a list, either opened from the menu or right
 * after a new entry. fnShowHiScores() creates the window, sets its public fields and then runs it;
 * the list and the grid are filled on the first show, so the fields must be set before that. From
 * then on a change of the list's row fills the grid again. A message for a new entry serves for
 * the first fill alone, which also keeps the given row selected.
 */
#include "record_windows/hi_score_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/game_catalogue.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/sound_service.h"
#include "app/text_utils.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/qt_text.h"
#include "records/hi_scores.h"
#include "records/record_numbers.h"
#include "window_kit/dialog_size.h"
#include "window_kit/pick_lists.h"
#include "window_kit/tree_width.h"

namespace kst {

namespace {

// The window's two pictures: a cup for the lists, a star for a new entry.
QPixmap cupPicture() {
    QPixmap pixmap = fnScreenPixmap(QSize(64, 64));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.setBrush(QColor(230, 180, 30));
    QPainterPath cup;
    cup.moveTo(16, 8);
    cup.lineTo(48, 8);
    cup.cubicTo(48, 30, 40, 38, 32, 38);
    cup.cubicTo(24, 38, 16, 30, 16, 8);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 and turning by 180 gives the left half of the circle, the left handle; the next line
    // draws the right half.
    p.drawArc(6, 12, 14, 14, 90 * 16, 180 * 16);
    p.drawArc(44, 12, 14, 14, -90 * 16, 180 * 16);
    p.setBrush(QColor(230, 180, 30));
    p.drawRect(29, 38, 6, 10);
    p.drawRoundedRect(20, 48, 24, 8, 2, 2);
    return pixmap;
}

QPixmap starPicture() {
    QPixmap pixmap = fnScreenPixmap(QSize(64, 64));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // Ten corners, 36 degrees apart, lie in turn on an outer circle of 29 and an inner one of 12
    // around (32, 33). The first angle points straight up, so corner 0 is at (32, 4).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 12 : 29;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(32 + r * std::cos(a), 33 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(star);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(160, 0, 0));
    // The band runs from 26 to 40, so its middle is 33, the same as the star's.
    p.drawText(QRect(0, 26, 64, 14), Qt::AlignCenter, QStringLiteral("NEW"));
    return pixmap;
}

} // namespace

TfrmHiScore::TfrmHiScore(SharedState& state, QWidget* parent) : QDialog(parent), st(state) {
    setWindowTitle(QStringLiteral("Hi-Scores"));
    // A starting value that the caller may replace until the window is shown.
    gameToSelect = fnCurrentGameId(st);
    lsbGames = new QListWidget;
    lsbGames->setMinimumWidth(fnScaled(this, 150));
    auto* lblGame = new QLabel(QStringLiteral("&Game:"));
    lblGame->setBuddy(lsbGames);

    slScores = fnMakeRecordGrid(this, {17, 105, 39, 43, 28, 66, 103});
    slScores->setRowCount(kHiScoreRanks);
    slScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slScores->setFixedWidth(fnGridWidth(slScores));
    // Header, rows and the frame at top and bottom add up to the full height. With its scroll bars
    // off the grid could not reach rows beyond this, so scrolling is left to the area around it.
    slScores->setFixedHeight(slScores->horizontalHeader()->sizeHint().height() +
                             kHiScoreRanks * slScores->verticalHeader()->defaultSectionSize() +
                             2 * slScores->frameWidth());

    imgScore = new QLabel;
    imgScore->setPixmap(cupPicture());
    imgNewScore = new QLabel;
    imgNewScore->setPixmap(starPicture());
    imgNewScore->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(lblGame);
    left->addWidget(lsbGames, 1);
    left->addWidget(imgScore, 0, Qt::AlignHCenter);
    left->addWidget(imgNewScore, 0, Qt::AlignHCenter);

    QHBoxLayout* buttons = fnCloseAndHelpRow(this, st, QStringLiteral("OK"), 1020);

    auto* right = new QVBoxLayout;
    // The twenty ranks scroll where a small screen cannot show them all.
    right->addWidget(fnScrollableBody(slScores));
    right->addLayout(buttons);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right);
    fnFixedDialog(this);

    mnuClear = new QAction(QStringLiteral("Clear Hi-Scores..."), this);
    addAction(mnuClear);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(mnuClear, &QAction::triggered, this, [this] {
        fnClearAllScores(st);
        // Filled again even when the clearing was declined; the grid then shows the same entries.
        fillGrid();
    });
    connect(lsbGames, &QListWidget::currentRowChanged, this, [this] {
        // Row changes before the window is visible are passed over, since fillGrid() would use up
        // the message.
        if (isVisible()) fillGrid();
    });
}

void TfrmHiScore::showEvent(QShowEvent* event) {
    // A later show finds the list filled and leaves the user's choice as it is.
    if (lsbGames->count() == 0) {
        // Filling the list changes its current row, which would start fillGrid() through the
        // connection above. With the signals blocked, the call below is the first and only fill.
        const QSignalBlocker quiet(lsbGames);
        fnFillGameListBox(st, lsbGames, gameToSelect);
        fnFitListWidth(lsbGames);
        fillGrid();
    }
    QDialog::showEvent(event);
}

void TfrmHiScore::fillGrid() {
    if (!lsbGames->currentItem()) return;
    BusyCursor busy;
    const std::string name = fnBytesText(lsbGames->currentItem()->text());
    // The message is emptied once shown, so choosing another game brings back the normal title.
    // Without a message the selection returns to the first rank, whatever row the caller gave.
    if (!message.empty()) {
        setWindowTitle(fnQtText(message));
        message.clear();
    } else {
        setWindowTitle("Hi-Scores [" + fnQtText(fnTrimRight(name)) + "]");
        selectedRow = 1;
    }
    fnSetGridHeaders(slScores,
                     {QStringLiteral("N."), QStringLiteral("Player"), QStringLiteral("Score"),
                      QStringLiteral("Time"), QStringLiteral("W/L"), QStringLiteral("Date"),
                      QStringLiteral("Game number")});
    slScores->clearContents();
    std::vector<std::string> entries;
    // A name without a number reads no entries, and the grid then shows twenty empty ranks.
    const int id = fnGameNumberFromName(st, name);
    if (id >= 0)
        fnReadHiScores(st, id, fnGetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW),
                       entries);
    // Brings the list to exactly twenty, with empty texts for missing ranks, so the loop below can
    // index it freely.
    entries.resize(kHiScoreRanks);
    for (int row = 0; row < kHiScoreRanks; ++row) {
        // An entry is a fixed-width text: score at 1, time at 8, date at 15, player at 33, game
        // number at 64 and W/L at 80.
        const std::string& e = entries[size_t(row)];
        fnSetGridCell(slScores, row, 0, QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        fnSetGridCell(slScores, row, 1, fnQtText(fnTrimRight(fnMidStr(e, 33, 30))));
        // A blank score marks an unused rank. Its score, time and date are not converted, so the
        // cells stay empty instead of showing a zero or a made-up date.
        const bool empty = fnTrimRight(fnMidStr(e, 1, 6)).empty();
        if (!empty) {
            const auto score = fnParseZeroPadded(fnMidStr(e, 1, 6));
            // A score that cannot be read as a number leaves its cell blank.
            fnSetGridCell(slScores, row, 2, score ? QString::number(*score) : QString(), true);
            fnSetGridCell(slScores, row, 3, fnPlayingTime(fnMidStr(e, 8, 6)), true);
            fnSetGridCell(slScores, row, 5, fnShortDate(fnMidStr(e, 15, 8)));
        }
        fnSetGridCell(slScores, row, 4, fnQtText(fnTrimRight(fnMidStr(e, 80, 4))));
        fnSetGridCell(slScores, row, 6, fnQtText(fnTrimRight(fnMidStr(e, 64, 15))));
    }
    fnFitGridColumns(slScores);
    // The columns have just changed, and without a horizontal scroll bar the grid has to be as
    // wide as their sum.
    slScores->setFixedWidth(fnGridWidth(slScores));
    // selectedRow counts from 1 and the grid from 0. The limits also catch a caller's row of -1,
    // which arrives here as 0 and selects the first rank.
    slScores->selectRow(std::clamp(selectedRow, 1, kHiScoreRanks) - 1);
}

void fnShowHiScores(SharedState& st, const RecordWindowHost& host, bool fromMenu, int row,
                    const std::string& message, int gameId, QWidget* parent) {
    TfrmHiScore window(st, parent ? parent : host.parent);
    // A negative number keeps the current game chosen by the constructor.
    if (gameId >= 0) window.gameToSelect = gameId;
    window.message = message;
    if (fromMenu) {
        fnPlaySound(st, "Hi-Scor", fnSoundSwitch(st, pref::SoundsHiScores));
    } else {
        fnPlaySound(st, "Scores.wav", fnSoundSwitch(st, pref::SoundsNewHiScores));
        window.imgScore->hide();
        window.imgNewScore->show();
    }
    // The caller counts rows from 0: row 4 becomes 5 here and ends up as grid row 4, shown as rank
    // 05.
    window.selectedRow = row + 1;
    window.exec();
    host.refresh();
}

} // namespace kst
