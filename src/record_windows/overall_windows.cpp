/*
 * Shows the ranking of all players in a grid and opens, for the selected row, either a breakdown
 * per game or the text to publish. Rows and publishing lines are read in one call, so a grid row
 * number also indexes the kept lines. When a game is started from the breakdown, that window hides
 * the visible dialogs along its parent chain, starts the game, rejects the dialogs other than the
 * ranking and leaves a flag by which the ranking closes itself. The chain is found through parent
 * widgets, so the parent given to each dialog matters.
 */
#include "record_windows/overall_windows.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/game_catalogue.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/open_link.h"
#include "platform/gui/qt_text.h"
#include "records/game_field_pairs.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_numbers.h"
#include "window_kit/dialog_size.h"

namespace kst {

namespace {

constexpr int kFirstRankingRows = 10;

// A read-only line that opens its address when clicked.
class AddressLine final : public QLineEdit {
  public:
    // Without a frame and with the window colour as background the field looks like a link in a
    // label, yet its text can still be selected. The address is also kept as bytes, so opening it
    // does not depend on the displayed text.
    AddressLine(SharedState& st, const std::string& address) : st_(st), address_(address) {
        setText(fnQtText(address));
        setReadOnly(true);
        setFrame(false);
        setCursor(Qt::PointingHandCursor);
        QPalette look = palette();
        look.setColor(QPalette::Text, Qt::blue);
        look.setColor(QPalette::Base, look.color(QPalette::Window));
        setPalette(look);
    }

  protected:
    // The base class handles the press first, so that the cursor and focus behave as in a normal
    // line edit; then only the left button opens the address.
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        if (event->button() == Qt::LeftButton) fnOpenLink(*st_.ui, "HTTP", address_);
    }
    // Return and Enter are not passed on, so they open the address without also reaching the
    // dialog and pressing its default button. Other keys keep their line-edit meaning, such as
    // Ctrl+C.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            fnOpenLink(*st_.ui, "HTTP", address_);
        else
            QLineEdit::keyPressEvent(event);
    }

  private:
    SharedState& st_;
    std::string address_;
};

// The dialogs a game started from the details closes: every dialog the details stand on.
std::vector<QDialog*> dialogsBelow(QWidget* window) {
    std::vector<QDialog*> below;
    // The walk starts at the parent, so the window itself is not in the list, and it goes
    // outwards, so the nearest dialog comes first. Dialogs already hidden are left out, which is
    // why the list must be made before any of them is hidden.
    for (QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            below.push_back(dialog);
    return below;
}

} // namespace

std::string fnPublishingText(const std::string& line) {
    // The fields have fixed columns counted from 1: 1 to 28, 29 to 56 and 57 to 68. Each is
    // trimmed by itself, so blanks that fill up the first or second field do not end up in the
    // middle of the joined text.
    return fnTrimRight(fnMidStr(line, 1, 28)) + fnTrimRight(fnMidStr(line, 29, 28)) +
           fnTrimRight(fnMidStr(line, 57, 12));
}

