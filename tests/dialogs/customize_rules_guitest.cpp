// Customising the rules of a game: what the dialog opens with, when OK may be pressed, the name
// check, the stored record and the game it gives, and deleting a customised game.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/custom_games.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "dialogs/customize_rules.h"
#include "engine/game_choice.h"
#include "engine/headless_start.h"
#include "engine/piles.h"
#include "main_window/game_deletion.h"
#include "platform/file_system.h"
#include "platform/profile_file.h"
#include "records/game_statistics.h"
#include "support/started_window.h"

using namespace kst;

namespace {

// A program folder with the fixture games: 1 FreeCell (no rule may change), 2 Stock Game (two
// cards a click, three passes, a king fills a space).
struct Program {
    QTemporaryDir dir;
    RecordingUi ui;
    SharedState st;
    std::vector<std::pair<int, std::string>> started;
    int refreshes = 0;

    explicit Program(int game = 2) {
        QFile::copy(KESTROVA_FIXTURES "/GAMES.DAT", dir.filePath("GAMES.DAT"));
        QDir(dir.path()).mkdir("DATA");
        fnGlobalsCreate(st, folder());
        st.ui = &ui;
        fnLoadGameCatalogue(st);
        select(game, game == 1 ? "FreeCell" : "Stock Game");
    }
    std::string folder() const { return dir.path().toStdString() + "/"; }
    void select(int id, const std::string& name) {
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(id));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, name);
        st.GameDef.fill(0);
        fnLoadGameDef(st);
    }
    std::string customFile() const {
        return fnReadWholeFile(folder() + "DATA/GAM_CUST.DAT").value_or("");
    }
    CustomizeRulesHost host() {
        CustomizeRulesHost h;
        h.startGame = [this](int id, const std::string& name) { started.emplace_back(id, name); };
        h.refresh = [this] { ++refreshes; };
        return h;
    }
};

} // namespace

class CustomizeRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void opensWithTheGamesRules() {
        Program p;
        TfrmCustomizeRules d(p.st, p.host());
        QCOMPARE(d.windowTitle(), QString("Customize rules [Stock Game]"));
        QCOMPARE(d.edtCardsShuffeled->value(), 2);
        QVERIFY(d.rbtRedealsSpecified->isChecked());
        QCOMPARE(d.edtRedealsNumber->value(), 2);
        QVERIFY(d.lblTotDeals->isVisibleTo(&d));
        QCOMPARE(d.lblTotDeals->text(), QString("(3 deals in all)"));
        QVERIFY(d.rbKingOnly->isChecked());
        QVERIFY(!d.btnOK->isEnabled());
        QVERIFY(!d.btnDelete->isEnabled());

        // OK follows whether anything differs from the opening values.
        d.edtRedealsNumber->setValue(3);
        QCOMPARE(d.lblTotDeals->text(), QString("(4 deals in all)"));
        QVERIFY(d.btnOK->isEnabled());
        d.edtRedealsNumber->setValue(2);
        QVERIFY(!d.btnOK->isEnabled());
        d.rbtRedealsNone->click();
        QCOMPARE(d.lblTotDeals->text(), QString("(1 deal in all)"));
        QVERIFY(!d.edtRedealsNumber->isEnabled());
        d.rbtRedealsUnlimited->click();
        QVERIFY(!d.lblTotDeals->isVisibleTo(&d));
        QVERIFY(d.btnOK->isEnabled());
        d.rbtRedealsSpecified->click();
        QVERIFY(!d.btnOK->isEnabled());
        // The label under "King only" chooses it.
        d.rbAnyCard->click();
        QVERIFY(d.btnOK->isEnabled());
        QTest::mouseClick(d.lblKingOnly, Qt::LeftButton);
        QVERIFY(d.rbKingOnly->isChecked());
        QVERIFY(!d.btnOK->isEnabled());

