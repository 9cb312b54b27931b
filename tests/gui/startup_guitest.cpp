// The program starts and ends on a program folder of its own: what start-up reads and writes
// (settings, players, run counter, version marker, the window's saved place and size) and what
// the close writes back (window state, automatic play, the card counter's keys).
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QtEndian>
#include <QtTest>

#include "app/shared_state.h"
#include "dialogs/tips.h"
#include "main_window/card_counter.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "main_window/splash.h"
#include "platform/file_system.h"
#include "platform/missing_file.h"
#include "platform/profile_file.h"
#include "platform/sound_output.h"
#include "records/game_statistics.h"
#include "records/record_journal.h"
#include "support/program_folder.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

struct Run {
    RecordingUi ui;
    RecordingSoundOutput sound; // outlives the window and the shared state
    SharedState st;
    std::unique_ptr<TfrmMain> window;
    bool exposed = false;

    explicit Run(const std::string& folder) {
        fnGlobalsCreate(st, folder);
        st.ui = &ui;
        st.sound = &sound;
        window = fnStartProgram(st);
        // The first activation follows the first showing.
        exposed = QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents();
    }
    // Closes the window as the player would; true when it closed.
    bool close() {
        window->close();
        QCoreApplication::processEvents();
        return !window->isVisible();
    }
};

