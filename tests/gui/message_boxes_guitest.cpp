// The program's message boxes as the player sees them: every text of the program's own reaches the
// box as written, whatever the names in it, only an absurd value from outside is shortened; and a
// box shown while the game chooser is open stands above it and takes the focus.
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "app/write_failures.h"
#include "dialogs/game_chooser.h"
#include "dialogs/msg_advice.h"
#include "layout/table_setup.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "platform/gui/card_library.h"
#include "platform/gui/qt_text.h"
#include "platform/missing_file.h"
#include "platform/outside_text.h"
#include "platform/profile_file.h"
#include "support/catalogue_program.h"
#include "window_kit/qt_ui.h"

using namespace kst;

namespace {

// How a text reaches the player: the information box, the stop box or the advice box.
enum class Box { Info, Stop, Advice };

struct Message {
    std::string what;
    std::string text;
    Box box = Box::Info;
};

// The text of the box the program shows, read while it is up, and the box closed.
struct ShownBox {
    QString text;
    QWidget* owner = nullptr;
    bool active = false, onTop = false;
};

ShownBox showAndRead(QtUi& ui, SharedState& st, const Message& m, QWidget* mainWindow) {
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        shown.owner = box->parentWidget();
        shown.active = QTest::qWaitFor([box] { return box->isActiveWindow(); });
        if (!shown.active) qWarning() << "active:" << QApplication::activeWindow() << box;
        shown.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (auto* message = qobject_cast<QMessageBox*>(box))
            shown.text = message->text();
        else if (auto* advice = qobject_cast<TfrmMsgAdvice*>(box))
            shown.text = advice->lblMessage->text();
        box->close();
    });
    switch (m.box) {
    case Box::Info:
        ui.showInfo(m.text);
        break;
    case Box::Stop:
        ui.showStop(m.text, "Error");
        break;
    case Box::Advice:
        fnShowAdvice(st, m.text, "Test_Advice", 0, mainWindow);
        break;
    }
    return shown;
}

// A program folder with the shipped catalogue, a game name of the field's whole 50 characters
// and a real folder of a long path.
struct Program : test::CatalogueProgram {
    std::string longPath;

    Program() {
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW,
                       "Grandmother's Patience of the Forty Thieves Road X");
        longPath = folder.path();
        while (longPath.size() < 300)
            longPath += "Saved games of the whole family/";
        QDir().mkpath(QString::fromStdString(longPath));
        longPath += "STAT.DAT";
    }

    // The messages the program's own code makes, with the game name and the path in them.
    std::vector<Message> messages() {
        std::vector<Message> out;
        const auto recordInfo = [&](const char* what, const std::function<void()>& make) {
            recorded.infos.clear();
            make();
            QVERIFY2(recorded.infos.size() == 1, what);
            out.push_back({what, recorded.infos.back(), Box::Info});
        };
        const auto recordStop = [&](const char* what, const std::function<void()>& make) {
            recorded.stops.clear();
            make();
            QVERIFY2(recorded.stops.size() == 1, what);
            out.push_back({what, recorded.stops.back(), Box::Stop});
        };
        fnSetPrefField(st.prefs, pref::CardSize, pref::CardSizeW, "B");
        st.GameDef[gd::ReducedSetSmallScreen] = 1;
        st.PlayState[ps::SmallScreenState] = 0;
        st.PlayState[ps::SmallScreenNoticeShown] = 0;
        const SmallScreenOutcome small = fnApplySmallScreenRule(st, 640);
        out.push_back({"the small-screen notice", small.notice, Box::Info});
        out.push_back({"the colour-depth advice", kColourAdviceText, Box::Advice});
        recordInfo("an unwritable folder", [&] { fnReportUnwritableFolder(st, longPath); });
        recordInfo("a write refused", [&] { fnReportWriteFailure(st, longPath); });
        recordStop("a missing file", [&] { fnCheckFile(recorded, longPath + ".missing"); });
        recordStop("a missing images file",
                   [&] { fnCheckImagesFile(recorded, longPath + ".missing"); });
        recordStop("a damaged images file",
                   [&] { fnStopForDamagedImagesFile(recorded, longPath); });
        return out;
    }
};