TfrmStatisOverall::TfrmStatisOverall(SharedState& state, const RecordWindowHost& host,
                                     QWidget* parent)
    : QDialog(parent), st(state), host_(host) {
    setWindowTitle(QStringLiteral("Overall score"));
    slScores = fnMakeRecordGrid(this, {17, 165, 54, 52});
    slScores->setRowCount(kFirstRankingRows);
    slScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    slScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slScores->setMinimumWidth(fnGridWidth(slScores) +
                              slScores->verticalScrollBar()->sizeHint().width());
    slScores->setMinimumHeight(fnScaled(this, 200));

    auto* buttons = new QVBoxLayout;
    btnClose = fnAddButton(buttons, QStringLiteral("&Close"));
    btnClose->setDefault(true);
    btnHelp = fnAddButton(buttons, QStringLiteral("&?"));
    buttons->addSpacing(12);
    btnDetails = fnAddButton(buttons, QStringLiteral("&Details..."));
    btnPublish = fnAddButton(buttons, QStringLiteral("&Publishing on the Internet..."));
    buttons->addStretch();

    const std::string champions = fnWebPage(st, "champion.htm");
    lblChampions = new QLabel(fnQtText(fnReplaceProgramName("[Program_sw] Champions:")));
    lblChampionsLink = new QLabel(
        QStringLiteral("<a href=\"%1\">%1</a>").arg(fnQtText(champions).toHtmlEscaped()));
    lblChampionsLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                              Qt::LinksAccessibleByKeyboard);
    lblChampionsLink->setCursor(Qt::PointingHandCursor);
    // The handler holds its own copy of the address, because the local string is gone once the
    // constructor returns.
    connect(lblChampionsLink, &QLabel::linkActivated, this,
            [this, champions] { fnOpenLink(*st.ui, "HTTP", champions); });
    auto* panel = new QHBoxLayout;
    panel->addWidget(lblChampions);
    panel->addWidget(lblChampionsLink, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(slScores, 1);
    body->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(panel);

    mnuClear = new QAction(QStringLiteral("Clear Hi-Scores and Overall score..."), this);
    addAction(mnuClear);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The grid is read again after each call, whatever came of the clearing, so that the rows and
    // published_ keep matching the stored scores.
    connect(mnuClear, &QAction::triggered, this, [this] {
        fnClearAllScores(st);
        fnFillOverallGrid();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { st.ui->showHelp(4022, HelpWindow::Refer); });
    connect(btnDetails, &QPushButton::clicked, this, &TfrmStatisOverall::openDetails);
    connect(btnPublish, &QPushButton::clicked, this, &TfrmStatisOverall::openPublishing);
    connect(slScores, &QTableWidget::currentCellChanged, this, &TfrmStatisOverall::rowChanged);
    // A double click does not go through the button, so its enabled state is tested here; on a
    // blank row nothing opens.
    connect(slScores, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnDetails->isEnabled()) openDetails();
    });
    // The fill comes last because it ends in rowChanged, which needs the grid and both buttons to
    // exist.
    fnFillOverallGrid();
}

// Reads the scores anew and rebuilds all rows; published_ is replaced by the same call that gives
// the players, which keeps row i and line i together. It can be called again at any time, as the
// clear command does.
void TfrmStatisOverall::fnFillOverallGrid() {
    std::vector<std::string> players, scores, times;
    fnReadOverallScores(st, players, scores, times, published_);
    fnSetGridHeaders(slScores, {QStringLiteral("N."), QStringLiteral("Player"),
                                QStringLiteral("Score"), QStringLiteral("Time")});
    slScores->clearContents();
    // Three players still give ten rows, seven of them blank; fourteen players give fourteen rows.
    slScores->setRowCount(std::max(kFirstRankingRows, int(players.size())));
    for (size_t i = 0; i < players.size(); ++i) {
        const int row = int(i);
        fnSetGridCell(slScores, row, 0, QString::number(row + 1), true);
        fnSetGridCell(slScores, row, 1, fnQtText(players[i]));
        fnSetGridCell(slScores, row, 2, fnQtText(scores[i]), true);
        // A time that does not parse as a number leaves its cell empty instead of showing a zero
        // time.
        const auto seconds = fnParseNumberText(times[i]);
        fnSetGridCell(slScores, row, 3, seconds ? fnQtText(fnSecondsToHMS(*seconds, 2)) : QString(),
                      true);
    }
    fnFitGridColumns(slScores);
    slScores->setMinimumWidth(fnGridWidth(slScores) +
                              slScores->verticalScrollBar()->sizeHint().width());
    slScores->setCurrentCell(0, 1);
    slScores->selectRow(0);
    // Called directly because the current cell may already have been (0, 1) before a refill. The
    // grid then sends no change signal, and the buttons would keep the state of the old contents.
    rowChanged();
}

void TfrmStatisOverall::rowChanged() {
    const int row = slScores->currentRow();
    const bool player = row >= 0 && !fnGridCell(slScores, row, 1).trimmed().isEmpty();
    btnDetails->setEnabled(player);
    btnPublish->setEnabled(player);
}

// The row is tested for being negative before the cast, since -1, the grid's value for no current
// row, would become a huge index. Filler rows lie past the end of published_ and give an empty
// string too.
std::string TfrmStatisOverall::publishedLine(int row) const {
    return row >= 0 && size_t(row) < published_.size() ? published_[size_t(row)] : std::string();
}

// Takes the player's name and totals from the cells of the current row, so the details show the
// same totals as the ranking without reading them again.
void TfrmStatisOverall::openDetails() {
    const int row = slScores->currentRow();
    if (row < 0) return;
    const std::string player = fnBytesText(fnGridCell(slScores, row, 1));
    if (fnTrimRight(player).empty()) return;
    // This window must be the parent: the details find the dialogs to hide and close by walking up
    // from it.
    TfrmStatisOverallDetails details(st, host_, player, this);
    details.lblScore->setText(fnGridCell(slScores, row, 2));
    details.lblTime->setText(fnGridCell(slScores, row, 3));
    fnRunModal(details);
    // playThisGame has closed the other dialogs by now but passes over the ranking, which has to
    // close here.
    if (details.gameStarted) {
        hide();
        accept();
    }
}

