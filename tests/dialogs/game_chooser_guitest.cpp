// The game chooser and the favourites editor on the shipped catalogue: the first showing opens
// "All games" on the current game, a game and a player are chosen with the mouse or the keyboard,
// folders show the logo, and favourites are moved, saved and shown in the chooser.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include "app/custom_games.h"
#include "app/favourite_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "dialogs/favourites.h"
#include "dialogs/game_chooser.h"
#include "platform/file_system.h"
#include "platform/gui/card_library.h"
#include "platform/profile_file.h"
#include "support/program_folder.h"

using namespace kst;

namespace {

// Drives the game chooser and the favourites editor through their real widgets and compares what
// comes out: callbacks, messages to the player and the settings file. Each test builds its own
// Program, a folder with a loaded catalogue and two players, so nothing recorded by one test
// reaches the next. The chooser reports through the callbacks of Program::services(), which append
// to fields the test then checks. Saved values are read back from the file, not from memory, and
// the favourites editor reaches the chooser only through its onSaved hook.
struct Chosen {
    int id = -1;
    std::string name, player;
};

// Keep it in place and alive longer than the dialogs: st.ui points at the ui member, and the
// callbacks from services() hold this object's address. The tests therefore declare it before the
// chooser.
struct Program {
    test::ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    CardLibrary library;
    std::vector<Chosen> chosen;
    std::vector<int> statisticsShown;
    int closedWithoutGame = 0, favouritesOpened = 0;

    // The order matters: DATA must exist before the settings file in it is written, and the
    // catalogue is loaded once st knows the folder and the ui. The players go into the file, but
    // the default player and the current game are set in the record in memory only. A test can
    // thus tell from a missing "Game" key that the chooser saved nothing.
    Program() {
        QDir().mkpath(folder.qfile("DATA"));
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        fnLoadGameCatalogue(st);
        library.load(folder.qfile("KST.RGF"));
        IniFile ini = fnSettingsFile(st);
        ini.writeString(kSectionUsers, "User001", "Alice");
        ini.writeString(kSectionUsers, "User002", "Bob");
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, "Bob");
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, "1");
    }
    std::string cfg() const { return folder.file("DATA/CFG.DAT"); }
    // Only the id is kept from showStatistics; its name argument is dropped. Counters and lists,
    // rather than flags, let a test notice a callback that runs twice.
    ChooserServices services() {
        ChooserServices s;
        s.selectGame = [this](int id, const std::string& name, const std::string& player) {
            chosen.push_back({id, name, player});
        };
        s.noGameChosen = [this] { ++closedWithoutGame; };
        s.editFavourites = [this] { ++favouritesOpened; };
        s.showStatistics = [this](int id, const std::string&) { statisticsShown.push_back(id); };
        return s;
    }
};

// Looks at direct children only and gives null when none has the code. A folder that is still
// unfilled holds no games, so it must be opened or filled before this is called.
QTreeWidgetItem* childWithCode(QTreeWidgetItem* folder, int code) {
    for (int i = 0; i < folder->childCount(); ++i)
        if (TfrmOpenGame::nodeCode(folder->child(i)) == code) return folder->child(i);
    return nullptr;
}

// The texts come in tree order, so comparing the list checks the sorting as well as the names.
QStringList childTexts(QTreeWidgetItem* folder) {
    QStringList out;
    for (int i = 0; i < folder->childCount(); ++i)
        out << folder->child(i)->text(0);
    return out;
}

QStringList listTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Pictures are written only when the environment variable names a folder. The result of save() is
// not looked at, so a picture that cannot be written does not fail a test.
void saveShot(QWidget* w, const char* name) {
    const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
    if (!out.isEmpty()) w->grab().save(out + "/" + name);
}

} // namespace

// Qt Test runs each private slot as a test of its own. A failed QVERIFY or QCOMPARE returns from
// the slot at once, so later checks may rely on earlier ones.
class GameChooserTest : public QObject {
    Q_OBJECT

