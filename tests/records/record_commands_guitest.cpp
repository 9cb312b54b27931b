// The main window opens the record windows from its commands and at the end of a game.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "dialogs/game_chooser.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "main_window/table_surface.h"
#include "platform/profile_file.h"
#include "record_windows/game_log_window.h"
#include "record_windows/game_won_dialog.h"
#include "record_windows/hi_score_window.h"
#include "record_windows/overall_windows.h"
#include "record_windows/players_dialog.h"
#include "record_windows/statistics_window.h"
#include "support/started_window.h"

using namespace kst;

namespace {

using Window = test::StartedWindow;

// Runs `open`, and while the modal window it opens is up, notes its class and title and closes
// it. Nothing is noted when no window opened.
struct Opened {
    QString className, title;
};
Opened whatOpens(const std::function<void()>& open) {
    Opened seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen = {modal->metaObject()->className(), modal->windowTitle()};
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    poll.start();
    open();
    return seen;
}

// Runs `open`, which opens the game chooser, and returns the table as it stands when the chooser
// shows; the chooser is cancelled before anything else can answer it.
QImage tableUnderTheChooser(TfrmMain& w, const std::function<void()>& open) {
    struct Watch : QObject {
        TfrmMain& w;
        QImage table;
        explicit Watch(TfrmMain& w) : w(w) {}
        bool eventFilter(QObject* chooser, QEvent* e) override {
            if (e->type() == QEvent::Show) {
                table = w.table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                QMetaObject::invokeMethod(chooser, "reject", Qt::QueuedConnection);
            }
            return false;
        }
    } watch(w);
    w.gameChooser()->installEventFilter(&watch);
    open();
    w.gameChooser()->removeEventFilter(&watch);
    return watch.table;
}

} // namespace

class RecordCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void commandsOpenTheirWindows() {
        Window win;
        const std::pair<Command, const char*> cases[] = {
            {Command::GameStatistics, "kst::TfrmStatistics"},
            {Command::LogStatistics, "kst::TfrmStatisLog"},
            {Command::AllGamesStatistics, "kst::TfrmStatisGiochi"},
            {Command::PlayersStatistics, "kst::TfrmStatisOperat"},
            {Command::HiScores, "kst::TfrmHiScore"},
            {Command::OverallScore, "kst::TfrmStatisOverall"},
            {Command::PublishOverallScore, "kst::TfrmStatisOverall"},
            {Command::Players, "kst::TfrmOperatori"},
        };
        for (const auto& [command, window] : cases) {
            QVERIFY(TfrmMain::commandAvailable(command));
            const Opened seen = whatOpens([&] { win.w->runCommand(command); });
            QCOMPARE(seen.className, QString(window));
        }
    }

    // Choosing another player ends the game and leaves the table as quitting the game does:
    // the background alone, with no game running, while the chooser is up and once it has been
    // cancelled.
    void aChangeOfPlayerLeavesTheBareTableAsQuittingTheGameDoes() {
        Window win;
        win.ui.answer = Answer::Ok;
        QVERIFY(win.st.GameRunning);
        const QImage dealt = win.w->table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage quit =
            tableUnderTheChooser(*win.w, [&] { win.w->runCommand(Command::QuitGame); });
        QVERIFY(!win.st.GameRunning);
        QVERIFY(quit != dealt);
        win.w->runCommand(Command::NewGame);
        QVERIFY(win.st.GameRunning);

        // Players, then "Player 2", Select, and OK to starting a new game for that player.
        QTimer select;
        select.setInterval(20);
        QObject::connect(&select, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TfrmOperatori*>(QApplication::activeModalWidget());
            if (!dialog) return;
            select.stop();
            dialog->lboOperatori->setCurrentRow(1);
            dialog->btnSelect->click();
        });
        select.start();
        const QImage changed =
            tableUnderTheChooser(*win.w, [&] { win.w->runCommand(Command::Players); });
        QCOMPARE(fnGetPrefField(win.st.prefs, pref::UserDefault, pref::UserDefaultW),
                 std::string("Player 2"));
        QVERIFY(!win.st.GameRunning);
        QCOMPARE(changed, quit);
        QCOMPARE(win.w->table()->grab().toImage().convertToFormat(QImage::Format_RGB32), quit);
    }

    void aNewHiScoreAndAWinOpenTheirWindows() {
        Window win;
        const Opened list = whatOpens([&] { win.st.view->showHiScores(2, "Well played!"); });
        QCOMPARE(list.className, QString("kst::TfrmHiScore"));
        QCOMPARE(list.title, QString("Well played!"));
        const Opened won = whatOpens([&] { win.st.view->showGameWon(); });
        QCOMPARE(won.className, QString("kst::TfrmGameWon"));
    }
};

QTEST_MAIN(RecordCommandsTest)
#include "record_commands_guitest.moc"
