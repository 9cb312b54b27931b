// The game and player pick-lists and the rules page of a customised game.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/game_def_file.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/custom_help.h"
#include "window_kit/pick_lists.h"

using namespace kst;

class PickListsTest : public QObject {
    Q_OBJECT

  private slots:
    void listsAreSortedAndSelectTheGame() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(QFile::copy(KESTROVA_FIXTURES "/GAMES.DAT", folder + "GAMES.DAT"));
        QVERIFY(QDir(folder).mkdir("DATA"));
        SharedState st;
        fnGlobalsCreate(st, folder.toStdString());
        QCOMPARE(fnLoadGameCatalogue(st), std::string());
        IniFile ini = fnSettingsFile(st);
        ini.writeString("Users", "User001", "zoe");
        ini.writeString("Users", "User002", "Adam");

        QComboBox players;
        fnFillPlayerCombo(st, &players);
        QCOMPARE(players.count(), 2);
        QCOMPARE(players.itemText(0), QString("Adam"));

        QComboBox games;
        fnFillGameCombo(st, &games, 2);
        QCOMPARE(games.count(), 2);
        QCOMPARE(games.currentText().trimmed(), QString("Stock Game"));
        fnFillGameCombo(st, &games, -1);
        QCOMPARE(games.currentIndex(), -1);

        QListWidget list;
        fnFillGameListBox(st, &list, 1);
        QCOMPARE(list.currentRow(), 0);
        QCOMPARE(list.currentItem()->text().trimmed(), QString("FreeCell"));
    }

    void customRulesPageShowsBothColumns() {
        CustomRulesPage page{.caption = "Help [Endless]",
                             .name = "Endless",
                             .baseId = 2,
                             .baseName = "Stock Game",
                             .cardsDealt = {"1", "2"},
                             .redeals = {"Unlimited", "2"},
                             .tableauSpaces = {"-", "-"}};
        TfrmCustomHelp dialog(page);
        QCOMPARE(dialog.windowTitle(), QString("Help [Endless]"));
        QCOMPARE(dialog.pnlRedeals1->text(), QString("Unlimited"));
        QCOMPARE(dialog.lblGameFrom2->text(), QString("Stock Game rules"));
        QCOMPARE(dialog.lblName1->text(), QString("Endless"));
        QCOMPARE(dialog.lblName2->text(), QString("Stock Game"));
        QCOMPARE(dialog.btnHelpStandard->text(), QString("&Rules"));
        QSignalSpy asked(&dialog, &TfrmCustomHelp::baseRulesRequested);
        QTest::mouseClick(dialog.btnHelpStandard, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
        if (!out.isEmpty()) dialog.grab().save(out + "/custom_help.png");

        page.baseId = -1; // a customised game without its record
        TfrmCustomHelp orphan(page);
        QVERIFY(!orphan.btnHelpStandard->isEnabled());
    }
};

QTEST_MAIN(PickListsTest)
#include "pick_lists_guitest.moc"
