// What the record windows share: the main window's commands they call, the texts they read by
// number, the busy pointer, grids, button rows and the formats of dates and times.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

class QBoxLayout;
class QHBoxLayout;
class QDialog;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

namespace kst {

struct SharedState;

// The main window's commands the record windows run. An empty one is not offered (its button is
// disabled) or does nothing.
struct RecordWindowHost {
    QWidget* parent = nullptr;
    // Repaints the main window and the card counter.
    std::function<void()> refreshMain;
    std::function<void()> updateCaption;
    // Whether the running game may be given up, asking this text (or the usual question).
    std::function<bool(const std::string& text)> confirmQuitGame;
    // Ends the running game, recording its result.
    std::function<void()> gameOver;
    std::function<void()> openGameChooser;
    std::function<void()> selectGameNumber;
    // After the quit-game question: ends the game and deals a new one of the same game.
    std::function<void()> newGame;
    std::function<void()> restartGame;
    // Selects the game for the current player and deals it; true when it was dealt.
    std::function<bool(int id, const std::string& name)> playGame;
    // Repaints the empty table (a dialog closed while no game runs).
    std::function<void()> paintEmptyTable;

    void refresh() const {
        if (refreshMain) refreshMain();
    }
};

// A text of the program's string table at the "Language" setting plus the number; the English
// texts stand in for any other language.
std::string fnRecordString(const SharedState& st, int number);
QString fnRecordQString(const SharedState& st, int number);

// The hourglass pointer for as long as it lives.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A read-only grid of whole-row selection whose header is its fixed row; widths are the designed
// pixel widths, scaled to the font.
QTableWidget* fnMakeRecordGrid(QWidget* parent, std::initializer_list<int> widths);
// The same look and behaviour for a grid that shows a model.
void fnSetUpRecordGrid(QTableView* grid);
// Sets the header texts.
void fnSetGridHeaders(QTableWidget* grid, const QStringList& headers);
// Sets the number of data rows (at least one) and empties every cell.
void fnResetGridRows(QTableWidget* grid, int rows);
void fnSetGridCell(QTableWidget* grid, int row, int column, const QString& text,
                   bool alignRight = false);
QString fnGridCell(const QTableWidget* grid, int row, int column);
// Widens each column to its widest text (header included), never below its designed width.
void fnFitGridColumns(QTableWidget* grid);
// The width the grid needs to show every column without a horizontal scroll bar.
int fnGridWidth(const QTableView* grid);

// Shows the dialog application-modal until it is done and returns its result. Unlike
// QDialog::exec the dialog may hide itself meanwhile (while another window stands in for it)
// and show itself again.
int fnRunModal(QDialog& dialog);

// A pixel length of the designed forms, scaled to the dialog font.
int fnScaled(const QWidget* widget, int designed);

// A button of the right-hand or bottom button rows.
QPushButton* fnAddButton(QBoxLayout* row, const QString& caption);
// The "&?" button: the help topic of the window.
QPushButton* fnAddHelpButton(QBoxLayout* row, SharedState& st, int context);
// The bottom row of a window that only shows: its closing button (the default) and "&?".

QHBoxLayout* fnCloseAndHelpRow(QDialog* dialog, SharedState& st, const QString& caption,
                               int helpContext);

// A date "yyyymmdd" in the system's short date format; empty when it is not a date.
QString fnShortDate(const std::string& digits);
// Hours (one digit, "*" from ten hours on), minutes and seconds; empty when it is not a number.
QString fnPlayingTime(const std::string& seconds);

// The address of a page of the product's web site (the "Web_Site" setting, else our own).
std::string fnWebPage(SharedState& st, const std::string& page);

} // namespace kst
