/*
 * Provides the building blocks of the record windows: numbered texts, a scoped wait cursor, a
 * modal loop, lengths scaled to the font, grids and button rows. fnMakeRecordGrid stores each
 * column's designed width in its header item, and fnFitGridColumns reads it back as the lower
 * limit, so the header items must survive a refill. Refilling a grid means resetting its rows,
 * setting the cells and then fitting the columns. The two formatters for dates and times return an
 * empty string for input they cannot read.
 */
#include "record_windows/record_ui.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDate>
#include <QDialog>
#include <QEventLoop>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <map>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"

namespace kst {

namespace {

// The English string table of the record windows, by number above the language base.
const std::map<int, const char*>& englishTexts() {
    // Won and lost each have two numbers, one for a count of one and one for larger counts (1917
    // and 1915 for won), although the English words are the same.
    static const std::map<int, const char*> texts = {
        {1803, "Add a player"}, {1804, "Edit a player"}, {1905, "Won"},     {1906, "Lost"},
        {1907, "Total"},        {1908, "Percent"},       {1909, "Current"}, {1915, "won"},
        {1916, "lost"},         {1917, "won"},           {1918, "lost"},    {1919, "Game"},
        {2001, "Date"},         {2002, "Start"},         {2003, "Time"},    {2004, "Game"},
        {2005, "W/L"},          {2007, "Score"},         {2008, "Player"},  {2009, "Won"},
        {2010, "Lost"},
    };
    return texts;
}

// The site of the product; the "Web_Site" key of section "Parameters" may name another.
constexpr const char* kDefaultWebSite = "https://kestrova.example.org/";

} // namespace

std::string fnRecordString(const SharedState& st, int number) {
    // Only the English table exists: every "Language" setting reads it at its own numbers.
    (void)st;
    const auto& texts = englishTexts();
    const auto it = texts.find(number);
    // A number missing from the table, such as 2006, gives an empty text and no error.
    return it == texts.end() ? std::string() : std::string(it->second);
}

QString fnRecordQString(const SharedState& st, int number) {
    return fnQtText(fnRecordString(st, number));
}

BusyCursor::BusyCursor() {
    // Qt keeps override cursors on a stack, so these objects may nest. Each must restore exactly
    // once, and a copy would restore a second time.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

int fnRunModal(QDialog& dialog) {
    QEventLoop loop;
    // Only finished ends the loop, and hiding the dialog does not emit it. A dialog that overrides
    // done must therefore still call QDialog::done, or this function never returns.
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

int fnScaled(const QWidget* widget, int designed) {
    // The forms were drawn for a font whose average character is 6 pixels wide.
    const int average = widget->fontMetrics().averageCharWidth();
    // Multiplied before dividing to keep the fraction: 110 at an average of 7 gives 770 / 6 = 128,
    // whereas 110 / 6 * 7 would give 126. Narrower fonts count as 6, so a length never shrinks.
    return designed * std::max(average, 6) / 6;
}

void fnSetUpRecordGrid(QTableView* grid) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setWordWrap(false);
    // Tab then moves on to the next control of the window instead of from cell to cell.
    grid->setTabKeyNavigation(false);
}

QTableWidget* fnMakeRecordGrid(QWidget* parent, std::initializer_list<int> widths) {
    auto* grid = new QTableWidget(1, int(widths.size()), parent);
    fnSetUpRecordGrid(grid);
    int column = 0;
    for (int width : widths) {
        grid->setHorizontalHeaderItem(column, new QTableWidgetItem);
        // Kept apart from the column width, which fnFitGridColumns overwrites each time it runs.
        grid->horizontalHeaderItem(column)->setData(Qt::UserRole, fnScaled(grid, width));
        grid->setColumnWidth(column++, fnScaled(grid, width));
    }
    return grid;
}

void fnFitGridColumns(QTableWidget* grid) {
    const QFontMetrics fm = grid->fontMetrics();
    const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem* head = grid->horizontalHeaderItem(c);
        int width = head ? head->data(Qt::UserRole).toInt() : 0;
        // With a designed width of 60, a header text of 50 pixels raises the column to 66, and a
        // cell text of 70 then raises it to 82.
        if (head) width = std::max(width, header.horizontalAdvance(head->text()) + 16);
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem* item = grid->item(r, c))
                width = std::max(width, fm.horizontalAdvance(item->text()) + 12);
        grid->setColumnWidth(c, width);
    }
}

void fnSetGridHeaders(QTableWidget* grid, const QStringList& headers) {
    // The header items keep the designed widths: only their texts change.
    for (int c = 0; c < headers.size() && c < grid->columnCount(); ++c) {
        // A header item made here carries no designed width, so fitting starts from 0 and goes by
        // the texts alone.
        if (!grid->horizontalHeaderItem(c)) grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
        grid->horizontalHeaderItem(c)->setText(headers[c]);
    }
}

void fnResetGridRows(QTableWidget* grid, int rows) {
    // Removes the cells but leaves the header items with their designed widths; clear() would
    // delete those too.
    grid->clearContents();
    grid->setRowCount(std::max(rows, 1));
}

void fnSetGridCell(QTableWidget* grid, int row, int column, const QString& text, bool alignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignVCenter | (alignRight ? Qt::AlignRight : Qt::AlignLeft));
    // The grid takes ownership of the item and deletes the one it replaces.
    grid->setItem(row, column, item);
}

QString fnGridCell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

int fnGridWidth(const QTableView* grid) {
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        width += grid->columnWidth(c);
    return width;
}

QPushButton* fnAddButton(QBoxLayout* row, const QString& caption) {
    auto* button = new QPushButton(caption);
    // In a dialog a focused auto-default button takes over the Enter key. Switched off, Enter
    // stays with the button a window marks by setDefault.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QPushButton* fnAddHelpButton(QBoxLayout* row, SharedState& st, int context) {
    QPushButton* help = fnAddButton(row, QStringLiteral("&?"));
    // st is captured by reference and must outlive the button; the topic number is copied.
    QObject::connect(help, &QPushButton::clicked,
                     [&st, context] { st.ui->showHelp(context, HelpWindow::Proc); });
    return help;
}

QHBoxLayout* fnCloseAndHelpRow(QDialog* dialog, SharedState& st, const QString& caption,
                               int helpContext) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* close = fnAddButton(row, caption);
    close->setDefault(true);
    fnAddHelpButton(row, st, helpContext);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    return row;
}

QString fnShortDate(const std::string& digits) {
    // Eight plain digits are what the std::stoi calls below rely on. A month of 13 still passes
    // this test and is caught by isValid.
    if (digits.size() != 8 || !fnIsAllDigits(digits)) return {};
    const QDate date(std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)),
                     std::stoi(digits.substr(6, 2)));
    if (!date.isValid()) return {};
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString fnPlayingTime(const std::string& seconds) {
    const std::string digits = fnTrimLeft(fnTrimRight(seconds));
    // Twelve digits fit easily into the 64 bits of std::stoll, which would throw on a number too
    // large.
    if (digits.empty() || digits.size() > 12 || !fnIsAllDigits(digits)) return {};
    // Ten hours or more do not fit the one hour digit and show "*".
    return QString::fromLatin1(fnSecondsToHMS(std::stoll(digits), 1).c_str());
}

std::string fnWebPage(SharedState& st, const std::string& page) {
    // The page is appended as it stands, with no slash put between, so a configured address needs
    // its own closing slash as the default has.
    return fnSettingsFile(st).readString(kSectionParameters, "Web_Site", kDefaultWebSite) + page;
}

} // namespace kst
