#include "window_kit/pick_lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include "app/game_selection.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"

namespace kst {

namespace {

QStringList qtList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items)
        list << fnQtText(item);
    return list;
}

} // namespace

void fnFillPlayerCombo(SharedState& st, QComboBox* combo) {
    combo->clear();
    combo->addItems(qtList(fnReadPlayers(st)));
}

void fnFillGameCombo(SharedState& st, QComboBox* combo, int id) {
    const std::vector<std::string> names = fnReadGameNames(st);
    combo->clear();
    combo->addItems(qtList(names));
    combo->setCurrentIndex(fnGameNameIndex(st, names, id));
}

void fnFillGameListBox(SharedState& st, QListWidget* list, int id) {
    const std::vector<std::string> names = fnReadGameNames(st);
    list->clear();
    // A list shows the names as names: the blanks that fill a catalogue name to its width
    // would only scroll it sideways.
    for (const std::string& name : names)
        list->addItem(fnQtText(fnTrimRight(name)));
    list->setCurrentRow(fnGameNameIndex(st, names, id));
}

} // namespace kst