// What the box shows for a text: the program's line breaks as Qt's, and nothing else changed.
QString asWritten(const std::string& text) {
    return fnQtText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
  private slots:
    void theProgramsOwnWordsReachTheBoxAsWritten() {
        Program p;
        const std::vector<Message> messages = p.messages();
        QVERIFY(messages.size() >= 7);
        QVERIFY(messages[0].text.find(fnGetPrefField(p.st.prefs, pref::GameName,
                                                     pref::GameNameW)) != std::string::npos);
        QtUi ui;
        for (const Message& m : messages) {
            QVERIFY2(!m.text.empty(), m.what.c_str());
            const ShownBox shown = showAndRead(ui, p.st, m, nullptr);
            QCOMPARE(shown.text, asWritten(m.text));
            QVERIFY2(!shown.text.contains(QChar(0x2026)), m.what.c_str());
        }
        // The long path stands in them whole.
        QVERIFY(messages[2].text.find(p.longPath) != std::string::npos);
    }

    // A value of 20 KB from outside (a path, a name read from a file) is shortened to its start
    // and its end; the words around it stay.
    void anAbsurdValueFromOutsideIsShortened() {
        Program p;
        const std::string huge = "/x/" + std::string(20000, 'a') + "/b.bmp";
        p.recorded.infos.clear();
        fnReportUnwritableFolder(p.st, huge);
        QCOMPARE(p.recorded.infos.size(), size_t(1));
        const std::string& text = p.recorded.infos[0];
        QVERIFY(text.size() < 600);
        QVERIFY(text.starts_with("Unable to write to /x/aaa"));
        // The cause of the failure stands between the path and what follows from it.
        QVERIFY(text.find("aaa/b.bmp\r") != std::string::npos);
        QVERIFY(text.ends_with("\rSettings, statistics and customised games will not be saved "
                               "in this session."));
        QtUi ui;
        QCOMPARE(showAndRead(ui, p.st, {"huge", text, Box::Info}, nullptr).text, asWritten(text));

        struct Case {
            std::string value, starts, ends;
            size_t longest;
        };
        const std::string breaks = "one\rtwo\r" + std::string(5000, '\r') + "three\rfour";
        for (const Case& c :
             {Case{huge, "/x/aaa", "aaa/b.bmp", kOutsideLength},
              Case{breaks, "one\rtwo\r\x85\r", "\rthree\rfour", 20},
              Case{std::string(kOutsideLength, 'n'), std::string(kOutsideLength, 'n'), "", 0}}) {
            const std::string shortened = fnOutsideText(c.value);
            QVERIFY(shortened.starts_with(c.starts));
            QVERIFY(shortened.ends_with(c.ends));
            if (c.longest) QVERIFY(shortened.size() <= c.longest);
        }
    }

    // At the start the game chooser may be open while a message comes: the box belongs to the
    // chooser, stands above it (and above the windows that stay on top) and takes the focus.
    void aStartUpMessageStandsAboveTheOpenChooser() {
        Program p;
        QWidget mainWindow;
        mainWindow.resize(600, 400);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QtUi ui;
        ui.setParentWindow(&mainWindow);
        TfrmOpenGame chooser(p.st, p.library, {}, &mainWindow);
        chooser.setModal(true);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        std::vector<Message> messages = p.messages();
        messages.push_back({"a customised background not found",
                            "Customized background image not found: " + fnOutsideText(p.longPath),
                            Box::Info});
        for (const Message& m : messages) {
            const ShownBox shown = showAndRead(ui, p.st, m, &mainWindow);
            QVERIFY2(shown.owner == &chooser, m.what.c_str());
            QVERIFY2(shown.active, m.what.c_str());
            QVERIFY2(shown.onTop, m.what.c_str());
            QCOMPARE(shown.text, asWritten(m.text));
        }
        // With no dialog open a box belongs to the main window.
        chooser.hide();
        const ShownBox alone = showAndRead(ui, p.st, messages[2], &mainWindow);
        QCOMPARE(alone.owner, &mainWindow);
        QVERIFY(alone.active);
    }

    // A message the start shows before the main window's first activation (here a customised
    // background that is gone) is answered before the chooser opens above it.
    void aMessageOfTheStartIsAnsweredBeforeTheChooserOpens() {
        test::ProgramFolder folder;
        QDir().mkpath(folder.qfile("DATA"));
        const std::string cfg = folder.file("DATA/CFG.DAT");
        profileWriteString(cfg, "Preference", "AutoPlay", "N");
        profileWriteString(cfg, "Preference", "Customized_Background", folder.file("gone.bmp"));
        profileWriteString(cfg, "Preference", "Background_def", "N");
        SharedState st;
        QtUi ui;
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        QStringList texts;
        bool chooserWithBox = false;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, [&] {
            QMessageBox* box = nullptr;
            TfrmMain* main = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
                if (auto* m = qobject_cast<TfrmMain*>(w)) main = m;
            }
            if (!box || QApplication::activeModalWidget() != box) return;
            // The window manager may hand the main window the focus while the box is up.
            if (main) {
                QApplication::setActiveWindow(main);
                chooserWithBox = chooserWithBox || main->findChild<TfrmOpenGame*>();
            }
            texts << box->text();
            box->close();
        });
        watch.start();
        const std::unique_ptr<TfrmMain> w = fnStartProgram(st);
        ui.setParentWindow(w.get());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY(!texts.isEmpty() && w->findChild<TfrmOpenGame*>());
        QVERIFY(texts.first().startsWith("Customized background image not found: "));
        QVERIFY(!chooserWithBox);
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_guitest.moc"
