/*
 * Maintains the list of players and switches the current one, with a small second dialog for
 * typing a name. An edit passes the name checks and goes to saveChange, which stores that one
 * change and reads the list back. The sorted vector players_ and the rows of the list widget run
 * in parallel: a row number is an index into players_, and fillList rebuilds both. Switching
 * players takes another path, in which selectPlayer ends the running game under the old name
 * before the new one is saved. The flag closing_ keeps the closing steps from running twice.
 */
#include "record_windows/players_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/game_selection.h"
#include "app/player_names.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/waits.h"
#include "records/game_statistics.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"

namespace kst {

namespace {

std::string currentPlayer(const SharedState& st) {
    return fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
}

// A listed name that cannot be a player's, as the list shows it: its control characters made
// visible, a long one cut, and said to be unusable. The reason is the item's tool tip.
QListWidgetItem* unusableItem(const std::string& name) {
    // Only the text on show is altered. players_ keeps the name unchanged, and a selection is
    // looked up by its row, not by the item's text.
    QString shown = fnQtText(name);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    // Short enough that the note after it stays in sight.
    constexpr qsizetype kShown = 20;
    // A name of 25 characters shows its first 20 and an ellipsis; one of exactly 20 stays whole.
    if (shown.size() > kShown) shown = shown.left(kShown) + QChar(0x2026);
    auto* item = new QListWidgetItem(shown + QStringLiteral("  (unusable name)"));
    item->setToolTip(fnQtText(fnPlayerNameProblem(name)));
    // Neither chosen, renamed nor deleted: its records could be another player's.
    item->setFlags(Qt::NoItemFlags);
    return item;
}

} // namespace

TfrmOperatori2::TfrmOperatori2(SharedState& st, const QString& caption, int helpContext,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    auto* group = new QGroupBox(QStringLiteral("&Player name: "));
    edtOperatore = new QLineEdit;
    edtOperatore->setMaxLength(kPlayerNameMaxLength);
    // Half the width of 32 capital Ms plus 40 pixels: with an M 10 pixels wide, 320 / 2 + 40 =
    // 200.
    edtOperatore->setMinimumWidth(
        edtOperatore->fontMetrics().horizontalAdvance(QString(32, 'M')) / 2 + 40);
    auto* row = new QVBoxLayout(group);
    row->addWidget(edtOperatore);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = fnAddButton(buttons, QStringLiteral("OK"));
    // fnAddButton switches the automatic default off, so without this line Enter in the name field
    // would press nothing.
    btnOK->setDefault(true);
    btnCancel = fnAddButton(buttons, QStringLiteral("Cancel"));
    fnAddHelpButton(buttons, st, helpContext);
    auto* main = new QVBoxLayout(this);
    main->addWidget(group);
    main->addLayout(buttons);
    fnFixedDialog(this);
    // OK accepts whatever was typed, even nothing. The checks are made in fnEditPlayer, which
    // opens a new entry dialog with the same text when a name is turned down.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmOperatori::TfrmOperatori(SharedState& state, const RecordWindowHost& host, QWidget* parent)
    : QDialog(parent, kDialogBorder), st(state), host_(host) {
    setWindowTitle(QStringLiteral("Players"));
    lboOperatori = new QListWidget;
    lboOperatori->setMinimumWidth(fnScaled(this, 180));
    auto* lblList = new QLabel(QStringLiteral("&Select a player:"));
    lblList->setBuddy(lboOperatori);

    auto* buttons = new QVBoxLayout;
    btnSelect = fnAddButton(buttons, QStringLiteral("Select"));
    btnSelect->setDefault(true);
    btnCancel = fnAddButton(buttons, QStringLiteral("Cancel"));
    btnHelp = fnAddHelpButton(buttons, st, 1002);
    buttons->addSpacing(16);
    btnNew = fnAddButton(buttons, QStringLiteral(" &New"));
    btnEdit = fnAddButton(buttons, QStringLiteral("&Edit"));
    btnDelete = fnAddButton(buttons, QStringLiteral("&Delete"));
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(lblList);
    left->addWidget(lboOperatori, 1);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    // A fixed border: the window manager offers neither resizing nor maximising.
    setFixedSize(sizeHint().width(), fnScaled(this, 260));

    connect(btnSelect, &QPushButton::clicked, this, &TfrmOperatori::selectPlayer);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNew, &QPushButton::clicked, this, [this] { fnEditPlayer(true); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { fnEditPlayer(false); });
    connect(btnDelete, &QPushButton::clicked, this, &TfrmOperatori::fnDeletePlayer);
    connect(lboOperatori, &QListWidget::currentRowChanged, this,
            &TfrmOperatori::fnUpdatePlayerButtons);
    connect(lboOperatori, &QListWidget::itemDoubleClicked, this, &TfrmOperatori::selectPlayer);

    // Read once at opening; afterwards only a rename of this player changes it. fnDeletePlayer
    // therefore compares with the stored preference as well.
    current_ = currentPlayer(st);
    reloadList(current_);
}

void TfrmOperatori::reloadList(const std::string& select) {
    // The players of section "Users" in their order, kept sorted.
    players_.clear();
    IniFile ini = fnSettingsFile(st);
    // Every slot is read and the empty ones are skipped, so a gap does not end the list: with only
    // slots 1 and 3 filled, two players are listed.
    for (int n = 1; n <= kPlayerSlots; ++n) {
        std::string name = ini.readString(kSectionUsers, fnPlayerKey(n), "");
        if (!name.empty()) players_.push_back(std::move(name));
    }
    fillList(select);
}

void TfrmOperatori::fillList(const std::string& select) {
    // The sort has to come before the rows are built, since row i must show players_[i]. Being
    // stable, it keeps names that compare equal in slot order.
    std::stable_sort(players_.begin(), players_.end(),
                     [](const auto& a, const auto& b) { return fnCompareTextNoCase(a, b) < 0; });
    lboOperatori->clear();
    for (const std::string& p : players_) {
        if (fnIsUsablePlayerName(p))
            lboOperatori->addItem(fnQtText(p));
        else
            lboOperatori->addItem(unusableItem(p));
    }
    lboOperatori->setCurrentRow(fnIndexOfTrimmed(players_, select));
    // currentRowChanged comes only when the row changes. If no row was current before and none is
    // now, no signal arrives, so the buttons are updated here directly.
    fnUpdatePlayerButtons();
}

// Gives an empty string when no row is current, when the row lies outside players_ or when the
// name is unusable. Callers take an empty result as nothing to act on.
std::string TfrmOperatori::selectedName() const {
    const int row = lboOperatori->currentRow();
    if (row < 0 || size_t(row) >= players_.size()) return {};
    const std::string& name = players_[size_t(row)];
    // The item flags hold back the user, but setCurrentRow can make an unusable row current from
    // code, so the name is tested again.
    return fnIsUsablePlayerName(name) ? name : std::string();
}

void TfrmOperatori::fnUpdatePlayerButtons() {
    const bool any = !selectedName().empty();
    btnSelect->setEnabled(any);
    btnEdit->setEnabled(any);
    btnDelete->setEnabled(any);
}

// Delete without a usable selection falls through to QDialog like the other keys, which keeps
// Enter and Escape working.
void TfrmOperatori::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && !selectedName().empty())
        fnDeletePlayer();
    else if (event->key() == Qt::Key_Insert)
        fnEditPlayer(true);
    else
        QDialog::keyPressEvent(event);
}