std::string cfg(const ProgramFolder& folder) {
    return folder.file("DATA/CFG.DAT");
}
std::string prefKey(const ProgramFolder& folder, const char* key) {
    return profileReadString(cfg(folder), "Preference", key, "<absent>");
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void firstStartWritesTheDefaultsAndAnUnchangedWindowNothing() {
        ProgramFolder folder;
        {
            Run run(folder.path());
            QVERIFY(run.exposed);
            QVERIFY(run.window->windowTitle().startsWith("Kestrova 2000"));
            // With no saved state the window starts maximized, the card counter hidden.
            QVERIFY(run.window->isMaximized());
            QVERIFY(run.window->cardCounter() && !run.window->cardCounter()->isVisible());
            QVERIFY(run.ui.infos.empty());
            QVERIFY(run.ui.stops.empty());
            QVERIFY(run.close());
            QVERIFY(run.st.CardTable.empty() && run.st.TableauPiles.empty());
        }
        auto bytes = fnReadWholeFile(cfg(folder));
        QVERIFY(bytes);
        for (size_t at = bytes->find('\n'); at != std::string::npos; at = bytes->find('\n', at + 1))
            QVERIFY(at > 0 && (*bytes)[at - 1] == '\r');
        QCOMPARE(prefKey(folder, "UserDefault"), std::string("Player 1"));
        QCOMPARE(profileReadSection(cfg(folder), "Users"),
                 (std::vector<std::string>{"User001", "User002", "User003"}));
        QCOMPARE(profileReadInt(cfg(folder), "Parameters", "Run_Exe", 0), 1);
        QVERIFY(QFile::exists(folder.qfile("KSTV0410.DAT")));
        // The window left as it started (maximized, automatic play on, no card counter) writes
        // none of what it keeps: the defaults read the same at the next start, and another
        // copy's values would have stayed.
        for (const char* key : {"MainWindowState_Maximized", "MainWindowState_Left", "AutoPlay",
                                "CardCounter_Visible"})
            QCOMPARE(prefKey(folder, key), std::string("<absent>"));
        // The first activation dealt FreeCell; closing ended it, and it counts as lost.
        SharedState after;
        fnGlobalsCreate(after, folder.path());
        const StatRecord freeCell = fnReadGameStatistics(after, 1, "Player 1").record;
        QCOMPARE(freeCell.lost, int64_t(1));
        QCOMPARE(freeCell.won, int64_t(0));
    }

    // Another running copy (or an outside edit) changes keys that windows of this copy keep for
    // themselves; this copy's player uses the windows but leaves those settings alone: the
    // chooser's OK, the card counter's option and the close write only what the player changed.
    void whatThePlayerLeftAloneKeepsAnotherCopysValues() {
        ProgramFolder folder;
        Run run(folder.path());
        QVERIFY(run.exposed);
        const std::pair<const char*, const char*> others[] = {{"Open_Preview_Game", "N"},
                                                              {"CardCounter_Stock", "Y"},
                                                              {"CardCounter_Visible", "Y"},
                                                              {"CardCounter_Left", "123"},
                                                              {"AutoPlay", "N"},
                                                              {"MainWindowState_Maximized", "N"},
                                                              {"Tips_StartUp", "Y"}};
        for (auto [key, value] : others)
            profileWriteString(cfg(folder), "Preference", key, value);
        run.window->runCommand(Command::OpenGame); // answered with OK
        QCoreApplication::processEvents();
        {
            TfrmTips tips(run.st);
            tips.reject();
        }
        TfrmCardCounter* counter = run.window->cardCounter();
        counter->findChild<QMenuBar*>()->actions()[0]->menu()->actions()[3]->trigger();
        QVERIFY(run.close());
        for (auto [key, value] : others)
            QVERIFY2(prefKey(folder, key) == value, key);
        // What the player did change is kept.
        QCOMPARE(prefKey(folder, "CardCounter_Inverse"), std::string("Y"));
    }

    void theSavedPlaceAndSizeComeBackAndGoBack() {
        ProgramFolder folder;
        Run(folder.path()).close();
        for (auto [key, value] : {std::pair{"MainWindowState_Maximized", "N"},
                                  {"MainWindowState_Width", "700"},
                                  {"MainWindowState_Height", "500"},
                                  {"AutoPlay", "N"},
                                  {"UserDefault", "Anna"}})
            QVERIFY(profileWriteString(cfg(folder), "Preference", key, value));
        Run run(folder.path());
        QVERIFY(!run.window->isMaximized());
        QCOMPARE(run.window->size(), QSize(700, 500));
        QVERIFY(!run.window->autoplayOn());
        QVERIFY(run.window->windowTitle().contains("[Anna]"));
        run.window->resize(640, 480);
        QVERIFY(run.close());
        QCOMPARE(prefKey(folder, "MainWindowState_Maximized"), std::string("N"));
        QCOMPARE(prefKey(folder, "MainWindowState_Width"), std::string("640"));
        QCOMPARE(prefKey(folder, "MainWindowState_Height"), std::string("480"));
        QCOMPARE(prefKey(folder, "AutoPlay"), std::string("N"));
        QCOMPARE(profileReadInt(cfg(folder), "Parameters", "Run_Exe", 0), 2);
    }

    void aRefusedExitKeepsTheWindowButSavesItsState() {
        ProgramFolder folder;
        Run(folder.path()).close();
        QVERIFY(profileWriteString(cfg(folder), "Preference", "ConfirmQuit", "Y"));
        QVERIFY(profileWriteString(cfg(folder), "Preference", "MainWindowState_Maximized", "N"));
        Run run(folder.path());
        run.ui.answer = Answer::Cancel;
        run.window->resize(660, 470);
        QVERIFY(!run.close());
        QCOMPARE(run.ui.questions, std::vector<std::string>{"Exit Kestrova 2000?"});
        QCOMPARE(prefKey(folder, "MainWindowState_Width"), std::string("660"));
        run.ui.answer = Answer::Ok;
        QVERIFY(run.close());
    }

    void theSplashSoundFollowsBothSwitches() {
        struct Case {
            const char* enabled;
            const char* splash;
            bool plays;
        };
        for (const Case& c :
             {Case{nullptr, nullptr, true}, Case{"Y", "N", false}, Case{"N", "Y", false}}) {
            ProgramFolder folder;
            QDir().mkpath(folder.qfile("DATA"));
            // No automatic play: its sounds would follow the splash.
            QVERIFY(profileWriteString(cfg(folder), "Preference", "AutoPlay", "N"));
            if (c.enabled)
                profileWriteString(cfg(folder), "Preference", "Sounds_Enabled", c.enabled);
            if (c.splash) profileWriteString(cfg(folder), "Preference", "Sounds_Splash", c.splash);
            Run run(folder.path());
            const bool played =
                !run.sound.played.empty() && QString::fromStdString(run.sound.played.front().first)
                                                 .endsWith("Splash.wav", Qt::CaseInsensitive);
            QCOMPARE(played, c.plays);
            QVERIFY(run.close());
        }
    }

    void theFirstActivationUpgradesAnOldHiScoreFile() {
        ProgramFolder folder;
        QDir().mkpath(folder.qfile("DATA"));
        QVERIFY(profileWriteString(cfg(folder), "Preference", "Cards_Animate", "S"));
        QVERIFY(profileWriteString(cfg(folder), "Preference", "AutoPlay", "N"));
        QFile old(folder.qfile("DATA/STAT_SCR.DAT"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[0001]\r\n01-01=\r\n");
        old.close();
        Run run(folder.path());
        QVERIFY(run.ui.infos.empty());
        const auto bytes = fnReadWholeFile(folder.file("DATA/STAT_SCR.DAT"));
        QVERIFY(bytes && bytes->rfind("[Version]\r\nVersion=0300\r\n", 0) == 0);
        QCOMPARE(prefKey(folder, "Cards_Animate"), std::string("Y"));
        QVERIFY(run.close());
    }

    void theFirstActivationFinishesARecordChangeACrashLeft() {
        ProgramFolder folder;
        QDir().mkpath(folder.qfile("DATA"));
        QVERIFY(profileWriteString(cfg(folder), "Preference", "AutoPlay", "N"));
        const std::string stat = "[Version]\r\nVersion=0300\r\n";
        const std::string line = std::string(147, 'L') + "\r\n";
        QVERIFY(
            fnWriteFileAtomic(folder.file("DATA/STAT.JNL"),
                              fnEncodeRecordJournal({
                                  {RecordFileChange::Kind::Write, "DATA\\STAT.DAT", stat, 0},
                                  {RecordFileChange::Kind::Append, "DATA\\STAT_LOG.DAT", line, 0},
                              })));
        Run run(folder.path());
        QVERIFY(run.ui.infos.empty());
        QCOMPARE(fnReadWholeFile(folder.file("DATA/STAT.DAT")).value_or(""), stat);
        QCOMPARE(fnReadWholeFile(folder.file("DATA/STAT_LOG.DAT")).value_or(""), line);
        QVERIFY(!fnFileExists(folder.file("DATA/STAT.JNL")));
        QVERIFY(run.close());
    }

    void anUnwritableDataFolderIsToldOnceAndTheWindowStillOpens() {
        ProgramFolder folder;
        QFile blocker(folder.qfile("DATA"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the data folder belongs
        blocker.close();
        Run run(folder.path());
        QCOMPARE(run.ui.infos.size(), size_t(1));
        QVERIFY(QString::fromStdString(run.ui.infos[0]).startsWith("Unable to write to "));
        QVERIFY(run.close());
    }

    void theStartRemovesWhatACrashedRunLeftInTheDataAndProgramFolders() {
        ProgramFolder folder;
        QDir().mkpath(folder.qfile("DATA"));
        const char* left[] = {"DATA/.kst-write-Ab12Cd", "DATA/kst0A1B.TMP", ".kst-write-Ab12Cd"};
        const char* kept[] = {"DATA/notes.txt", "kst0A1B.TMP"};
        for (const char* name : left)
            QVERIFY(QFile(folder.qfile(name)).open(QIODevice::WriteOnly));
        for (const char* name : kept)
            QVERIFY(QFile(folder.qfile(name)).open(QIODevice::WriteOnly));
        Run run(folder.path());
        for (const char* name : left)
            QVERIFY2(!QFile::exists(folder.qfile(name)), name);
        for (const char* name : kept)
            QVERIFY2(QFile::exists(folder.qfile(name)), name);
        QVERIFY(run.close());
    }

    // The splash stays on top of other windows: a box the player must answer during the start
    // (a damaged picture, a missing library) would stay hidden behind it.
    void aBoxShownDuringTheStartIsNotHiddenByTheSplash() {
        TfrmSplashForm splash{QString()};
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QMessageBox box(QMessageBox::Critical, "Error", "The images file is damaged");
        bool splashShown = true;
        QTimer::singleShot(0, &box, [&] {
            splashShown = splash.isVisible();
            box.accept();
        });
        box.exec();
        QVERIFY(!splashShown);
    }

    void aMissingCardLibraryStopsTheProgram() {
        QTemporaryDir empty;
        RecordingUi ui;
        SharedState st;
        fnGlobalsCreate(st, empty.path().toStdString() + "/");
        st.ui = &ui;
        TfrmMain window(st);
        QCOMPARE(ui.exitCode, kExitMissingFile);
        QVERIFY(!ui.stops.empty());
        // The path as it is: another spelling is another file here.
        QCOMPARE(ui.stops[0], "Can't find/load " + empty.path().toStdString() + "/KST.RGF");
    }

    // A damaged library is named as damaged, once, whether its check refuses it at the start or
    // its pictures fail when first decoded: never blank cards and stock icons without a word.
    void aDamagedCardLibraryIsReportedOnce() {
        const QByteArray built = QByteArray::fromStdString(
            fnReadWholeFile(KESTROVA_PROGRAM_DIR "/KST.RGF").value_or(""));
        QVERIFY(built.size() > 1000);
        // Every picture's data gets a wrong check word: the chunks still lie where they should.
        const auto everyDataCheckWordWrong = [](QByteArray bytes) {
            for (qsizetype png = bytes.indexOf("\x89PNG\r\n\x1A\n"); png >= 0;
                 png = bytes.indexOf("\x89PNG\r\n\x1A\n", png + 8)) {
                qsizetype at = png + 8;
                for (;;) {
                    const qsizetype length = qFromBigEndian<quint32>(bytes.constData() + at);
                    const QByteArray type = bytes.mid(at + 4, 4);
                    if (type == "IDAT") bytes[at + 8 + length] = char(~bytes[at + 8 + length]);
                    if (type == "IEND") break;
                    at += 12 + length;
                }
            }
            return bytes;
        };
        const struct {
            const char* what;
            QByteArray bytes;
        } cases[] = {
            {"refused at the start", built.left(built.size() / 2)},
            {"pictures that fail when first drawn", everyDataCheckWordWrong(built)},
        };
        for (const auto& c : cases) {
            ProgramFolder folder;
            QFile::remove(folder.qfile("KST.RGF"));
            QVERIFY(fnWriteFileAtomic(folder.file("KST.RGF"), c.bytes.toStdString()));
            Run run(folder.path());
            run.window->grab(); // draws the table and the toolbar
            QVERIFY2(run.ui.stops.size() == 1, c.what);
            QCOMPARE(run.ui.stops[0], "The images file is damaged:\r" + folder.file("KST.RGF") +
                                          "\rSome program components cannot be shown correctly.\r"
                                          "Copy the file again into the directory that above is "
                                          "specified\ror reinstall the program.");
            QCOMPARE(run.ui.exitCode, kExitMissingFile);
        }
    }
};

QTEST_MAIN(StartupTest)
#include "startup_guitest.moc"
