#include "dialogs/favourites.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/favourite_games.h"
#include "app/game_catalogue.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/pick_lists.h"
#include "window_kit/tree_width.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

constexpr int kHelpContext = 1011;

// Sorts as the program compares names: without regard to case.
class NameItem final : public QListWidgetItem {
  public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override {
        return fnCompareTextNoCase(fnBytesText(text()), fnBytesText(other.text())) < 0;
    }
};

} // namespace

GameNameList::GameNameList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void GameNameList::addName(const QString& name) {
    addItem(new NameItem(name));
}

void GameNameList::dragEnterEvent(QDragEnterEvent* event) {
    if (qobject_cast<GameNameList*>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GameNameList::dragMoveEvent(QDragMoveEvent* event) {
    if (qobject_cast<GameNameList*>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GameNameList::dropEvent(QDropEvent* event) {
    if (!qobject_cast<GameNameList*>(event->source())) {
        event->ignore();
        return;
    }
    // The dialog moves the names itself; the list dragged from keeps its items meanwhile.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit namesDropped();
}

TfrmFavorite::TfrmFavorite(SharedState& state, QWidget* parent) : QDialog(parent), st(state) {
    fnCentreOnScreen(this);
    fnPrepareDialog(this, "Favorite games");
    lbAll = new GameNameList;
    lbSelected = new GameNameList;
    auto* lblAll = new QLabel("&Games list:");
    auto* lblSelected = new QLabel("&Favorite games:");
    lblAll->setBuddy(lbAll);
    lblSelected->setBuddy(lbSelected);
    btnAdd = fnDialogButton(">");
    btnRemove = fnDialogButton("<");
    btnRemoveAll = fnDialogButton("<<");
    for (QPushButton* b : {btnAdd, btnRemove, btnRemoveAll})
        b->setFixedWidth(36);
    btnOK = fnDialogButton("OK", true);
    btnCancel = fnDialogButton("Cancel");
    btnHelp = fnHelpButton(st, this, kHelpContext);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(btnAdd);
    middle->addWidget(btnRemove);
    middle->addSpacing(8);
    middle->addWidget(btnRemoveAll);
    middle->addStretch(1);
    auto* grid = new QGridLayout;
    grid->addWidget(lblAll, 0, 0);
    grid->addWidget(lblSelected, 0, 2);
    grid->addWidget(lbAll, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lbSelected, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(fnButtonRow({btnOK, btnCancel, btnHelp}));

    connect(btnAdd, &QPushButton::clicked, this, [this] { move(lbAll, lbSelected); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { move(lbSelected, lbAll); });
    connect(btnRemoveAll, &QPushButton::clicked, this, [this] {
        lbSelected->selectAll();
        move(lbSelected, lbAll);
    });
    connect(lbAll, &QListWidget::itemDoubleClicked, this, [this] { move(lbAll, lbSelected); });
    connect(lbSelected, &QListWidget::itemDoubleClicked, this, [this] { move(lbSelected, lbAll); });
    connect(lbSelected, &GameNameList::namesDropped, this, [this] { move(lbAll, lbSelected); });
    connect(lbAll, &GameNameList::namesDropped, this, [this] { move(lbSelected, lbAll); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        save();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Every game; the catalogue keeps its names padded, the lists show them as names.
    QListWidget all;
    fnFillGameListBox(st, &all, -1);
    for (int i = 0; i < all.count(); ++i)
        lbAll->addName(fnQtText(fnTrimRight(fnBytesText(all.item(i)->text()))));
    stored_ = fnReadFavouriteGames(st);
    for (const std::string& name : stored_)
        if (fnGameNumberFromName(st, name) >= 0) lbSelected->addName(fnQtText(name));
    for (int i = 0; i < lbSelected->count(); ++i) {
        const auto same = lbAll->findItems(lbSelected->item(i)->text(),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!same.isEmpty()) delete lbAll->takeItem(lbAll->row(same.first()));
    }
    // Either list may come to hold every name: both show each whole, side by side.
    QStringList names;
    for (const GameNameList* list : {lbAll, lbSelected})
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
    for (GameNameList* list : {lbAll, lbSelected})
        fnFitListWidth(list, names);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    fnFixedDialog(this, {298, 268});
}

void TfrmFavorite::move(GameNameList* from, GameNameList* to) {
    for (;;) {
        int row = -1;
        for (int i = 0; i < from->count() && row < 0; ++i)
            if (from->item(i)->isSelected()) row = i;
        if (row < 0) break;
        QListWidgetItem* item = from->takeItem(row);
        to->addName(item->text());
        delete item;
    }
}

void TfrmFavorite::save() {
    std::vector<std::string> names, added, removed;
    for (int i = 0; i < lbSelected->count(); ++i)
        names.push_back(fnBytesText(lbSelected->item(i)->text()));
    const auto in = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // Names that name no game were left out of the list at the opening: they go too.
    for (const std::string& name : stored_)
        if (!in(names, name)) removed.push_back(name);
    for (const std::string& name : names)
        if (!in(stored_, name)) added.push_back(name);
    fnChangeFavouriteGames(st, added, removed);
    if (onSaved) onSaved();
}

void TfrmFavorite::done(int result) {
    QDialog::done(result);
    if (onClosed) onClosed();
}

} // namespace kst