std::optional<QString> TfrmOperatori::askName(bool isNew, const QString& start) {
    if (!nameAnswers.empty()) {
        const QString answer = nameAnswers.takeFirst();
        // Null and empty differ: null means Cancel and ends the edit, while an empty answer goes
        // back to fnEditPlayer, which asks for at least one character.
        if (answer.isNull()) return std::nullopt;
        return answer;
    }
    TfrmOperatori2 entry(st, fnRecordQString(st, isNew ? 1803 : 1804), isNew ? 1003 : 1018, this);
    entry.edtOperatore->setText(start);
    entry.edtOperatore->selectAll();
    if (entry.exec() != QDialog::Accepted) return std::nullopt;
    return entry.edtOperatore->text();
}

// Shows the message itself, so the caller only has to ask again. Case counts, but what fnTrimRight
// removes does not: "Anna" and "anna" can stand side by side.
bool TfrmOperatori::fnPlayerNameExists(const std::string& name) {
    const std::string wanted = fnTrimRight(name);
    for (const std::string& p : players_) {
        const std::string entry = fnTrimRight(p);
        // An entry that is empty once trimmed is passed over, so it cannot match a typed name that
        // also trims to nothing.
        if (!entry.empty() && entry == wanted) {
            st.ui->showInfo("This player name already exists.");
            return true;
        }
    }
    return false;
}

void TfrmOperatori::fnEditPlayer(bool isNew) {
    // A copy and not a reference into players_, because saveChange empties and refills that vector
    // while the old name is still needed.
    const std::string old = isNew ? std::string() : selectedName();
    if (!isNew && old.empty()) return;
    // The settings keep 20 players: a 21st would be lost at the next save.
    if (isNew && players_.size() >= size_t(kPlayerSlots)) {
        st.ui->showInfo("There is room for 20 players. Delete a player before adding another.");
        return;
    }
    QString typed = fnQtText(old);
    std::string name;
    for (;;) {
        const std::optional<QString> answer = askName(isNew, typed);
        if (!answer) return;
        // Kept for the next round, so that after a message the user corrects the last text instead
        // of starting from the old name.
        typed = *answer;
        if (typed.isEmpty()) {
            st.ui->showInfo("Please enter at least 1 character.");
            continue;
        }
        const std::u32string code = typed.toStdU32String();
        std::string bytes;
        const std::string problem = fnPlayerNameProblem(code, bytes);
        // A rename that leaves the trimmed name as it was must pass before the duplicate test, or
        // the player would collide with their own entry.
        if (!isNew && fnTrimRight(fnBytesText(typed)) == fnTrimRight(old) && problem.empty()) {
            name = bytes;
            break;
        }
        // Tested before the problem is reported: a typed name equal to a listed but unusable one
        // is said to exist already.
        if (fnPlayerNameExists(fnBytesText(typed))) continue;
        if (!problem.empty()) {
            st.ui->showInfo(problem);
            continue;
        }
        name = bytes;
        break;
    }
    if (isNew) {
        saveChange({PlayerListChange::Kind::Add, name, {}}, name);
        return;
    }
    // Compared untrimmed: an identical name writes nothing, while a difference at the end alone is
    // still saved as a rename.
    if (name == old) return;
    // The player's records take the new name with it; so does the current player.
    const bool wasCurrent = fnTrimRight(old) == fnTrimRight(current_);
    saveChange({PlayerListChange::Kind::Rename, old, name}, name);
    // selectPlayer compares with current_. With the old name left in it, choosing the renamed
    // player would count as a switch and end the running game.
    if (wasCurrent) current_ = name;
    if (host_.updateCaption) host_.updateCaption();
}