// Hides the ranking while the publishing window is open and shows it again afterwards. The new
// window therefore gets the ranking's own parent, not the hidden ranking. A row without a
// published line opens nothing.
void TfrmStatisOverall::openPublishing() {
    const std::string line = publishedLine(slScores->currentRow());
    if (line.empty()) return;
    hide();
    TfrmStatisOverallInternet1 publishing(st, fnPublishingText(line), parentWidget());
    fnRunModal(publishing);
    show();
}

TfrmStatisOverallDetails::TfrmStatisOverallDetails(SharedState& state, const RecordWindowHost& host,
                                                   const std::string& player, QWidget* parent)
    : QDialog(parent), st(state), host_(host), player_(player) {
    slDetails = fnMakeRecordGrid(this, {148, 46, 33, 47});
    slDetails->setMinimumHeight(fnScaled(this, 240));
    // Widgets made without a parent here are taken over by the dialog when their layouts are added
    // to the main layout, and are deleted with it.
    lblScore = new QLabel;
    lblTime = new QLabel;
    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Overall score:")), 0, 0);
    totals->addWidget(lblScore, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Overall time:")), 1, 0);
    totals->addWidget(lblTime, 1, 1);
    totals->setColumnStretch(2, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("'Max = Yes'")));
    legend->addWidget(new QLabel(QStringLiteral("Max score for the Game")), 1);

    auto* buttons = new QVBoxLayout;
    btnClose = fnAddButton(buttons, QStringLiteral("&Close"));
    btnClose->setDefault(true);
    btnHelp = fnAddHelpButton(buttons, st, 4024);
    buttons->addSpacing(12);
    btnPlay = fnAddButton(buttons, QStringLiteral("&Play this game"));
    // Without a playGame callback in the host the button stays disabled; playThisGame tests for it
    // again, as it can also be called from outside.
    btnPlay->setEnabled(bool(host_.playGame));
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(totals);
    left->addWidget(slDetails, 1);
    left->addLayout(legend);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnPlay, &QPushButton::clicked, this, &TfrmStatisOverallDetails::playThisGame);
    fnFillDetails();
}

// Joins three sources by catalogue position: the names, the player's best results and the field
// pairs. Only when each game's values are together in one Line are they sorted by name; sorting
// earlier would break the match.
void TfrmStatisOverallDetails::fnFillDetails() {
    BusyCursor busy;
    setWindowTitle("Overall score details [" + fnQtText(fnTrimRight(player_)) + "]");
    fnSetGridHeaders(slDetails, {QStringLiteral("Game"), QStringLiteral("Score"),
                                 QStringLiteral("Max"), QStringLiteral("Time")});
    std::vector<int> ids;
    std::vector<std::string> names;
    for (const std::string& line : st.GameCatalogue) {
        ids.push_back(fnCatalogueLineId(line));
        names.push_back(fnCatalogueLineName(line));
    }
    // No file yet (or only in a change still pending) reads as no scores.
    std::vector<int64_t> scores, times;
    // The loop below reads scores[i] and times[i] without a bounds check, so this call has to give
    // one entry for each id, in the order of ids.
    fnReadOverallGameBests(st, player_, ids, scores, times);
    std::vector<std::string> pairs;
    fnReadGameFieldPairs(st, 38, 279, pairs);

    struct Line {
        std::string name;
        int64_t score, time, max;
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A pair is text with two numbers of ten characters each. If the first is -1, the maximum
        // is four times the second: -1 and 250 give 1000. A missing pair or an unreadable number
        // counts as 0.
        const std::string pair = i < pairs.size() ? pairs[i] : std::string();
        int64_t max = fnParseZeroPadded(fnMidStr(pair, 1, 10)).value_or(0);
        if (max == -1) max = 4 * fnParseZeroPadded(fnMidStr(pair, 11, 10)).value_or(0);
        lines.push_back({fnTrimRight(names[i]), scores[i], times[i], max});
    }
    // The stable sort leaves names that differ only in case in catalogue order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return fnCompareTextNoCase(a.name, b.name) < 0;
    });
    fnResetGridRows(slDetails, int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const int row = int(i);
        fnSetGridCell(slDetails, row, 0, fnQtText(l.name));
        // Zero stands for no result and leaves the cell blank. The test for zero is repeated for
        // the Max column, because a score of 0 would otherwise reach a maximum of 0 and show
        // "Yes".
        if (l.score != 0) fnSetGridCell(slDetails, row, 1, QString::number(l.score), true);
        if (l.score != 0 && l.score >= l.max)
            fnSetGridCell(slDetails, row, 2, QStringLiteral("Yes"));
        if (l.time != 0)
            fnSetGridCell(slDetails, row, 3, fnQtText(fnSecondsToHMS(l.time, 1)), true);
    }
    fnFitGridColumns(slDetails);
    slDetails->setMinimumWidth(fnGridWidth(slDetails) +
                               slDetails->verticalScrollBar()->sizeHint().width());
    slDetails->selectRow(0);
}

