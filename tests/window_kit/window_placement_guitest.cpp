// Where the program's other windows open: whole on the screen, below the main window's menu and
// toolbars, at the same place every time, and wide enough for their captions.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include "app/shared_state.h"
#include "dialogs/game_chooser.h"
#include "main_window/card_counter.h"
#include "main_window/main_menu.h"
#include "main_window/program_start.h"
#include "platform/profile_file.h"
#include "support/started_window.h"
#include "window_kit/qt_ui.h"
#include "window_kit/window_placement.h"

using namespace kst;

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void aWindowIsKeptWholeOnTheScreenAndBelowTheToolbars() {
        const QRect screen(0, 0, 800, 600);
        struct Case {
            QPoint wanted;
            QSize frame;
            int lowest;
            QPoint expected;
        };
        for (Case c : {// Where it was wanted, when that is inside and low enough.
                       Case{{100, 100}, {300, 200}, 60, {100, 100}},
                       // Off the right and bottom edges: pulled back in.
                       Case{{700, 500}, {300, 200}, 60, {500, 400}},
                       // Off the left and top edges.
                       Case{{-40, -10}, {300, 200}, 0, {0, 0}},
                       // Over the toolbars: moved below them.
                       Case{{100, 20}, {300, 200}, 60, {100, 60}},
                       // Too tall to go below them: as low as the screen allows.
                       Case{{100, 20}, {300, 580}, 60, {100, 20}},
                       // Larger than the screen: its top left corner stays on it.
                       Case{{-5, -5}, {900, 700}, 60, {0, 0}}})
            QCOMPARE(fnKeepOnScreen(c.wanted, c.frame, screen, c.lowest), c.expected);
    }

    void theCardCounterTheChooserAndQuestionsOpenWhereTheyShould() {
        test::StartedWindow win;
        QVERIFY(win.exposed);
        TfrmMain& w = *win.w;
        const QRect screen = w.screen()->availableGeometry();
        const QRect table = w.freeTableArea();
        QVERIFY(table.top() > w.geometry().top());

        // The card counter, shown for the first time, stands in the table's bottom right
        // corner: not over the menu or the toolbar.
        w.runCommand(Command::CardCounter);
        TfrmCardCounter* counter = w.cardCounter();
        QVERIFY(counter->isVisible());
        QVERIFY(screen.contains(counter->frameGeometry()));
        QVERIFY(counter->frameGeometry().top() >= table.top());
        QVERIFY(counter->frameGeometry().left() > table.center().x());
        QVERIFY(counter->frameGeometry().top() > table.center().y());
        w.runCommand(Command::CardCounter);

        // The chooser opens centred on the screen, and there again after it was moved.
        TfrmOpenGame* chooser = w.gameChooser();
        QVERIFY(chooser);
        chooser->show();
        const QPoint first = chooser->pos();
        QVERIFY(screen.contains(chooser->frameGeometry()));
        QVERIFY(qAbs(chooser->frameGeometry().center().x() - screen.center().x()) <= 1);
        chooser->hide();
        chooser->move(first + QPoint(37, 23));
        chooser->show();
        QCOMPARE(chooser->pos(), first);
        chooser->hide();

        // A question with a short text is as wide as its caption needs, over the table.
        QtUi ui;
        ui.setParentWindow(&w);
        QRect shown;
        int width = 0;
        QTimer::singleShot(0, [&] {
            QCoreApplication::processEvents();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = box->frameGeometry();
            width = box->width();
            box->reject();
        });
        static_cast<UiServices&>(ui).ask("Quit this game?", "", Buttons::OkCancel);
        QVERIFY(screen.contains(shown));
        QVERIFY(shown.top() >= table.top());
        QVERIFY(width >= fnWidthForCaption("Kestrova 2000"));
    }

    // A place saved and restored run after run stays where it was: the card counter's frame, and
    // the main window's. (Offscreen windows have no frame; run under a window manager, with
    // QT_QPA_PLATFORM=xcb, this also shows a frame put where its inside was meant to go.)
    void savedPlacesComeBackWhereTheyWere() {
        test::ProgramFolder folder;
        QDir().mkpath(folder.qfile("DATA"));
        const std::string cfg = folder.file("DATA/CFG.DAT");
        for (auto [key, value] : {std::pair{"AutoPlay", "N"},
                                  {"News_Question", "N"},
                                  {"MainWindowState_Maximized", "N"},
                                  {"MainWindowState_Left", "40"},
                                  {"MainWindowState_Top", "30"},
                                  {"MainWindowState_Width", "700"},
                                  {"MainWindowState_Height", "500"},
                                  {"CardCounter_Visible", "Y"},
                                  {"CardCounter_Left", "500"},
                                  {"CardCounter_Top", "300"}})
            profileWriteString(cfg, "Preference", key, value);
        const auto saved = [&](const char* key) {
            return profileReadString(cfg, "Preference", key, "");
        };
        for (int run = 1; run <= 10; ++run) {
            RecordingUi ui;
            SharedState st;
            fnGlobalsCreate(st, folder.path());
            st.ui = &ui;
            const std::unique_ptr<TfrmMain> w = fnStartProgram(st);
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QCoreApplication::processEvents();
            TfrmCardCounter* counter = w->cardCounter();
            QVERIFY(counter->isVisible());
            // Once the frame stands, as the player sees it, and as the options save it.
            QTRY_COMPARE(counter->frameGeometry().topLeft(), QPoint(500, 300));
            counter->fnCardCounterSavePrefs();
            QCOMPARE(saved("CardCounter_Left") + "," + saved("CardCounter_Top"),
                     std::string("500,300"));
            w->close();
            QCoreApplication::processEvents();
            QCOMPARE(saved("CardCounter_Left") + "," + saved("CardCounter_Top") + " " +
                         saved("MainWindowState_Left") + "," + saved("MainWindowState_Top"),
                     std::string("500,300 40,30"));
        }
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_guitest.moc"