void TfrmOperatori::saveChange(const PlayerListChange& change, const std::string& select) {
    BusyCursor busy;
    fnSavePlayerChanges(st, {change}, std::nullopt);
    // Runs whatever became of the change, so the rows show what the settings hold and not what was
    // asked for.
    reloadList(select);
}

void TfrmOperatori::fnDeletePlayer() {
    const std::string name = selectedName();
    if (name.empty()) return;
    // Neither the player in the preferences nor the one this dialog regards as current may go; the
    // two are compared separately because they are read at different times.
    if (fnTrimRight(name) == fnTrimRight(currentPlayer(st)) ||
        fnTrimRight(name) == fnTrimRight(current_)) {
        st.ui->showInfo("It is impossible to delete the selected player.");
        return;
    }
    if (st.ui->ask("Are you sure you want to delete the selected player?\r"
                   "Note: the statistics for this player will also be deleted.",
                   kProgramName, Buttons::OkCancel, BoxIcon::Warning) != Answer::Ok)
        return;
    // Its statistics and log lines go with it, unless another copy plays as it.
    saveChange({PlayerListChange::Kind::Delete, name, {}}, "");
    const auto first = std::find_if(players_.begin(), players_.end(),
                                    [](const std::string& p) { return fnIsUsablePlayerName(p); });
    // With an unusable name in row 0 and "Anna" in row 1, row 1 is selected. If no usable name is
    // left, -1 clears the selection.
    lboOperatori->setCurrentRow(first == players_.end() ? -1 : int(first - players_.begin()));
    fnUpdatePlayerButtons();
}

void TfrmOperatori::selectPlayer() {
    const std::string name = selectedName();
    if (name.empty()) {
        st.ui->showInfo("Select a player.");
        return;
    }
    const bool playerChanged = fnTrimRight(name) != fnTrimRight(current_);
    if (playerChanged) {
        // A refusal returns before anything has changed and leaves the dialog open. Without a
        // confirmQuitGame callback the switch goes ahead unasked.
        if (host_.confirmQuitGame &&
            !host_.confirmQuitGame("Start a new game for player " + fnTrimRight(name) + "?"))
            return;
        // The running game ends as the old player's.
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, current_);
        if (host_.gameOver) host_.gameOver();
        // Cleared after gameOver, so that the ending game still finds the counters of the old
        // player.
        fnClearPrefCounters(st.prefs);
    }
    // Has to be set before accept, which leads to done: fnSavePlayers already calls finish, and
    // done would call it again.
    closing_ = true;
    fnSavePlayers(name);
    accept();
    // accept hides the dialog and ends its event loop, but the object lives until this handler
    // returns, so host_ can still be used.
    if (playerChanged) {
        // The ended game leaves the table as quitting it does: the background alone, until the
        // chooser deals.
        if (host_.paintEmptyTable) host_.paintEmptyTable();
        host_.refresh();
        if (host_.openGameChooser) host_.openGameChooser();
    }
}

void TfrmOperatori::fnSavePlayers(const std::string& chosen) {
    BusyCursor busy;
    fnDelayProcessMessages(100);
    // The list is on disk since each change; the player chosen becomes current only when it is
    // still listed (another copy may have deleted it), else the current player stays.
    fnSavePlayerChanges(st, {}, chosen);
    finish();
}

void TfrmOperatori::finish() {
    if (host_.updateCaption) host_.updateCaption();
    // Hidden before the refresh, so the main window repaints with the dialog out of the way.
    hide();
    host_.refresh();
}

// Accepting, rejecting and closing from the title bar all arrive here. Only a way out that has not
// yet run finish, such as Cancel, runs it now.
void TfrmOperatori::done(int result) {
    if (!closing_) {
        closing_ = true;
        finish();
    }
    QDialog::done(result);
}

void fnShowPlayersDialog(SharedState& st, const RecordWindowHost& host) {
    TfrmOperatori dialog(st, host, host.parent);
    dialog.exec();
}

} // namespace kst