// Starts the selected game and closes the windows, or brings them all back if playGame returns
// false. The game is looked up by its name because the rows are sorted and a row number is not a
// catalogue position.
void TfrmStatisOverallDetails::playThisGame() {
    const int row = slDetails->currentRow();
    if (row < 0 || !host_.playGame) return;
    const std::string name = fnBytesText(fnGridCell(slDetails, row, 0));
    const int id = fnGameNumberFromName(st, name);
    if (id < 0) return;
    gameStarted = true;
    // Opened from the statistics window, the list is the ranking, then the statistics window.
    const std::vector<QDialog*> below = dialogsBelow(this);
    for (QDialog* dialog : below)
        dialog->hide();
    hide();
    if (host_.playGame(id, name)) {
        // The ranking closes itself; the others are closed here.
        for (QDialog* dialog : below)
            if (!qobject_cast<TfrmStatisOverall*>(dialog)) dialog->reject();
        accept();
        return;
    }
    // Shown from the outermost inwards, with the details last, so that each window appears after
    // the one it stands on. The flag is then cleared, or the ranking would close when the details
    // do.
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        (*it)->show();
    show();
    gameStarted = false;
}

TfrmStatisOverallInternet1::TfrmStatisOverallInternet1(SharedState& st, const std::string& score,
                                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Publishing your Overall score on the Internet"));
    edtWeb = new AddressLine(st, fnWebPage(st, "addscore.htm"));
    edtScore = new QLineEdit(fnQtText(score));
    edtScore->setReadOnly(true);
    // The width follows the text, so the whole score is visible without scrolling; the dialog's
    // size is fixed at the end.
    edtScore->setMinimumWidth(edtScore->fontMetrics().horizontalAdvance(edtScore->text()) + 24);

    auto* steps = new QGridLayout;
    steps->addWidget(new QLabel(QStringLiteral("1.")), 0, 0, Qt::AlignTop);
    auto* open = new QHBoxLayout;
    open->addWidget(new QLabel(QStringLiteral("Open:")));
    edtWeb->setFixedWidth(edtWeb->fontMetrics().horizontalAdvance(edtWeb->text()) + 8);
    open->addWidget(edtWeb);
    open->addWidget(new QLabel(QStringLiteral("; then:")));
    open->addStretch();
    steps->addLayout(open, 0, 1);
    steps->addWidget(new QLabel(QStringLiteral("2.")), 1, 0, Qt::AlignTop);
    steps->addWidget(
        new QLabel(QStringLiteral("On the Web page, fill in the \"Score\" field with the following "
                                  "encrypted score.")),
        1, 1);
    steps->addWidget(new QLabel(QStringLiteral("This is your encrypted score:")), 2, 1);
    steps->addWidget(edtScore, 3, 1);
    steps->addWidget(new QLabel(QStringLiteral("(Ctrl+C and Ctr+V to copy and paste)")), 4, 1);
    steps->setColumnStretch(1, 1);

    QHBoxLayout* buttons = fnCloseAndHelpRow(this, st, QStringLiteral("&Close"), 4034);

    auto* main = new QVBoxLayout(this);
    main->addLayout(steps);
    main->addLayout(buttons);
    fnFixedDialog(this);
}

// Each time the window appears the score is focused and selected, so Ctrl+C copies it at once.
void TfrmStatisOverallInternet1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtScore->setFocus();
    edtScore->selectAll();
}

void fnShowOverallScore(SharedState& st, const RecordWindowHost& host, QDialog* statisticsWindow) {
    // With the statistics window as parent it becomes part of the chain that a started game
    // closes; otherwise the host's window is the parent.
    TfrmStatisOverall ranking(st, host, statisticsWindow ? statisticsWindow : host.parent);
    fnRunModal(ranking);
    // Runs however the ranking was closed, since scores may have been cleared or a game played
    // meanwhile.
    host.refresh();
}

} // namespace kst
