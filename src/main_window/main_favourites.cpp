// Games chosen from the main menu: the favourite games listed in the "Game" menu, and a random
// game of the catalogue.
#include <QAction>
#include <QMenu>

#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "drawing/table_prefs.h"
#include "engine/game_choice.h"
#include "main_window/main_window.h"
#include "platform/gui/qt_text.h"

namespace kst {

namespace {

// Negative tags mark the entries this code adds: an action without the property reads as 0, so the
// rest of the menu is never mistaken for them.
constexpr int kTagSeparator = -1, kTagHeader = -2, kTagGame = -3;

// A menu picture whose bottom-left colour is see-through, as menu pictures are drawn.
QIcon menuPicture(const QImage& pic) {
    // A null picture gives an empty icon, and no pixel is read from an image that has none.
    if (pic.isNull()) return {};
    // This format stores one QRgb per pixel, which the cast below relies on, and has the alpha
    // that makes a zeroed pixel see-through.
    QImage img = pic.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return QIcon(QPixmap::fromImage(img));
}

// Qt takes a single '&' as a mnemonic mark, so "A & B" becomes "A && B" here; the click handler's
// caller turns it back.
QString menuCaption(const std::string& name) {
    return fnQtText(name).replace('&', "&&");
}

} // namespace

// Can run again whenever the list changes: it first removes what an earlier run tagged, then
// appends the entries anew.
void TfrmMain::fnBuildFavoriteGamesMenu() {
    QMenu* game = menu_.gameMenu;
    for (QAction* a : game->actions()) {
        const int tag = a->property("tag").toInt();
        if (tag == kTagSeparator || tag == kTagHeader || tag == kTagGame) {
            game->removeAction(a);
            // Deletion waits for the event loop, so an action still sending its signal stays
            // valid.
            a->deleteLater();
        }
    }
    const IniFile ini = fnSettingsFile(st);
    bool first = true;
    for (int n = 0; n <= 999; ++n) {
        const std::string name = fnTrimRight(
            ini.readString(kSectionFavouriteGames, "Game" + fnIntToZeroPadStr(n, 3), ""));
        // The first empty entry ends the list: with Game000 and Game002 filled, only Game000 is
        // read.
        if (name.empty()) break;
        if (first) {
            first = false;
            game->addSeparator()->setProperty("tag", kTagSeparator);
            QAction* header =
                game->addAction(menuPicture(library_.bitmap("S_TREE2")), "Favorite games");
            header->setProperty("tag", kTagHeader);
        }
        const int id = fnGameNumberFromName(st, name);
        // A name the catalogue does not know is passed over and the numbering goes on.
        if (id < 0) continue;
        const std::string picture = fnGameCategoryImage(st, fnGameCategoryFromNumber(st, id));
        QAction* item = game->addAction(menuPicture(library_.bitmap(picture)), menuCaption(name));
        item->setProperty("tag", kTagGame);
        connect(item, &QAction::triggered, this,
                [this, item] { fnFavoriteGameMenuClick(item->text().replace("&&", "&")); });
    }
}

void TfrmMain::fnFavoriteGameMenuClick(const QString& caption) {
    const std::string name = fnBytesText(caption);
    const int id = fnGameNumberFromName(st, name);
    if (id < 0) return;
    fnSelectGame(st, id, name, prefText(st, pref::UserDefault, pref::UserDefaultW), true);
}

void TfrmMain::fnPlayRandomGame() {
    const int lines = static_cast<int>(st.GameCatalogue.size());
    // Ids are drawn from 0 to lines - 2, so ten lines give 0 to 8; fewer than two lines would
    // leave no valid range.
    if (lines < 2) return;
    // The ids drawn may have gaps: a bounded number of draws, then nothing happens.
    std::uniform_int_distribution<int> draw(0, lines - 2);
    for (int attempt = 0; attempt < 10'000; ++attempt) {
        const int id = draw(st.Random);
        const std::string name = fnTrimRight(fnGameNameFromNumber(st, id));
        if (name.empty()) continue;
        fnSelectGame(st, id, name, prefText(st, pref::UserDefault, pref::UserDefaultW), true);
        return;
    }
}

} // namespace kst