        d.show();
        const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
        if (!out.isEmpty()) {
            d.grab().save(out + "/customize_rules_stock.png");
            d.notebook->setCurrentIndex(1);
            d.grab().save(out + "/customize_rules_tableau.png");
        }
    }

    void theRedealNumberStartsFromTheGamesPasses() {
        struct Case {
            int passes;
            int shown;     // the number box, once "Specified number" is chosen
            QString inAll; // the label then
        };
        for (auto [passes, shown, inAll] :
             {Case{-1, 1, "(2 deals in all)"}, Case{0, 1, "(2 deals in all)"},
              Case{1, 0, "(1 deals in all)"}, Case{4, 3, "(4 deals in all)"}}) {
            Program p;
            p.st.GameDef[gd::Passes] = passes;
            TfrmCustomizeRules d(p.st, p.host());
            d.rbtRedealsSpecified->click();
            QCOMPARE(d.edtRedealsNumber->value(), shown);
            QCOMPARE(d.lblTotDeals->text(), inAll);
        }
    }

    void rulesTheGameKeepsAreDisabledAndStoredAsTheGamesOwn() {
        // FreeCell has no stock: only what fills a space may change.
        Program p(1);
        TfrmCustomizeRules d(p.st, p.host());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 d.edtCardsShuffeled, d.rbtRedealsUnlimited, d.rbtRedealsSpecified,
                 d.rbtRedealsNone, d.edtRedealsNumber})
            QVERIFY(!w->isEnabled());
        QVERIFY(d.rbNone->isEnabled());
        QVERIFY(!d.btnOK->isEnabled());
        d.rbNone->click();
        QVERIFY(d.btnOK->isEnabled());
        CustomRules r;
        QVERIFY(d.fnCustomRulesRead(r, false));
        QCOMPARE(r.fill, 3);
        // The copy keeps the game's own passes rather than a made-up value.
        QCOMPARE(r.deals, int(p.st.GameDef[gd::Passes]));
    }

    void theNameIsChecked() {
        Program p;
        TfrmCustomizeRules2 name(p.st);
        const std::pair<const char*, const char*> cases[] = {
            {"ab", "Please enter at least 3 characters."},
            {"  ab   ", "Please enter at least 3 characters."},
            {"freecell", "This game name already exists."},
            {"Stock game  ", "This game name already exists."},
        };
        for (auto [typed, message] : cases) {
            p.ui.infos.clear();
            name.edtName->setText(typed);
            QTest::mouseClick(name.btnOK, Qt::LeftButton);
            QCOMPARE(p.ui.infos, std::vector<std::string>{message});
            QCOMPARE(name.result(), int(QDialog::Rejected));
        }
        p.ui.infos.clear();
        name.lblGameName->setText("Stock Game.");
        name.show();
        const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
        if (!out.isEmpty()) name.grab().save(out + "/customize_rules_name.png");
        name.edtName->setText(" Quick Stock ");
        QTest::mouseClick(name.btnOK, Qt::LeftButton);
        QVERIFY(p.ui.infos.empty());
        QCOMPARE(name.result(), int(QDialog::Accepted));
        QCOMPARE(name.name(), std::string("Quick Stock"));
        QCOMPARE(name.edtName->maxLength(), 50);
    }

    void okStoresAGameTheEngineDeals() {
        Program p;
        p.st.GameRunning = true;
        TfrmCustomizeRules d(p.st, p.host());
        d.edtCardsShuffeled->setValue(3);
        d.rbtRedealsNone->click();
        d.rbAnyCard->click();
        QString offered;
        d.askName = [&](TfrmCustomizeRules2& n) {
            offered = n.edtName->text() + "|" + n.lblGameName->text() + "|" + n.windowTitle();
            return std::string("Quick Stock");
        };
        p.ui.answer = Answer::No;
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        QCOMPARE(offered, QString("Stock Game|Stock Game.|Customize rules [Stock Game]"));
        QCOMPARE(d.storedId, 8000);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(p.ui.questions.size(), size_t(1));
        QCOMPARE(p.ui.questions[0],
                 std::string("Do you want to start the new game\rQuick Stock\rnow and quit the "
                             "current game?"));
        QCOMPARE(p.ui.questionIcons[0], BoxIcon::Warning);
        QVERIFY(p.started.empty());
        const std::string file = p.customFile();
        QVERIFY(file.rfind("[R-0301]\r\n8000Quick Stock", 0) == 0);
        QVERIFY(file.find("0002\r\n0030002\r\n") != std::string::npos);

        // The new game deals with its own rules on the base game's layout.
        SharedState fresh;
        std::string error;
        QVERIFY(fnStartHeadlessGame(fresh, p.folder(), 8000, "123", error));
        QCOMPARE(int(fresh.GameDef[gd::CardsPerClick]), 3);
        QCOMPARE(int(fresh.GameDef[gd::Passes]), 0);
        QCOMPARE(int(fresh.GameDef[gd::TableauBase]), -1);
        QCOMPARE(fnPileCount(fresh.StockPiles, 0), 24);

        // A copy of the copy comes from the same catalogue game; Yes starts it.
        p.select(8000, "Quick Stock");
        TfrmCustomizeRules again(p.st, p.host());
        QVERIFY(again.btnDelete->isEnabled());
        QCOMPARE(again.edtCardsShuffeled->value(), 3);
        QVERIFY(again.rbtRedealsNone->isChecked() && again.rbAnyCard->isChecked());
        again.edtCardsShuffeled->setValue(1);
        again.askName = [](TfrmCustomizeRules2&) { return std::string("Slow Stock"); };
        p.ui.answer = Answer::Yes;
        QTest::mouseClick(again.btnOK, Qt::LeftButton);
        QCOMPARE(p.started, (std::vector<std::pair<int, std::string>>{{8001, "Slow Stock"}}));
        QVERIFY(p.customFile().find("8001Slow Stock") != std::string::npos);
        QCOMPARE(p.customFile().substr(p.customFile().find("8001Slow Stock") + 54, 4),
                 std::string("0002"));
    }

    // A new game that cannot be played (the game file was damaged meanwhile) is stored and said so
    // once; the running game is not offered for it.
    void aNewGameThatCannotBePlayedIsNotOffered() {
        Program p;
        p.st.GameRunning = true;
        TfrmCustomizeRules d(p.st, p.host());
        d.edtCardsShuffeled->setValue(3);
        d.askName = [](TfrmCustomizeRules2&) { return std::string("Quick Stock"); };
        const std::string games = p.folder() + "GAMES.DAT";
        std::string bytes = fnReadWholeFile(games).value_or("");
        bytes.replace(bytes.find("[Sect2]"), 7, "[Sect0]");
        QVERIFY(fnWriteFileAtomic(games, bytes));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        QCOMPARE(d.storedId, 8000);
        QCOMPARE(p.ui.infos.size(), size_t(1));
        QVERIFY(p.ui.infos[0].find(games) != std::string::npos);
        QVERIFY(p.ui.questions.empty());
        QVERIFY(p.started.empty());
    }

    void cancellingTheNameStoresNothing() {
        Program p;
        TfrmCustomizeRules d(p.st, p.host());
        d.edtCardsShuffeled->setValue(5);
        d.askName = [](TfrmCustomizeRules2&) { return std::string(); };
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        QCOMPARE(d.storedId, -1);
        QVERIFY(p.customFile().empty());
        QCOMPARE(d.result(), 0);
    }

    void theMenuCommandStartsTheNewGame() {
        kst::test::StartedWindow win(
            {{"Deal_Animation", "N"}, {"Game", "2"}, {"Game_name", "Klondike"}});
        QVERIFY(win.exposed);
        SharedState& st = win.st;
        RecordingUi& ui = win.ui;
        TfrmMain* w = win.w.get();
        QVERIFY(st.GameRunning);
        QVERIFY(TfrmMain::commandAvailable(Command::CustomizeRules));
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<TfrmCustomizeRules*>(QApplication::activeModalWidget());
            if (!d) return;
            seen = true;
            d->edtCardsShuffeled->setValue(3);
            d->askName = [](TfrmCustomizeRules2&) { return std::string("Klondike by Three"); };
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        ui.answer = Answer::Yes;
        const uint64_t writes = profileFilesWritten();
        w->runCommand(Command::CustomizeRules);
        QVERIFY(seen);
        // The new game's id, name and deal number in one write of the settings file.
        QCOMPARE(profileFilesWritten() - writes, uint64_t(1));
        QCOMPARE(fnGetPrefField(st.prefs, pref::Game, pref::GameW), std::string("8000"));
        QVERIFY(st.GameRunning);
        QCOMPARE(int(st.GameDef[gd::CardsPerClick]), 3);
        QVERIFY(w->windowTitle().contains("Klondike by Three"));

        // The next start begins with the new game, the last one played.
        w->close();
        QCoreApplication::processEvents();
        RecordingUi nextUi;
        SharedState next;
        fnGlobalsCreate(next, win.folder.path());
        next.ui = &nextUi;
        const std::unique_ptr<TfrmMain> restarted = fnStartProgram(next);
        QVERIFY(QTest::qWaitForWindowExposed(restarted.get()));
        QCoreApplication::processEvents();
        QCOMPARE(fnGetPrefField(next.prefs, pref::Game, pref::GameW), std::string("8000"));
        QVERIFY(next.GameRunning);
        QVERIFY(restarted->windowTitle().contains("[Klondike by Three]"));
    }

    // Deleting the customised game being played ends it as any abandoned game (its loss is in the
    // game log when the records of the game are cleared), then its log lines, statistics and
    // hi-scores go with it, and the caption names no game and no deal.
    void deletingTheRunningGameEndsItAsAnAbandonedGame() {
        kst::test::StartedWindow win(
            {{"Deal_Animation", "N"}, {"ConfirmEnterHiScores", "N"}, {"ConfirmQuitGame", "N"}});
        QVERIFY(win.exposed);
        SharedState& st = win.st;
        std::vector<std::string> record(kCustomRecordLines + 1);
        record[0] = "[R-0301]";
        record[1] = "8000" + fnPadRight("Endless Copy", 50) + "0002";
        record[2] = "001-011";
        QVERIFY(fnWriteFileAtomic(win.folder.file("DATA/GAM_CUST.DAT"), fnJoinLines(record)));
        const std::string player = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
        QVERIFY(fnSelectGame(st, 8000, "Endless Copy", player, true));
        win.w->runCommand(Command::NewGame); // an earlier game of it, abandoned
        QVERIFY(st.GameRunning);
        const std::string deal = fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW);

        // The window's deletion services, watched: the log is read just before it is cleared.
        struct Watched final : CustomGameDeletion {
            MainWindowDeletion& real;
            std::string path, logBeforeClearing;
            Watched(MainWindowDeletion& r, std::string p) : real(r), path(std::move(p)) {}
            void selectNoGame() override { real.selectNoGame(); }
            void clearStatistics(int id) override {
                logBeforeClearing = fnReadWholeFile(path).value_or("");
                real.clearStatistics(id);
            }
            void clearHiScores(int id, const std::string& mode) override {
                real.clearHiScores(id, mode);
            }
            void refreshGameLists() override { real.refreshGameLists(); }
            void showBusy(bool busy) override { real.showBusy(busy); }
        };
        MainWindowDeletion windowDeletion(*win.w);
        Watched deletion(windowDeletion, win.folder.file("DATA/STAT_LOG.DAT"));
        win.ui.answer = Answer::Yes;
        QVERIFY(fnDeleteCustomGame(st, 8000, 1, "Endless Copy", deletion));
        bool lostLogged = false;
        for (const std::string& line : fnSplitLines(deletion.logBeforeClearing))
            lostLogged = lostLogged ||
                         (fnMidStr(line, 26, 4) == "8000" && fnMidStr(line, 113, 5) == "Lost " &&
                          fnTrimRight(fnMidStr(line, 128, 15)) == deal);
        QVERIFY(lostLogged);
        QVERIFY(!st.GameRunning);
        QCOMPARE(win.w->windowTitle(),
                 QString::fromStdString("Kestrova 2000 []  [" + player + "]"));

        // The game was ended before its records went with it: nothing of it is left to a later
        // customised game given the same id.
        const std::string log = fnReadWholeFile(win.folder.file("DATA/STAT_LOG.DAT")).value_or("");
        QVERIFY(log.find(deal) == std::string::npos);
        for (const std::string& line : fnSplitLines(log))
            QVERIFY(fnMidStr(line, 26, 4) != "8000");
        const StatRecord stats = fnReadGameStatistics(st, 8000, player).record;
        QCOMPARE(stats.lost + stats.won + stats.longestLossStreak, int64_t(0));
    }
};

QTEST_MAIN(CustomizeRulesTest)
#include "customize_rules_guitest.moc"
