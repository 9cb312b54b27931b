// The main window opens and closes on a program folder of its own and leaves a valid settings
// file, the version marker and the counted run behind.
#include <QTemporaryDir>
#include <QtTest>

#include "app/shared_state.h"
#include "platform/file_system.h"
#include "platform/profile_file.h"
#include "table/main_window.h"

using namespace kst;

class StartupTest : public QObject {
    Q_OBJECT

    // One start and close of the program on the folder; returns what the window showed.
    static std::vector<std::string> startAndClose(const QString& folder) {
        // A program folder is not complete without its game-definition file.
        QFile::copy(KESTROVA_PROGRAM_DIR "/GAMES.DAT", folder + "/GAMES.DAT");
        RecordingUi ui;
        SharedState st;
        fnGlobalsCreate(st, folder.toStdString() + "/");
        st.ui = &ui;
        {
            TfrmMain window(st);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) return {"window not shown"};
            if (window.windowTitle() != "Kestrova 2000") return {"wrong title"};
            window.close();
        }
        if (!st.CardTable.empty() || !st.TableauPiles.empty()) return {"shared lists not released"};
        if (!ui.stops.empty()) return ui.stops;
        return ui.infos;
    }

  private slots:
    void firstStartLeavesAValidSettingsFile() {
        QTemporaryDir dir;
        QVERIFY(startAndClose(dir.path()).empty());
        std::string cfg = dir.filePath("DATA/CFG.DAT").toStdString();
        auto bytes = fnReadWholeFile(cfg);
        QVERIFY(bytes);
        // Every line ends in CR LF.
        for (size_t at = bytes->find('\n'); at != std::string::npos; at = bytes->find('\n', at + 1))
            QVERIFY(at > 0 && (*bytes)[at - 1] == '\r');
        QCOMPARE(profileReadString(cfg, "Preference", "UserDefault", ""), std::string("Player 1"));
        QCOMPARE(profileReadSection(cfg, "Users"),
                 (std::vector<std::string>{"User001", "User002", "User003"}));
        QCOMPARE(profileReadInt(cfg, "Parameters", "Run_Exe", 0), 1);
        QVERIFY(QFile::exists(dir.filePath("KSTV0410.DAT")));
    }

    void laterStartsCountTheRunAndKeepThePlayer() {
        QTemporaryDir dir;
        startAndClose(dir.path());
        std::string cfg = dir.filePath("DATA/CFG.DAT").toStdString();
        QVERIFY(profileWriteString(cfg, "Preference", "UserDefault", "Anna"));
        QVERIFY(startAndClose(dir.path()).empty());
        QCOMPARE(profileReadInt(cfg, "Parameters", "Run_Exe", 0), 2);
        QCOMPARE(profileReadString(cfg, "Preference", "UserDefault", ""), std::string("Anna"));
    }

    void anUnwritableDataFolderIsToldOnceAndTheWindowStillOpens() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("DATA"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the data folder belongs
        blocker.close();
        auto infos = startAndClose(dir.path());
        QCOMPARE(infos.size(), size_t(1));
        QVERIFY(QString::fromStdString(infos[0]).startsWith("Unable to write to "));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_guitest.moc"