  private slots:
    void firstShowingOpensTheCurrentGameAndOkChoosesIt() {
        Program p;
        QVERIFY(p.library.isLoaded());
        TfrmOpenGame chooser(p.st, p.library, p.services());
        // Must be checked before show(): the tree stays disabled until the first showing has
        // prepared it.
        QVERIFY(!chooser.trvGames->isEnabled());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QVERIFY(chooser.trvGames->isEnabled());

        // "All games" is open on FreeCell, the current game; Bob is the player.
        QTreeWidgetItem* all = chooser.findNode(tree::AllGames);
        QVERIFY(all->isExpanded());
        QVERIFY(all->childCount() > 10);
        QCOMPARE(chooser.trvGames->currentItem()->text(0), QString("FreeCell"));
        QCOMPARE(chooser.cboPlayers->currentText(), QString("Bob"));
        // isVisible() is false for a child of a hidden window, so these two checks mean something
        // only once the chooser is shown.
        QVERIFY(chooser.pnlDescription->isVisible());
        QVERIFY(!chooser.imgLogo->isVisible());
        QCOMPARE(chooser.lblGameName->text(), QString("FreeCell"));
        QVERIFY(!chooser.lblRating[0]->text().isEmpty());
        QVERIFY(!chooser.imgGame->pixmap().isNull());
        saveShot(&chooser, "game_chooser.png");

        // A folder shows the logo and disables what needs a game.
        chooser.trvGames->setCurrentItem(chooser.findNode(tree::FoldersList));
        QVERIFY(chooser.imgLogo->isVisible());
        QVERIFY(!chooser.pnlDescription->isVisible());
        QVERIFY(!chooser.btnOK->isEnabled());
        QVERIFY(!chooser.btnRules->isEnabled());
        saveShot(&chooser, "game_chooser_folder.png");
        // The pop-up's "Rules" asks for a game; its "Statistics..." (F4) opens on no game.
        QVERIFY(chooser.mnuRules->isEnabled());
        // Unlike btnRules, the menu entry stays enabled on a folder and answers with a message,
        // which the recording ui keeps.
        chooser.mnuRules->trigger();
        QCOMPARE(p.ui.infos, std::vector<std::string>{"Select a game"});
        // Qt fires shortcuts only in the active window, so the chooser is activated and waited for
        // before F4 is sent.
        chooser.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QTest::keyClick(chooser.trvGames, Qt::Key_F4);
        // With a folder selected, the folder's own tree code is passed on as the id.
        QCOMPARE(p.statisticsShown, std::vector<int>{tree::FoldersList});

        // Another game and player with the mouse.
        const int klondike = fnGameNumberFromName(p.st, "Klondike");
        // The number is looked up by name, so the test does not depend on the game's place in the
        // catalogue; the check stops the test if the name is unknown.
        QVERIFY(klondike > 0);
        chooser.trvGames->setCurrentItem(childWithCode(all, klondike));
        chooser.cboPlayers->setCurrentIndex(chooser.cboPlayers->findText("Alice"));
        chooser.chkPreview->setChecked(false);
        // The counter covers the whole process, set-up included, so it is sampled just before the
        // click and only the difference is compared.
        const uint64_t writes = profileFilesWritten();
        QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
        QVERIFY(!chooser.isVisible());
        // The game and the switch in one write of the settings file.
        QCOMPARE(profileFilesWritten() - writes, uint64_t(1));
        QCOMPARE(p.chosen.size(), size_t(1));
        QCOMPARE(p.chosen[0].id, klondike);
        QCOMPARE(p.chosen[0].name, std::string("Klondike"));
        QCOMPARE(p.chosen[0].player, std::string("Alice"));
        QCOMPARE(profileReadInt(p.cfg(), "Preference", "Game", 0), klondike);
        // The folder the game was chosen in is saved beside the game number.
        QCOMPARE(profileReadInt(p.cfg(), "Preference", "Game_TreeNum", 0), tree::AllGames);
        QCOMPARE(profileReadString(p.cfg(), "Preference", "Open_Preview_Game", ""),
                 std::string("N"));
    }

