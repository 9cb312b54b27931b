// The record windows shown from fixture record files: the statistics windows, the hi-scores, the
// overall score, the clearing dialogs and the players dialog, with damaged files among them.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/record_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "record_windows/all_games_window.h"
#include "record_windows/bar_chart.h"
#include "record_windows/clear_dialogs.h"
#include "record_windows/game_log_window.h"
#include "record_windows/game_won_dialog.h"
#include "record_windows/hi_score_window.h"
#include "record_windows/overall_windows.h"
#include "record_windows/percent_picture.h"
#include "record_windows/players_chart_window.h"
#include "record_windows/players_dialog.h"
#include "record_windows/record_ui.h"
#include "record_windows/statistics_window.h"
#include "record_windows/won_lost_box.h"
#include "records/game_statistics.h"
#include "records/overall_score.h"
#include "records/player_list.h"

using namespace kst;

namespace {

// A program folder with the small catalogue and, where asked, the fixture record files.
struct Program {
    QTemporaryDir dir;
    SharedState st;
    RecordingUi ui;
    QString folder;

    explicit Program(bool records = true) {
        folder = dir.path() + "/";
        QFile::copy(KESTROVA_FIXTURES "/GAMES.DAT", folder + "GAMES.DAT");
        QDir(folder).mkdir("DATA");
        if (records)
            for (const char* name : {"STAT.DAT", "STAT_LOG.DAT", "STAT_SCR.DAT", "STAT_GLO.DAT"})
                QFile::copy(QString(KESTROVA_FIXTURES "/records/") + name, folder + "DATA/" + name);
        for (const QString& name : QDir(folder + "DATA").entryList(QDir::Files))
            QFile(folder + "DATA/" + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        fnGlobalsCreate(st, folder.toStdString());
        st.ui = &ui;
        st.recordLock.waitMs = 100;
        fnLoadGameCatalogue(st);
        IniFile ini = fnSettingsFile(st);
        ini.writeString("Users", "User001", "Player 1");
        ini.writeString("Users", "User002", "Player 10");
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, "1");
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, "FreeCell");
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 1");
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnSetPrefField(st.prefs, pref::Language, pref::LanguageW, "20000");
        fnClearPrefCounters(st.prefs);
    }
    std::string path(const char* relative) const { return fnProgramPath(st, relative); }
    std::string read(const char* relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const char* relative, const std::string& bytes) const {
        std::ofstream(path(relative), std::ios::binary | std::ios::trunc) << bytes;
    }
    StatRecord stats(int game, const std::string& player) {
        return fnReadGameStatistics(st, game, player).record;
    }
};

// Saves a picture of the window where KESTROVA_SHOT_DIR names a folder.
void shoot(QWidget& window, const char* name) {
    const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
    if (out.isEmpty()) return;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab().save(out + "/" + name + ".png");
}

int rowsWithText(const QTableWidget* grid, int column) {
    int n = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, column) && !grid->item(r, column)->text().isEmpty()) ++n;
    return n;
}

QString cell(const QTableWidget* grid, int row, int column) {
    return grid->item(row, column) ? grid->item(row, column)->text() : QString();
}

// The same for a grid that shows a model.
QString cell(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

int rows(const QTableView* grid) {
    return grid->model()->rowCount();
}

int rowsWithText(const QTableView* grid, int column) {
    int n = 0;
    for (int r = 0; r < rows(grid); ++r)
        if (!cell(grid, r, column).isEmpty()) ++n;
    return n;
}

} // namespace

class RecordWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void percentPictureChoosesTheLargerShare() {
        QCOMPARE(fnPercentPictureName(33), QString("imgGraph0650"));
        QCOMPARE(fnPercentPictureName(67), QString("imgGraph0650"));
        QCOMPARE(fnPercentPictureName(50), QString("imgGraph0500"));
        QCOMPARE(fnPercentPictureName(100), QString("imgGraph1000"));
        QCOMPARE(fnPercentPictureName(0), QString("imgGraph1000"));
        QCOMPARE(fnPercentPictureName(99), QString("imgGraph0975"));
        QCOMPARE(fnPercentPictureName(-1), QString("imgGraphNoValues"));
        // The larger share is red when it is the lost one and lime when it is the won one.
        const auto count = [](const QImage& image, QRgb colour) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) == colour;
            return n;
        };
        const QImage lostMore = fnPercentPicture(67, Qt::white);
        const QImage wonMore = fnPercentPicture(33, Qt::white);
        QVERIFY(count(lostMore, qRgb(255, 0, 0)) > count(lostMore, qRgb(0, 255, 0)));
        QVERIFY(count(wonMore, qRgb(0, 255, 0)) > count(wonMore, qRgb(255, 0, 0)));
        QCOMPARE(count(wonMore, qRgb(128, 0, 0)), 0);
        QCOMPARE(count(wonMore, qRgb(192, 192, 192)), 0); // silver is see-through
    }

    void statisticsWindowShowsTheRecordsOfGameAndPlayer() {
        Program p;
        fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0002");
        fnSetPrefField(p.st.prefs, pref::GamesLost, pref::GamesLostW, "0001");
        TfrmStatistics window(p.st, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString("Statistics [FreeCell]"));
        QCOMPARE(window.cboPlayers->currentText(), QString("Player 1"));
        QCOMPARE(window.boxTotal->lblWon->text(), QString("Won:"));
        QCOMPARE(window.boxTotal->lblTotal->text(), QString("Total: "));
        QCOMPARE(window.boxTotal->lblWonValue->text(), QString("5"));
        QCOMPARE(window.boxTotal->lblLostValue->text(), QString("1"));
        QCOMPARE(window.boxTotal->lblTotalValue->text(), QString("6"));
        QCOMPARE(window.boxTotal->lblWonShare->text(), QString("(83%)"));
        QCOMPARE(window.boxTotal->lblLostShare->text(), QString("(17%)"));
        QCOMPARE(window.boxSession->lblWonShare->text(), QString("(67%)"));
        QCOMPARE(window.boxSession->lblLostShare->text(), QString("(33%)"));
        QCOMPARE(window.GraphSer->bars().size(), size_t(2));
        QCOMPARE(window.GraphSer->bars()[0].value, 3.0);
        QCOMPARE(window.lblSeriesWonValue->text(), QString("3"));
        QCOMPARE(window.lblCurrent->text(), QString("Current: 2 won"));
        shoot(window, "statistics");

        // Another player: one game lost, the counts of this run are the current player's only.
        window.cboPlayers->setCurrentIndex(1);
        emit window.cboPlayers->activated(1);
        QCOMPARE(window.lblCurrent->text(), QString("Current: 1 lost"));
        QCOMPARE(window.boxSession->lblTotalValue->text(), QString("0"));
        QCOMPARE(window.boxSession->lblWonShare->text(), QString());

        // A game without records.
        const int stock = window.cboGames->findText("Stock Game", Qt::MatchStartsWith);
        window.cboGames->setCurrentIndex(stock);
        emit window.cboGames->activated(stock);
        QCOMPARE(window.windowTitle(), QString("Statistics [Stock Game]"));
        QCOMPARE(window.boxTotal->lblWonValue->text(), QString("0"));
        QCOMPARE(window.boxTotal->lblWonShare->text(), QString());
        QCOMPARE(window.lblCurrent->text(), QString("Current"));
    }

    void damagedStatisticsFileShowsWhatCanBeRead() {
        Program p;
        p.write(kStatFile, "[0001]\r\nPlayer 1=0000zz garbage\r\n\x01\x02[[[\r\n");
        TfrmStatistics window(p.st, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.boxTotal->lblWonValue->text(), QString("0"));
        TfrmStatisGiochi all(p.st, fnReadPlayers(p.st), 0);
        QCOMPARE(cell(all.stgGiochi, 0, 1), QString("0"));

        // Short, cut and foreign lines in the log and the hi-score file.
        p.write(kStatLogFile, "2024\r\nxx\n" + std::string(200, '\xff') + "\r\n20240315 1");
        TfrmStatisLog log(p.st, {"[All players]"}, {"[All games]"});
        QCOMPARE(rows(log.stgLog), 4);
        QCOMPARE(cell(log.stgLog, 0, 0), fnShortDate("20240315"));
        QCOMPARE(cell(log.stgLog, 3, 0), QString());
        p.write(kStatScrFile, "[0001]\r\n01-01=zzz\r\n01-02=" + std::string(90, '9') + "\r\n");
        TfrmHiScore scores(p.st);
        scores.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scores));
        QCOMPARE(scores.slScores->rowCount(), 20);
    }

    void allGamesWindowListsEveryGame() {
        Program p;
        TfrmStatisGiochi window(p.st, fnReadPlayers(p.st), 0);
        const int games = int(fnReadGameNames(p.st).size());
        QCOMPARE(window.stgGiochi->rowCount(), games);
        QCOMPARE(window.stgGiochi->horizontalHeaderItem(3)->text(), QString("Percent"));
        QCOMPARE(cell(window.stgGiochi, 0, 0), QString("FreeCell"));
        QCOMPARE(cell(window.stgGiochi, 0, 1), QString("5"));
        QCOMPARE(cell(window.stgGiochi, 0, 3), QString("83 %"));
        for (int r = 1; r < games; ++r) {
            const bool none =
                cell(window.stgGiochi, r, 1) == "0" && cell(window.stgGiochi, r, 2) == "0";
            QCOMPARE(cell(window.stgGiochi, r, 3), none ? QString("0") : QString("0 %"));
        }
        window.rbSeries->setChecked(true);
        QCOMPARE(cell(window.stgGiochi, 0, 1), QString("3"));
        QCOMPARE(cell(window.stgGiochi, 0, 3), QString("75 %"));
        window.rbSession->setChecked(true);
        QCOMPARE(window.stgGiochi->rowCount(), 1);
        QCOMPARE(cell(window.stgGiochi, 0, 0), QString("FreeCell"));
        shoot(window, "all_games");

        // No game recorded yet: every game at zero, without a word.
        Program fresh(false);
        TfrmStatisGiochi zeros(fresh.st, fnReadPlayers(fresh.st), 0);
        QCOMPARE(fresh.ui.infos.size(), size_t(0));
        QCOMPARE(zeros.stgGiochi->rowCount(), games);
        for (int r = 0; r < games; ++r) {
            QCOMPARE(cell(zeros.stgGiochi, r, 1), QString("0"));
            QCOMPARE(cell(zeros.stgGiochi, r, 3), QString("0"));
        }
        // A file that is there and cannot be read is told; the grid keeps its headers alone.
        Program unreadable(false);
        QVERIFY(QDir(unreadable.folder).mkdir("DATA/STAT.DAT"));
        TfrmStatisGiochi none(unreadable.st, fnReadPlayers(unreadable.st), 0);
        QCOMPARE(unreadable.ui.infos,
                 std::vector<std::string>{"Open error: " + unreadable.path(kStatFile) +
                                          "\rA folder stands in the file's place.\r"
                                          "The records it holds cannot be shown."});
        QCOMPARE(rowsWithText(none.stgGiochi, 0), 0);
    }

    void playersChartShowsTheFiveBestBestFirst() {
        Program p;
        std::string stat = "[Version]\r\nVersion=0300\r\n[0001]\r\n";
        IniFile ini = fnSettingsFile(p.st);
        const int won[] = {1, 5, 3, 9, 0, 7, 5};
        std::vector<std::string> players;
        for (int i = 0; i < 7; ++i) {
            const std::string name = "Seventh Player " + std::to_string(i);
            players.push_back(name);
            char record[80];
            std::snprintf(record, sizeof record,
                          "%06d %06d 000000 000000 000000 000000 %012d 000000000000", won[i],
                          10 - won[i], won[i] * 10);
            stat += name + "=" + record + "\r\n";
        }
        p.write(kStatFile, stat);
        TfrmStatisOperat window(p.st, fnReadGameNames(p.st), 0, players);
        const auto& bars = window.grafPlayer->bars();
        QCOMPARE(bars.size(), size_t(5));
        QCOMPARE(bars[0].value, 90.0);
        QCOMPARE(bars[1].value, 70.0);
        QCOMPARE(bars[2].value, 50.0);
        QCOMPARE(bars[3].value, 50.0);
        QCOMPARE(bars[4].value, 30.0);
        QCOMPARE(bars[0].label, QString("Seventh Pl"));
        QCOMPARE(bars[0].color, QColor(Qt::blue));
        window.rbAverage->setChecked(true);
        QCOMPARE(window.grafPlayer->bars()[0].value, 9.0);
        shoot(window, "players_chart");
    }

    void logListsNewestFirstAndFilters() {
        Program p;
        std::vector<std::string> players{"[All players]", "Player 1", "Player 10"};
        std::vector<std::string> games{"[All games]", "FreeCell", "Klondike"};
        TfrmStatisLog window(p.st, players, games);
        QCOMPARE(rows(window.stgLog), 8);
        QCOMPARE(cell(window.stgLog, 0, 3), QString("Klondike"));
        QCOMPARE(cell(window.stgLog, 0, 2), QString()); // "******" is no time
        QCOMPARE(cell(window.stgLog, 0, 5), QString("-7"));
        QCOMPARE(cell(window.stgLog, 1, 1), QString("15:05"));
        QCOMPARE(cell(window.stgLog, 1, 2), QString("0:02:30"));
        QCOMPARE(cell(window.stgLog, 1, 4), QString("Won"));
        QCOMPARE(cell(window.stgLog, 1, 7), QString("0000000012345"));
        QCOMPARE(window.stgLog->model()->headerData(7, Qt::Horizontal).toString(),
                 QString("Game number"));
        window.cboGames->setCurrentIndex(1);
        window.cboPlayers->setCurrentIndex(2);
        QCOMPARE(rows(window.stgLog), 1);
        QCOMPARE(cell(window.stgLog, 0, 6), QString("Player 10"));
        QCOMPARE(cell(window.stgLog, 0, 4), QString("Lost"));
        window.cboPlayers->setCurrentIndex(0);
        shoot(window, "game_log");

        Program empty(false);
        TfrmStatisLog none(empty.st, players, games);
        QCOMPARE(rows(none.stgLog), 1);
        QCOMPARE(rowsWithText(none.stgLog, 0), 0);
        QVERIFY(empty.ui.infos.empty());
    }

    void hiScoresShowTheListAndTheCongratulation() {
        Program p;
        TfrmHiScore window(p.st);
        window.message = "Congratulations! Your score has made the FreeCell Hi-Scores list!";
        window.selectedRow = 3;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(),
                 QString("Congratulations! Your score has made the FreeCell Hi-Scores list!"));
        QCOMPARE(window.slScores->currentRow(), 2);
        QCOMPARE(window.slScores->rowCount(), 20);
        QCOMPARE(cell(window.slScores, 0, 0), QString("01"));
        QCOMPARE(cell(window.slScores, 0, 1), QString("* Anna"));
        QCOMPARE(cell(window.slScores, 0, 2), QString("52"));
        QCOMPARE(cell(window.slScores, 0, 3), QString("0:04:20"));
        QCOMPARE(cell(window.slScores, 3, 4), QString("Lost"));
        QCOMPARE(cell(window.slScores, 5, 6), QString("0000000012345"));
        shoot(window, "hi_scores");
        // Another game: its default list, stored on the way, and the usual caption.
        const int other = window.lsbGames->row(
            window.lsbGames->findItems("Stock Game", Qt::MatchStartsWith).value(0));
        window.lsbGames->setCurrentRow(other);
        QCOMPARE(window.windowTitle(), QString("Hi-Scores [Stock Game]"));
        QCOMPARE(window.slScores->currentRow(), 0);
        QCOMPARE(rowsWithText(window.slScores, 2), 20);
        QVERIFY(p.read(kStatScrFile).find("[0002]") != std::string::npos);

        // Cleared lists stay empty.
        p.ui.answer = Answer::Yes;
        window.mnuClear->trigger();
        QCOMPARE(rowsWithText(window.slScores, 0), 20);
        QCOMPARE(rowsWithText(window.slScores, 2), 0);
        QCOMPARE(cell(window.slScores, 19, 0), QString("20"));
    }

    void gameWonDialogShowsTheTotals() {
        Program p;
        int newGames = 0;
        RecordWindowHost host;
        host.newGame = [&] { ++newGames; };
        TfrmGameWon dialog(p.st, host);
        QCOMPARE(dialog.grpTotal->title(), QString("Total [FreeCell]"));
        QCOMPARE(dialog.grpTotal->lblWonValue->text(), QString("5"));
        QVERIFY(dialog.btnNewGame->isDefault());
        QVERIFY(!dialog.btnRestart->isEnabled()); // no restart offered by this host
        shoot(dialog, "game_won");
        QTest::mouseClick(dialog.btnNewGame, Qt::LeftButton);
        QCOMPARE(newGames, 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void overallRankingDetailsAndPublishing() {
        Program p;
        TfrmStatisOverall ranking(p.st, {});
        QCOMPARE(ranking.slScores->rowCount(), 10);
        QCOMPARE(rowsWithText(ranking.slScores, 1), 2);
        QVERIFY(ranking.btnDetails->isEnabled());
        QVERIFY(!ranking.publishedLine(0).empty());
        QCOMPARE(ranking.publishedLine(0).size(), size_t(68));
        ranking.slScores->setCurrentCell(5, 1);
        QVERIFY(!ranking.btnDetails->isEnabled());
        QVERIFY(!ranking.btnPublish->isEnabled());
        shoot(ranking, "overall");
        QVERIFY(p.ui.infos.empty());

        TfrmStatisOverallDetails details(p.st, {}, "Player 1");
        QCOMPARE(details.windowTitle(), QString("Overall score details [Player 1]"));
        QCOMPARE(details.slDetails->rowCount(), int(p.st.GameCatalogue.size()));
        QVERIFY(rowsWithText(details.slDetails, 1) >= 1);
        shoot(details, "overall_details");

        const std::string line = std::string("abc") + std::string(25, ' ') + "def" +
                                 std::string(25, ' ') + "gh" + std::string(10, ' ');
        QCOMPARE(fnPublishingText(line), std::string("abcdefgh"));
        TfrmStatisOverallInternet1 publishing(p.st, "abcdefgh");
        publishing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&publishing));
        shoot(publishing, "overall_publishing");
        QCOMPARE(publishing.edtScore->selectedText(), QString("abcdefgh"));

        Program none(false);
        TfrmStatisOverall empty(none.st, {});
        QCOMPARE(empty.slScores->rowCount(), 10);
        QCOMPARE(rowsWithText(empty.slScores, 1), 0);
        QVERIFY(!empty.btnDetails->isEnabled());
        QVERIFY(!empty.btnPublish->isEnabled());
    }

    void rankingGrowsWithThePlayersAndPlayingAGameCanBeCancelled() {
        Program p;
        for (int i = 0; i < 12; ++i)
            QVERIFY(fnUpdateOverallScore(p.st, 1, "Ranked " + std::to_string(i), 60 + i, 10 + i));
        RecordWindowHost host;
        std::vector<std::pair<int, std::string>> asked;
        host.playGame = [&](int id, const std::string& name) {
            asked.emplace_back(id, name);
            return false; // the player kept the running game
        };
        TfrmStatisOverall ranking(p.st, host);
        QCOMPARE(ranking.slScores->rowCount(), 12 + 2); // the fixture's two and twelve more
        ranking.show();
        TfrmStatisOverallDetails details(p.st, host, "Ranked 11", &ranking);
        details.show();
        details.slDetails->selectRow(0);
        QTest::mouseClick(details.btnPlay, Qt::LeftButton);
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked[0].first, 1);
        QCOMPARE(asked[0].second, std::string("FreeCell"));
        QVERIFY(!details.gameStarted);
        QVERIFY(details.isVisible());
        QVERIFY(ranking.isVisible());
    }

    void gameWonDialogComesBackWhenNoGameWasOpened() {
        Program p;
        RecordWindowHost host;
        int chooser = 0;
        host.openGameChooser = [&] { ++chooser; };
        TfrmGameWon dialog(p.st, host);
        dialog.show();
        p.st.GameRunning = false;
        QTest::mouseClick(dialog.btnOpenGame, Qt::LeftButton);
        QCOMPARE(chooser, 1);
        QVERIFY(dialog.isVisible());
        host.openGameChooser = [&] { p.st.GameRunning = true; };
        TfrmGameWon playing(p.st, host);
        playing.show();
        QTest::mouseClick(playing.btnOpenGame, Qt::LeftButton);
        QVERIFY(!playing.isVisible());
        QCOMPARE(playing.result(), int(QDialog::Accepted));
    }

    void damagedOverallScoreIsReportedNotFatal() {
        Program p;
        std::string glo = p.read(kStatGloFile);
        glo[glo.find("T01=") + 6] ^= 1;
        p.write(kStatGloFile, glo);
        TfrmStatisOverall ranking(p.st, {});
        QVERIFY(!p.ui.infos.empty());
        QVERIFY(rowsWithText(ranking.slScores, 1) <= 2);
    }

    void clearingStatisticsOfAllPlayersAndGames() {
        Program p;
        TfrmStatisCanc dialog(p.st);
        QCOMPARE(dialog.cboPlayers->currentText(), QString("Player 1"));
        QCOMPARE(dialog.cboGames->currentText().trimmed(), QString("FreeCell"));
        QCOMPARE(dialog.cboPlayers->itemText(0), QString("[All players]"));
        shoot(dialog, "clear_statistics");
        dialog.cboPlayers->setCurrentIndex(0);
        dialog.cboGames->setCurrentIndex(0);
        // No: nothing is cleared and the dialog stays open with its choices.
        p.ui.answer = Answer::No;
        dialog.show();
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(p.stats(1, "Player 1").won, int64_t(5));
        QCOMPARE(dialog.cboPlayers->currentIndex(), 0);

        p.ui.answer = Answer::Yes;
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(p.ui.questions.back(),
                 std::string("Are you sure you want to clear the statistics for player: "
                             "[All players]\rfor game: [All games]?"));
        QCOMPARE(p.ui.questionIcons.back(), BoxIcon::Warning);
        QCOMPARE(p.ui.infos.back(), std::string("Statistics have been cleared."));
        QCOMPARE(p.read(kStatFile), std::string("[Version]\r\nVersion=0300\r\n"));
        QCOMPARE(p.read(kStatLogFile), std::string());
        // The hi-scores and the overall score are not statistics.
        QVERIFY(p.read(kStatScrFile).find("Anna") != std::string::npos);
        QVERIFY(!p.read(kStatGloFile).empty());
    }

    void clearingAnotherPlayerResetsTheCountsOfThisRun() {
        Program p;
        fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0004");
        TfrmStatisCanc dialog(p.st);
        dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->findText("Player 10"));
        dialog.cboGames->setCurrentIndex(0);
        dialog.clearChosen();
        QCOMPARE(fnGetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW), std::string("0000"));
        QCOMPARE(p.stats(1, "Player 10").lost, int64_t(0));
        QCOMPARE(p.stats(1, "Player 1").won, int64_t(5));
        QVERIFY(p.read(kStatLogFile).find("Player 10") == std::string::npos);
        QVERIFY(p.read(kStatLogFile).find("Player 1 ") != std::string::npos);
    }

    void clearValuesDialogClearsTheScores() {
        Program p;
        TfrmClearValues dialog(p.st, {});
        shoot(dialog, "clear_values");
        p.ui.answer = Answer::Yes;
        QTest::mouseClick(dialog.btnClearScores, Qt::LeftButton);
        QCOMPARE(p.ui.infos.back(), std::string("Hi-Scores have been cleared."));
        QVERIFY(p.read(kStatScrFile).find("Anna") == std::string::npos);
        QCOMPARE(p.stats(1, "Player 1").won, int64_t(5));
    }

    void playersAreAddedRenamedAndDeleted() {
        Program p;
        int gamesEnded = 0, choosers = 0;
        RecordWindowHost host;
        host.confirmQuitGame = [](const std::string&) { return true; };
        host.gameOver = [&] { ++gamesEnded; };
        host.openGameChooser = [&] { ++choosers; };
        TfrmOperatori dialog(p.st, host);
        QCOMPARE(dialog.lboOperatori->count(), 2);
        QCOMPARE(dialog.lboOperatori->currentItem()->text(), QString("Player 1"));
        shoot(dialog, "players");

        // A name differing only by trailing blanks, then an empty one, then a good one.
        dialog.nameAnswers = {QString("Player 10  "), QString(""), QString("Zed=1"),
                              QString("Anna")};
        dialog.fnEditPlayer(true);
        QCOMPARE(p.ui.infos.at(0), std::string("This player name already exists."));
        QCOMPARE(p.ui.infos.at(1), std::string("Please enter at least 1 character."));
        QCOMPARE(p.ui.infos.size(), size_t(3)); // the "=" is refused too
        QCOMPARE(dialog.lboOperatori->item(0)->text(), QString("Anna"));
        QCOMPARE(dialog.lboOperatori->currentRow(), 0);

        // Renaming the current player keeps it current and carries its records along.
        dialog.lboOperatori->setCurrentRow(1);
        QCOMPARE(dialog.lboOperatori->currentItem()->text(), QString("Player 1"));
        dialog.nameAnswers = {QString("Paula")};
        dialog.fnEditPlayer(false);
        QCOMPARE(p.stats(1, "Paula").won, int64_t(5));
        QCOMPARE(p.stats(1, "Player 1").won, int64_t(0));
        QVERIFY(p.read(kStatScrFile).find("Paula") != std::string::npos);

        // The current player cannot be deleted; another one can, and loses its statistics.
        dialog.lboOperatori->setCurrentRow(1);
        QCOMPARE(dialog.lboOperatori->currentItem()->text(), QString("Paula"));
        p.ui.infos.clear();
        dialog.fnDeletePlayer();
        QCOMPARE(p.ui.infos.at(0), std::string("It is impossible to delete the selected player."));
        dialog.lboOperatori->setCurrentRow(2);
        p.ui.answer = Answer::Ok;
        dialog.fnDeletePlayer();
        QCOMPARE(p.ui.questionIcons.back(), BoxIcon::Warning);
        QCOMPARE(dialog.lboOperatori->count(), 2);
        QCOMPARE(p.stats(1, "Player 10").lost, int64_t(0));
        QCOMPARE(p.stats(2, "Player 10").lost, int64_t(0));
        QVERIFY(p.read(kStatFile).find("[0002]\r\nPlayer 1") != std::string::npos ||
                p.read(kStatFile).find("Player 10=") != std::string::npos);

        // Choosing the same player closes without ending the game; the list is saved, with the
        // current player, in one write of the settings file.
        dialog.lboOperatori->setCurrentRow(1);
        dialog.show();
        const uint64_t writes = profileFilesWritten();
        dialog.selectPlayer();
        QCOMPARE(profileFilesWritten() - writes, uint64_t(1));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(gamesEnded, 0);
        QCOMPARE(choosers, 0);
        QCOMPARE(fnReadPlayers(p.st), (std::vector<std::string>{"Anna", "Paula"}));
        QCOMPARE(fnGetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW),
                 std::string("Paula"));
        QCOMPARE(fnSettingsFile(p.st).readString("Preference", "UserDefault", ""),
                 std::string("Paula"));
    }

    // What the dialog saves are the player's changes, made on the list as the file holds it
    // then: another running copy's player added meanwhile, and its choice, stay.
    void thePlayersOfAnotherCopyStay() {
        Program p;
        TfrmOperatori dialog(p.st, {});
        dialog.nameAnswers = {QString("Alice")};
        dialog.fnEditPlayer(true);
        fnSavePlayerChanges(p.st, {{PlayerListChange::Kind::Add, "Bob", {}}}, "Bob");
        dialog.reject();
        QCOMPARE(fnReadPlayers(p.st),
                 (std::vector<std::string>{"Alice", "Bob", "Player 1", "Player 10"}));
        QCOMPARE(fnSettingsFile(p.st).readString("Preference", "UserDefault", ""),
                 std::string("Bob"));
    }

    void choosingAnotherPlayerEndsTheGameForTheOldOne() {
        Program p;
        std::vector<std::string> endedFor;
        RecordWindowHost host;
        host.confirmQuitGame = [](const std::string&) { return true; };
        host.gameOver = [&] {
            endedFor.push_back(fnGetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW));
        };
        host.openGameChooser = [] {};
        fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0003");
        TfrmOperatori dialog(p.st, host);
        dialog.lboOperatori->setCurrentRow(1);
        dialog.selectPlayer();
        QCOMPARE(endedFor, std::vector<std::string>{"Player 1"});
        QCOMPARE(fnGetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW),
                 std::string("Player 10"));
        QCOMPARE(fnGetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW), std::string("0000"));

        // Refused: the dialog stays and nothing changes.
        Program q;
        RecordWindowHost refusing;
        refusing.confirmQuitGame = [](const std::string&) { return false; };
        TfrmOperatori stays(q.st, refusing);
        stays.show();
        stays.lboOperatori->setCurrentRow(1);
        stays.selectPlayer();
        QVERIFY(stays.isVisible());
        QCOMPARE(fnGetPrefField(q.st.prefs, pref::UserDefault, pref::UserDefaultW),
                 std::string("Player 1"));
    }

    // A name of the settings file that could not be typed is shown as unusable and can be neither
    // chosen, renamed nor deleted: read as a player, its records would be another player's.
    void unusableListedNamesCannotBeChosen() {
        const std::string names[] = {
            "Player 1=5", // its records "Player 1=5=..." would be read as those of "Player 1"
            "[Player 1]",
            "Pla]yer",
            "Tab\there",
            "Bell\x07",
            "Undefined \x81 byte",
            std::string(31, 'a'),
            std::string(20000, 'b'),
        };
        for (const std::string& name : names) {
            const QByteArray what = QByteArray::fromStdString(name.substr(0, 40));
            Program p;
            IniFile ini = fnSettingsFile(p.st);
            ini.writeString("Users", "User003", name);
            int gamesEnded = 0;
            RecordWindowHost host;
            host.confirmQuitGame = [](const std::string&) { return true; };
            host.gameOver = [&] { ++gamesEnded; };
            TfrmOperatori dialog(p.st, host);
            QCOMPARE(dialog.lboOperatori->count(), 3);
            int row = -1;
            for (int r = 0; r < 3; ++r)
                if (dialog.lboOperatori->item(r)->flags() == Qt::NoItemFlags) row = r;
            QVERIFY2(row >= 0, what);
            const QListWidgetItem* item = dialog.lboOperatori->item(row);
            QVERIFY2(item->text().endsWith("(unusable name)"), what);
            QVERIFY2(item->text().size() < 60, what);
            QVERIFY2(!item->toolTip().isEmpty(), what);

            dialog.lboOperatori->setCurrentRow(row);
            QVERIFY2(!dialog.btnSelect->isEnabled() && !dialog.btnEdit->isEnabled() &&
                         !dialog.btnDelete->isEnabled(),
                     what);
            dialog.selectPlayer();
            QTest::keyClick(&dialog, Qt::Key_Delete);
            QCOMPARE(p.ui.infos, std::vector<std::string>{"Select a player."});
            QVERIFY2(p.ui.questions.empty(), what);
            QCOMPARE(gamesEnded, 0);
            QCOMPARE(fnGetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW),
                     std::string("Player 1"));
            // Nor does any other list of players offer it.
            QCOMPARE(fnReadPlayers(p.st), (std::vector<std::string>{"Player 1", "Player 10"}));

            // Saved with the list, it stays as it was; the records of "Player 1" are whole.
            dialog.nameAnswers = {QString("Anna")};
            dialog.fnEditPlayer(true);
            dialog.reject();
            std::vector<std::string> listed;
            for (const auto& [key, value] : ini.readSectionValues("Users"))
                if (!value.empty()) listed.push_back(value);
            std::sort(listed.begin(), listed.end());
            std::vector<std::string> expected{"Anna", "Player 1", "Player 10", name};
            std::sort(expected.begin(), expected.end());
            QCOMPARE(listed, expected);
            QCOMPARE(p.stats(1, "Player 1").won, int64_t(5));
        }
    }

    void aTwentyFirstPlayerIsRefused() {
        Program p;
        IniFile ini = fnSettingsFile(p.st);
        for (int n = 3; n <= 20; ++n)
            ini.writeString("Users", "User" + std::string(n < 10 ? "00" : "0") + std::to_string(n),
                            "Extra " + std::to_string(n));
        TfrmOperatori dialog(p.st, {});
        QCOMPARE(dialog.lboOperatori->count(), 20);
        dialog.nameAnswers = {QString("One Too Many")};
        dialog.fnEditPlayer(true);
        QCOMPARE(dialog.lboOperatori->count(), 20);
        QCOMPARE(p.ui.infos.size(), size_t(1));
        QCOMPARE(dialog.nameAnswers.size(), size_t(1)); // the entry dialog never opened
    }
};

QTEST_MAIN(RecordWindowsTest)
#include "record_windows_guitest.moc"
