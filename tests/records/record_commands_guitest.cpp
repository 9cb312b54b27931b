// The main window opens the record windows from its commands and at the end of a game.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "platform/profile_file.h"
#include "records/ui/game_log_window.h"
#include "records/ui/game_won_dialog.h"
#include "records/ui/hi_score_window.h"
#include "records/ui/overall_windows.h"
#include "records/ui/players_dialog.h"
#include "records/ui/statistics_window.h"
#include "support/started_window.h"
#include "table/main_window.h"
#include "table/program_start.h"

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