    // A customised game that cannot be played is said so at OK, and the chooser stays open with
    // the settings as they were; a record whose id is not a number is no game and is not listed.
    void aGameThatCannotBePlayedKeepsTheChooserOpen() {
        Program p;
        // One header line, then two records of kCustomRecordLines lines each. The first record
        // starts at index 1 and the second at 1 + kCustomRecordLines; lines not set below stay
        // empty.
        std::vector<std::string> lines(2 * kCustomRecordLines + 1);
        lines[0] = "[R-0301]";
        // The fields sit at fixed columns: four characters of id, a name padded to 50, then four
        // digits at offset 54. Without the padding those digits would be read from the wrong
        // place.
        lines[1] = "8000" + fnPadRight("Copy of Nothing", 50) + "3999";
        lines[2] = "0010010";
        lines[1 + kCustomRecordLines] = "x800" + fnPadRight("No Number", 50) + "0001";
        lines[2 + kCustomRecordLines] = "0010010";
        // The file appears after Program has loaded the catalogue, so the entry listed below can
        // only come from a later reading of it.
        QVERIFY(fnWriteFileAtomic(p.folder.file("DATA/GAM_CUST.DAT"), fnJoinLines(lines)));
        TfrmOpenGame chooser(p.st, p.library, p.services());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTreeWidgetItem* custom = chooser.findNode(tree::Customized);
        // The folder is filled by a direct call instead of being opened, so that childWithCode()
        // has real items to search.
        chooser.fnFillGameTreeNode(custom, -1);
        QCOMPARE(childTexts(custom), QStringList{"Copy of Nothing"});

        chooser.trvGames->setCurrentItem(childWithCode(custom, 8000));
        QTest::mouseClick(chooser.btnOK, Qt::LeftButton);
        QVERIFY(chooser.isVisible());
        QVERIFY(p.chosen.empty());
        QCOMPARE(p.ui.infos.size(), size_t(1));
        // The message has to name the file that holds the record, with its full path.
        QVERIFY(p.ui.infos[0].find(p.folder.file("DATA/GAM_CUST.DAT")) != std::string::npos);
        // "none" is the default given to the read, so getting it back means that the key was never
        // written.
        QCOMPARE(profileReadString(p.cfg(), "Preference", "Game", "none"), std::string("none"));
        chooser.reject();
    }

    void theKeyboardChoosesAndFoldersFillWhenOpened() {
        Program p;
        TfrmOpenGame chooser(p.st, p.library, p.services());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        chooser.activateWindow();
        QTreeWidgetItem* current = chooser.trvGames->currentItem();
        // The expected row is taken before the key press; afterwards itemBelow() would have to
        // start from an item that is no longer current.
        QTreeWidgetItem* below = chooser.trvGames->itemBelow(current);
        QTest::keyClick(chooser.trvGames, Qt::Key_Down);
        QCOMPARE(chooser.trvGames->currentItem(), below);
        QTest::keyClick(chooser.trvGames, Qt::Key_Return);
        QCOMPARE(p.chosen.size(), size_t(1));
        QCOMPARE(p.chosen[0].name, below->text(0).toStdString());

        // A folder holds its placeholder until it is opened.
        QTreeWidgetItem* fanType = chooser.findNode(-202015);
        // The placeholder gives an unfilled folder a child, so that it can be opened at all;
        // opening it replaces the placeholder with games, whose codes are positive.
        QCOMPARE(TfrmOpenGame::nodeCode(fanType->child(0)), tree::Unfilled);
        fanType->setExpanded(true);
        QVERIFY(fanType->childCount() > 0);
        QVERIFY(TfrmOpenGame::nodeCode(fanType->child(0)) > 0);
        QVERIFY(chooser.findNode(tree::NewGames)->text(0) == "New games (vers.4.1)");

        // No favourites: the placeholder, whose double click opens the editor.
        QTreeWidgetItem* favourites = chooser.findNode(tree::Favourites);
        favourites->setExpanded(true);
        QCOMPARE(childTexts(favourites), QStringList{"(Double click to customize)"});
        // The signal is emitted directly, so the row need not be scrolled into view or hit by
        // coordinates.
        emit chooser.trvGames->itemDoubleClicked(favourites->child(0), 0);
        QCOMPARE(p.favouritesOpened, 1);
        // No customised games: the how-to text.
        emit chooser.trvGames->itemDoubleClicked(chooser.findNode(tree::Customized), 0);
        // A count of one also shows that the double click on the favourites placeholder gave no
        // message.
        QCOMPARE(p.ui.infos.size(), size_t(1));
        QVERIFY(p.ui.infos[0].find("Customize rules") != std::string::npos);
    }

    // Opening a folder fills it while the iterator stands on it, so the walk goes on into the new
    // children and a single pass opens nested folders too.
    void everyNameShowsWholeInTheDeepestFolders() {
        Program p;
        TfrmOpenGame chooser(p.st, p.library, p.services());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // Every folder open: the rating folders hold the games three levels down.
        for (QTreeWidgetItemIterator it(chooser.trvGames); *it; ++it)
            (*it)->setExpanded(true);
        // Lets pending layout work finish, since the scroll bar's range is brought up to date only
        // then.
        QCoreApplication::processEvents();
        QVERIFY(chooser.findNode(fnGameNumberFromName(p.st, "Klondike (Draw Three)")));
        // The names need no sideways scrolling, and none is cut short.
        QCOMPARE(chooser.trvGames->horizontalScrollBar()->maximum(), 0);
        // A tree that shortens names could also have nothing to scroll, so the range alone would
        // prove little; both checks are needed.
        QCOMPARE(chooser.trvGames->textElideMode(), Qt::ElideNone);
    }

    void cancelWithoutAGameLeavesTheGameControlsOff() {
        Program p;
        // -1 as the current game means that there is none.
        fnSetPrefField(p.st.prefs, pref::Game, pref::GameW, "-1");
        TfrmOpenGame chooser(p.st, p.library, p.services());
        // run() does not return until the chooser closes, so the click is queued first and
        // delivered by the event loop inside run().
        QTimer::singleShot(0, &chooser,
                           [&] { QTest::mouseClick(chooser.btnCancel, Qt::LeftButton); });
        chooser.run();
        QCOMPARE(p.closedWithoutGame, 1);
        QVERIFY(p.chosen.empty());
    }

    void favouritesAreMovedSavedAndShown() {
        Program p;
        // The second name is in no catalogue; it tests that the chooser and the editor both leave
        // it out.
        QVERIFY(fnWriteFavouriteGames(p.st, {"Klondike", "No Such Game"}));
        TfrmOpenGame chooser(p.st, p.library, p.services());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTreeWidgetItem* favourites = chooser.findNode(tree::Favourites);
        favourites->setExpanded(true);
        QCOMPARE(childTexts(favourites), QStringList{"Klondike"});

        int saved = 0;
        TfrmFavorite editor(p.st);
        // The refresh replaces the children of the favourites folder but not the folder item
        // itself, so the pointer taken above is still good for the last comparison.
        editor.onSaved = [&] {
            ++saved;
            chooser.fnRefreshFavoritesNode();
        };
        // Unknown names are dropped; a favourite is not offered twice.
        QCOMPARE(listTexts(editor.lbSelected), QStringList{"Klondike"});
        QVERIFY(!listTexts(editor.lbAll).contains("Klondike"));
        QVERIFY(listTexts(editor.lbAll).contains("FreeCell"));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        saveShot(&editor, "favourites.png");

        editor.lbAll->findItems("FreeCell", Qt::MatchExactly).first()->setSelected(true);
        editor.lbAll->findItems("Spider", Qt::MatchExactly).first()->setSelected(true);
        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
        // Both selected games move with one click and are sorted in among those already there, not
        // appended.
        QCOMPARE(listTexts(editor.lbSelected), (QStringList{"FreeCell", "Klondike", "Spider"}));
        // Whatever is still selected would be removed along with "Klondike", so the selection is
        // emptied first.
        editor.lbSelected->clearSelection();
        editor.lbSelected->findItems("Klondike", Qt::MatchExactly).first()->setSelected(true);
        QTest::mouseClick(editor.btnRemove, Qt::LeftButton);
        QCOMPARE(listTexts(editor.lbSelected), (QStringList{"FreeCell", "Spider"}));
        QVERIFY(listTexts(editor.lbAll).contains("Klondike"));
        // Another running copy adds a favourite meanwhile: OK keeps it.
        QVERIFY(fnChangeFavouriteGames(p.st, {"Yukon"}, {}));
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        QCOMPARE(saved, 1);
        QCOMPARE(fnReadFavouriteGames(p.st),
                 (std::vector<std::string>{"FreeCell", "Spider", "Yukon"}));
        QCOMPARE(childTexts(favourites), (QStringList{"FreeCell", "Spider", "Yukon"}));

        // "<<" empties the list; Cancel writes nothing.
        TfrmFavorite again(p.st);
        // "<<" changes only the editor's lists; the file is touched at OK, which is why Cancel can
        // leave it alone.
        QTest::mouseClick(again.btnRemoveAll, Qt::LeftButton);
        QVERIFY(again.lbSelected->count() == 0);
        QTest::mouseClick(again.btnCancel, Qt::LeftButton);
        QCOMPARE(fnReadFavouriteGames(p.st),
                 (std::vector<std::string>{"FreeCell", "Spider", "Yukon"}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(GameChooserTest)
#include "game_chooser_guitest.moc"
