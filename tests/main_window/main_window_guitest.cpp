// The main window around a game: the dealt table as the player sees it, items that follow the
// game's state, the commands of the engine and what they leave alone while no game runs, the
// toolbar and panel switches, the pause holding the clock, and closing while the pause runs.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "app/game_catalogue.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "dialogs/game_chooser.h"
#include "dialogs/options_dialog.h"
#include "drawing/card_places.h"
#include "drawing/table_gfx.h"
#include "engine/cards.h"
#include "engine/deal_number.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/saved_games.h"
#include "engine/score.h"
#include "layout/card_positions.h"
#include "layout/hit_test.h"
#include "layout/pile_id.h"
#include "main_window/card_counter.h"
#include "main_window/input_filter.h"
#include "main_window/main_panels.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "main_window/table_surface.h"
#include "platform/profile_file.h"
#include "platform/sound_output.h"
#include "platform/ticks.h"
#include "records/game_statistics.h"
#include "support/program_folder.h"
#include "support/started_window.h"

using namespace kst;
using kst::test::ProgramFolder;
using kst::test::StartedWindow;

namespace {

struct Window {
    ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    std::unique_ptr<TfrmMain> w;
    int64_t now = 1'000'000; // the fake monotonic clock, in milliseconds

    // Settings of section "Preference" written before the start.
    explicit Window(std::initializer_list<std::pair<const char*, const char*>> keys = {}) {
        // Automatic play would wait after every deal; these tests play no cards.
        QDir().mkpath(folder.qfile("DATA"));
        profileWriteString(folder.file("DATA/CFG.DAT"), "Preference", "AutoPlay", "N");
        for (auto [key, value] : keys)
            profileWriteString(folder.file("DATA/CFG.DAT"), "Preference", key, value);
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        st.ClockSource = [this] { return now; };
        w = fnStartProgram(st);
        exposed = QTest::qWaitForWindowExposed(w.get());
        QCoreApplication::processEvents();
    }
    bool exposed = false;
    bool enabled(Command c) const { return w->menus()[c]->isEnabled(); }
    QString clockText() const { return w->panels().lblTempo->text(); }
};

// Whether the table, as it paints itself, shows card k of the pile at the card's place: one
// row of the card (inside its rounded corners) equals the card's own picture.
bool showsCard(Window& win, PileId pile, int k, const QImage& shown) {
    const int code = fnPileEntry(fnPileCards(win.st, pile), k);
    if (code <= 0) return false;
    const QImage face =
        win.w->gfx().pics.CardFaceBitmaps[size_t((code - 1) % 52)].image().convertToFormat(
            QImage::Format_RGB32);
    const PileRect r = fnCardRectInPile(win.st, pile, k);
    // The strip that stays visible of a covered card, the middle of the top card.
    const int row = k + 1 < fnCardsInPile(win.st, pile) ? 9 : win.st.CardHeight / 2;
    for (int x = 6; x < win.st.CardWidth - 6; ++x)
        if (shown.pixel(r.left + x, r.top + row) != face.pixel(x, row)) return false;
    return true;
}

QImage tablePicture(Window& win) {
    return win.w->table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Records FreeCell's demonstration: four moves, each a tableau's top card to a free cell. Gives
// the free cells at each of its five positions.
std::vector<std::vector<std::string>> recordDemo(Window& win) {
    std::vector<std::vector<std::string>> positions{win.st.ReservePiles};
    for (int i = 0; i < 4; ++i) {
        const std::string& pile = win.st.TableauPiles[size_t(i)];
        std::string reason;
        if (!fnMoveCardTo(win.st, fnPileEntry(pile, fnPileCardCount(pile) - 1),
                          "Appogg" + std::to_string(i + 1), reason))
            qFatal("%s", reason.c_str());
        positions.push_back(win.st.ReservePiles);
    }
    // The demonstrations live in the program folder's own "Demos", never the build's.
    QFile::remove(win.folder.qfile("Demos"));
    QDir().mkpath(win.folder.qfile("Demos"));
    if (!fnSaveGameTo(win.st, fnDemoFilePath(win.st, 1))) qFatal("the demonstration not saved");
    return positions;
}

// Lays the ace of spades on top of tableau pile `pile` in the place of the card there, which
// goes where the ace was: a card that automatic play sends home at once.
void exposeAceOfSpades(Window& win, int pile) {
    constexpr int kAceOfSpades = 40;
    const std::string ace = fnCardText(kAceOfSpades);
    std::string& top = win.st.TableauPiles[size_t(pile)];
    for (std::string& other : win.st.TableauPiles)
        for (size_t p = 0; p + 3 <= other.size(); p += 3)
            if (other.compare(p, 3, ace) == 0) {
                other.replace(p, 3, top.substr(top.size() - 3));
                top.replace(top.size() - 3, 3, ace);
                win.w->fnRedrawTable();
                return;
            }
}

// FreeCell one move from its end: every card on its foundation but the kings, each alone on a
// tableau pile.
void layFreeCellBeforeItsLastMoves(Window& win) {
    for (auto* list : {&win.st.TableauPiles, &win.st.FoundationPiles, &win.st.ReservePiles})
        for (std::string& pile : *list)
            pile.clear();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 12; ++rank)
            win.st.FoundationPiles[size_t(suit)] += fnCardText(suit * 13 + rank);
        win.st.TableauPiles[size_t(suit)] = fnCardText(suit * 13 + 13);
    }
    win.w->fnRedrawTable();
}

// Closes the game-won window as soon as it shows.
struct WonWindowCloser {
    QTimer timer;
    WonWindowCloser() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        timer.start();
    }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aDealtFreeCellShowsEveryCardWhereTheLayoutPutsIt() {
        Window win;
        QVERIFY(win.st.GameRunning);
        QCOMPARE(fnGetPrefField(win.st.prefs, pref::GameName, pref::GameNameW),
                 std::string("FreeCell"));
        // What the player sees: the table widget as it paints itself, toolbars included.
        const QImage shown = tablePicture(win);
        int cards = 0;
        for (int p = 0; p < 8; ++p) {
            const PileId pile{PileKind::Tableau, p};
            for (int k = 0; k < fnCardsInPile(win.st, pile); ++k, ++cards)
                QVERIFY2(showsCard(win, pile, k, shown),
                         qPrintable(QString("pile %1 card %2").arg(p).arg(k)));
            // Left of every pile lies the table.
            const PileRect base = fnCardRectInPile(win.st, pile, 0);
            const QRgb table = shown.pixel(base.left - 3, base.top + win.st.CardHeight / 2);
            QVERIFY(qGreen(table) > qRed(table) + 40 && qGreen(table) > qBlue(table) + 40);
        }
        QCOMPARE(cards, 52);
    }

    // Poker Square, deal 2026, its stock's cards laid in the grid's places in order: the game
    // ends by itself, lost, and its last position stays through every full redraw (the options
    // closed with Cancel or OK, another card set, the toolbar's size) until the next deal.
    void anEndedGamesLastPositionStaysThroughEveryRedraw() {
        Window win({{"Deal_Animation", "N"}, {"ConfirmEnterHiScores", "N"}});
        win.ui.answer = Answer::Ok;
        QVERIFY(fnSelectGame(win.st, 130, "Poker Square", "Player 1", false));
        fnSetPrefField(win.st.prefs, pref::DealNumber, pref::DealNumberW, fnPadDealNumber("2026"));
        fnStartNewGame(win.st, true, false, 1, false);
        QWidget* table = win.w->table();
        const auto at = [&win](PileId pile) {
            return QPoint(fnCardLeftInPile(win.st, pile, 0, false) + 30,
                          fnCardTopInPile(win.st, pile, 0, false) + 30);
        };
        const auto mouse = [table](QEvent::Type type, Qt::MouseButtons held, QPoint where) {
            QMouseEvent e(type, where, table->mapToGlobal(where), Qt::LeftButton, held,
                          Qt::NoModifier);
            QApplication::sendEvent(table, &e);
        };
        const PileId waste{PileKind::Stock, 1};
        for (int cell = 0; cell < 25; ++cell) {
            const QPoint from = at(waste), to = at(PileId{PileKind::Tableau, cell});
            mouse(QEvent::MouseButtonPress, Qt::LeftButton, from);
            mouse(QEvent::MouseMove, Qt::LeftButton, (from + to) / 2);
            mouse(QEvent::MouseMove, Qt::LeftButton, to);
            mouse(QEvent::MouseButtonRelease, Qt::NoButton, to);
        }
        QVERIFY(!win.st.GameRunning);
        QCOMPARE(win.w->panels().lblScore->text(), QString("24"));
        const auto showsTheGrid = [&win] {
            const QImage shown = tablePicture(win);
            for (int cell = 0; cell < 25; ++cell)
                if (!showsCard(win, PileId{PileKind::Tableau, cell}, 0, shown)) return false;
            return true;
        };
        const auto options = [&win](const std::function<void(TfrmCustomize&)>& use) {
            QTimer::singleShot(0, [use] {
                if (auto* d = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget()))
                    use(*d);
            });
            win.w->runCommand(Command::Customize);
        };

        options([](TfrmCustomize& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); });
        QVERIFY(showsTheGrid());
        const QImage ended = tablePicture(win);
        options([](TfrmCustomize& d) { QTest::mouseClick(d.btnOK, Qt::LeftButton); });
        QCOMPARE(tablePicture(win), ended);
        for (Command size : {Command::LargeIcons, Command::SmallIcons}) {
            win.w->runCommand(size);
            QVERIFY(showsTheGrid());
        }
        QCOMPARE(tablePicture(win), ended);
        options([](TfrmCustomize& d) {
            d.selectCardType(d.values().cardType.rfind("003", 0) == 0 ? 2 : 3);
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        });
        QVERIFY(tablePicture(win) != ended);
        QVERIFY(showsTheGrid());

        // The next deal replaces it; quitting that game leaves nothing to redraw.
        win.w->runCommand(Command::NewGame);
        QVERIFY(win.st.GameRunning);
        QTimer::singleShot(0, [&win] { win.w->gameChooser()->reject(); });
        win.w->runCommand(Command::QuitGame);
        win.w->fnRedrawTable();
        QVERIFY(!showsCard(win, waste, 0, tablePicture(win)));
    }

    void aWindowWiderThanTheScreenIsPaintedToItsEdges() {
        Window win;
        const QSize screen = QGuiApplication::primaryScreen()->size();
        win.w->showNormal();
        win.w->resize(screen.width() + 200, screen.height() + 100);
        QCoreApplication::processEvents();
        const QImage shown = win.w->table()->grab().toImage();
        const QRgb corner = shown.pixel(shown.width() - 20, shown.height() - 20);
        QVERIFY(qGreen(corner) > qRed(corner) && qGreen(corner) > qBlue(corner));
    }

    void aRestingPointerShowsTheSizeOfThePileUnderIt() {
        Window win;
        std::string reason;
        const std::string& first = win.st.TableauPiles[0];
        QVERIFY(fnMoveCardTo(win.st, fnPileEntry(first, fnPileCardCount(first) - 1), "Appogg1",
                             reason));
        const auto centre = [&](PileKind kind, int index) {
            const PileRect r = fnCardRectInPile(win.st, PileId{kind, index}, 0);
            return QPoint((r.left + r.right) / 2, r.top + 5);
        };
        struct Case {
            QPoint hover;
            bool pointerStays;
            QString shown; // "" for no hint
        };
        const int sixOrSeven = fnPileCardCount(win.st.TableauPiles[1]);
        for (const Case& c : {
                 Case{centre(PileKind::Tableau, 1), true, QString("%1 cards").arg(sixOrSeven)},
                 Case{centre(PileKind::Reserve, 0), true, "1 card"},
                 Case{centre(PileKind::Reserve, 1), true, ""},            // an empty free cell
                 Case{QPoint(5, win.w->table()->height() - 5), true, ""}, // no pile
                 Case{centre(PileKind::Tableau, 1), false, ""},           // the pointer moved on
             }) {
            QWidget* hint = win.w->panels().pnlPilesSize;
            hint->hide();
            win.st.PlayState[ps::HoverX] = int16_t(c.hover.x());
            win.st.PlayState[ps::HoverY] = int16_t(c.hover.y());
            QCursor::setPos(
                win.w->table()->mapToGlobal(c.pointerStays ? c.hover : c.hover + QPoint(3, 0)));
            // The clock's tick shows it once the pointer has rested half a second.
            fnSetPrefField(win.st.prefs, pref::ShowPilesSize, pref::ShowPilesSizeW, "Y");
            win.st.LastMouseMoveTick = int32_t(fnGetTickCount() - 600);
            win.w->Timer1Timer();
            QCOMPARE(hint->isVisible(), !c.shown.isEmpty());
            if (c.shown.isEmpty()) continue;
            QCOMPARE(win.w->panels().lblPilesSize->text(), c.shown);
            QCOMPARE(win.st.LastMouseMoveTick, -1);
            QVERIFY(!hint->geometry().contains(c.hover));
            QVERIFY(win.w->table()->rect().contains(hint->geometry()));
        }
    }

    void aStockRoundGameShowsItsCounterUnderTheWaste() {
        Window win;
        win.ui.answer = Answer::Ok;
        const int id = fnGameNumberFromName(win.st, "Sly Fox");
        QVERIFY(id >= 0);
        QVERIFY(fnSelectGame(win.st, id, "Sly Fox", "Player 1", false));
        QCOMPARE(int(win.st.GameDef[gd::GameType]), 23);
        const QImage shown = tablePicture(win);
        // The white box 10 pixels below the waste's place, centred under it.
        const int x = stockBaseX(win.st, 1) + win.st.CardWidth / 2;
        const int y = stockBaseYScrolled(win.st, 1) + win.st.CardHeight + 11;
        QCOMPARE(QColor(shown.pixel(x - 18, y)), QColor(Qt::white));
        QCOMPARE(QColor(shown.pixel(x + 18, y + 12)), QColor(Qt::white));
    }

    void itemsFollowTheGameState() {
        Window win;
        QVERIFY(win.exposed);
        // The first activation deals the current game, FreeCell on a first start.
        QVERIFY(win.st.GameRunning);
        QVERIFY(win.enabled(Command::Pause));
        QVERIFY(win.enabled(Command::QuitGame));
        fnGameOver(win.st);
        QVERIFY(!win.enabled(Command::Pause));
        QVERIFY(!win.enabled(Command::QuitGame));
        fnStartNewGame(win.st, true, false, 2, false);
        QVERIFY(win.enabled(Command::Pause));
        QVERIFY(win.enabled(Command::QuitGame));
        // Disabling and enabling the game controls never enables what the program lacks.
        win.w->fnEnableGameControls(false);
        QVERIFY(!win.enabled(Command::NewGame));
        QVERIFY(!win.w->toolbar(true)->button(Command::NewGame)->isEnabled());
        win.w->fnEnableGameControls(true);
        QVERIFY(win.enabled(Command::NewGame));
        for (Command c : {Command::NewGame, Command::Undo, Command::Save, Command::Rules,
                          Command::SelectGameNumber, Command::CustomizeRules})
            QCOMPARE(win.enabled(c), TfrmMain::commandAvailable(c));
        // Quit game ends the game, leaves the table empty and opens the game chooser; closed
        // without a choice, it leaves nothing to pause or quit.
        win.ui.answer = Answer::Ok;
        bool chooserShown = false;
        QTimer::singleShot(0, [&] {
            TfrmOpenGame* chooser = win.w->gameChooser();
            chooserShown = chooser->isVisible() && !win.st.GameRunning;
            chooser->reject();
        });
        win.w->runCommand(Command::QuitGame);
        QVERIFY(chooserShown);
        QVERIFY(!win.st.GameRunning);
        QVERIFY(!win.enabled(Command::Pause));
        QVERIFY(!win.enabled(Command::QuitGame));
        QVERIFY(win.enabled(Command::NewGame));
        win.w->runCommand(Command::NewGame);
        QVERIFY(win.st.GameRunning);
        QVERIFY(win.enabled(Command::Pause));
    }

    void theGameCommandsRunThroughTheEngine() {
        Window win;
        win.ui.answer = Answer::Ok;
        const std::vector<std::string> dealt = win.st.TableauPiles;
        const int card = fnPileEntry(dealt[0], fnPileCardCount(dealt[0]) - 1);
        std::string reason;
        QVERIFY(fnMoveCardTo(win.st, card, "Appogg1", reason));
        QVERIFY(win.st.TableauPiles != dealt);
        // The menu items and the toolbar buttons run the same commands; the engine's sounds
        // reach the sound output.
        RecordingSoundOutput sound;
        SoundOutput* const output = std::exchange(win.st.sound, &sound);
        win.w->menus()[Command::Undo]->trigger();
        win.st.sound = output;
        QCOMPARE(win.st.TableauPiles, dealt);
        QVERIFY(!sound.played.empty());
        QVERIFY(QString::fromStdString(sound.played.back().first)
                    .endsWith("Undo.wav", Qt::CaseInsensitive));
        QTest::mouseClick(win.w->toolbar(false)->button(Command::Redo), Qt::LeftButton);
        QCOMPARE(win.st.ReservePiles[0], fnIntToZeroPadStr(card, 3));
        win.w->runCommand(Command::RestartGame);
        QCOMPARE(win.st.TableauPiles, dealt);
        QVERIFY(win.st.ReservePiles[0].empty());
        QVERIFY(win.st.GameRunning);
        QVERIFY(QString::fromStdString(win.ui.questions.back()).startsWith("Restart this game?"));

        const std::string saved = win.folder.file("deal.gam");
        win.ui.fileAnswers = {saved};
        win.w->runCommand(Command::Save);
        QVERIFY(QFile::exists(QString::fromStdString(saved)));

        // FreeCell is game 1: its rules are help topic 3001; the contents are topic 0.
        win.w->runCommand(Command::Rules);
        win.w->runCommand(Command::Contents);
        QCOMPARE(win.ui.helpTopics, (std::vector<int>{3001, 0}));
    }

    void theDemoPanelStepsThroughARecordedGame() {
        Window win;
        win.ui.answer = Answer::Ok;
        const auto positions = recordDemo(win);
        DemoPanel* panel = win.w->panels().pnlDemo;
        QVERIFY(!panel->isVisible());
        QTest::keyClick(win.w->table(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(win.st.DemoMode);
        QVERIFY(panel->isVisible());
        QVERIFY(!win.enabled(Command::Pause));
        QCOMPARE(panel->pnlDemoCount->text(), QString("1/5"));
        QCOMPARE(win.st.ReservePiles, positions[0]);
        // The table moves down below the panel.
        QVERIFY(win.st.geometry.area.top >= panel->y() + panel->height());
        struct Step {
            QToolButton* button;
            int position;
        };
        for (auto [button, position] : {Step{panel->btnDemoNext, 4}, Step{panel->btnDemoNext, 5},
                                        Step{panel->btnDemoPrior, 2}, Step{panel->btnDemoFirst, 1},
                                        Step{panel->btnDemoLast, 5}}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(panel->pnlDemoCount->text(), QString("%1/5").arg(position));
            QCOMPARE(win.st.ReservePiles, positions[size_t(position - 1)]);
            // The table shows the replayed position: the free cells filled so far.
            const QImage shown = tablePicture(win);
            for (int cell = 0; cell < 4; ++cell)
                QCOMPARE(showsCard(win, PileId{PileKind::Reserve, cell}, 0, shown),
                         cell < position - 1);
        }
        // Play and Stop are one group: one pressed raises the other, a step raises both.
        QTest::mouseClick(panel->btnDemoPlay, Qt::LeftButton);
        QVERIFY(panel->btnDemoPlay->isChecked());
        QTest::mouseClick(panel->btnDemoStop, Qt::LeftButton);
        QVERIFY(panel->btnDemoStop->isChecked());
        QVERIFY(!panel->btnDemoPlay->isChecked());
        QTest::mouseClick(panel->btnDemoFirst, Qt::LeftButton);
        QVERIFY(!panel->btnDemoPlay->isChecked() && !panel->btnDemoStop->isChecked());
        QTest::mouseClick(panel->btnDemoClose, Qt::LeftButton);
        QVERIFY(!win.st.DemoMode);
        QVERIFY(!panel->isVisible());
        win.w->runCommand(Command::NewGame);
        QVERIFY(win.st.GameRunning);
        QVERIFY(win.enabled(Command::Pause));
    }

    // Play replays the demonstration by itself, the counter and the scroll bar following; Stop
    // halts it where it stands, a navigation stops it, the end raises Play, Close ends it.
    void playReplaysTheDemonstrationByItself() {
        Window win({{"Speed_Move_Card", "0"}});
        win.ui.answer = Answer::Ok;
        const auto positions = recordDemo(win);
        QTest::keyClick(win.w->table(), Qt::Key_D, Qt::ControlModifier);
        DemoPanel* panel = win.w->panels().pnlDemo;
        QScrollBar* bar = panel->scbDemoMove;
        // Longer than a pause between two positions, with the move's flight.
        const auto stillAfterAWhile = [&] {
            const int position = bar->value();
            QTest::qWait(1000);
            return bar->value() == position;
        };
        const auto shows = [&](int position) {
            return bar->value() == position &&
                   panel->pnlDemoCount->text() == QString("%1/5").arg(position) &&
                   win.st.ReservePiles == positions[size_t(position - 1)];
        };

        QTest::mouseClick(panel->btnDemoPlay, Qt::LeftButton);
        QTRY_VERIFY(bar->value() >= 2);
        QTest::mouseClick(panel->btnDemoStop, Qt::LeftButton);
        const int stopped = bar->value();
        QVERIFY(stopped < 5);
        QVERIFY(stillAfterAWhile());
        QVERIFY(shows(stopped));
        QVERIFY(panel->btnDemoStop->isChecked() && !panel->btnDemoPlay->isChecked());

        QTest::mouseClick(panel->btnDemoPlay, Qt::LeftButton);
        QTRY_VERIFY(bar->value() > stopped);
        QTest::mouseClick(panel->btnDemoFirst, Qt::LeftButton);
        QVERIFY(!panel->btnDemoPlay->isChecked() && !panel->btnDemoStop->isChecked());
        QVERIFY(stillAfterAWhile());
        QVERIFY(shows(1));

        // To the end, where Play rises by itself; the table shows the last position.
        QTest::mouseClick(panel->btnDemoPlay, Qt::LeftButton);
        QTRY_VERIFY(!panel->btnDemoPlay->isChecked());
        QVERIFY(shows(5));
        const QImage shown = tablePicture(win);
        for (int cell = 0; cell < 4; ++cell)
            QVERIFY(showsCard(win, PileId{PileKind::Reserve, cell}, 0, shown));

        // Close while it plays ends the demonstration; nothing plays on afterwards.
        QTest::mouseClick(panel->btnDemoFirst, Qt::LeftButton);
        QTest::mouseClick(panel->btnDemoPlay, Qt::LeftButton);
        QTRY_VERIFY(bar->value() >= 2);
        QTest::mouseClick(panel->btnDemoClose, Qt::LeftButton);
        QVERIFY(!win.st.DemoMode && !panel->btnDemoPlay->isChecked());
        const std::vector<std::string> dealt = win.st.ReservePiles;
        QTest::qWait(1000);
        QCOMPARE(win.st.ReservePiles, dealt);

        // So does a close of the window: nothing plays on in the released state.
        QTest::keyClick(win.w->table(), Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(panel->btnDemoPlay, Qt::LeftButton);
        QTRY_VERIFY(bar->value() >= 2);
        QVERIFY(win.w->close());
        QVERIFY(!panel->btnDemoPlay->isChecked());
        QTest::qWait(1000);
    }

    void theDemoSwitchAbandonsTheGameUnrecordedAndLeavesItsDealOnTheTable() {
        Window win;
        win.ui.answer = Answer::Ok;
        const std::vector<std::string> demoDeal = win.st.TableauPiles;
        const std::string demoNumber =
            fnTrimRight(fnGetPrefField(win.st.prefs, pref::DealNumber, pref::DealNumberW));
        recordDemo(win);
        // The player's own game is another deal, with a move made.
        win.w->runCommand(Command::NewGame);
        QVERIFY(win.st.TableauPiles != demoDeal);
        const std::string& pile = win.st.TableauPiles[0];
        std::string reason;
        QVERIFY(
            fnMoveCardTo(win.st, fnPileEntry(pile, fnPileCardCount(pile) - 1), "Appogg1", reason));
        const auto counts = [&win] {
            const StatRecord r = fnReadGameStatistics(win.st, 1, "Player 1").record;
            return std::pair{r.won, r.lost};
        };
        const auto before = counts();

        QTest::keyClick(win.w->table(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(win.st.DemoMode);
        QVERIFY(!win.st.GameRunning);
        QCOMPARE(counts(), before);
        QTest::mouseClick(win.w->panels().pnlDemo->btnDemoNext, Qt::LeftButton);
        QCOMPARE(win.w->panels().pnlDemo->pnlDemoCount->text(), QString("4/5"));
        QTest::keyClick(win.w->table(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!win.st.DemoMode);
        QCoreApplication::processEvents();

        // Off again: nothing was recorded, no game runs, and the table shows the demonstration's
        // deal, every card in its place and the free cells empty, with its number in the caption.
        QCOMPARE(counts(), before);
        QVERIFY(!win.st.GameRunning);
        QVERIFY(!win.enabled(Command::Pause));
        QCOMPARE(win.st.TableauPiles, demoDeal);
        const QImage shown = tablePicture(win);
        for (int p = 0; p < 8; ++p) {
            const PileId tableau{PileKind::Tableau, p};
            for (int k = 0; k < fnCardsInPile(win.st, tableau); ++k)
                QVERIFY2(showsCard(win, tableau, k, shown),
                         qPrintable(QString("pile %1 card %2").arg(p).arg(k)));
            QCOMPARE(fnCardsInPile(win.st, PileId{PileKind::Reserve, p % 4}), 0);
        }
        QVERIFY2(win.w->windowTitle().endsWith(QString::fromStdString("[" + demoNumber + "]")),
                 qPrintable(win.w->windowTitle()));
        // A new game starts from there with nothing to record.
        win.w->runCommand(Command::NewGame);
        QVERIFY(win.st.GameRunning);
        QCOMPARE(counts(), before);
    }

    // With no game running the cards left on the table are out of play: before the first deal,
    // after Quit game, after the demonstration is switched off and after a win, no command
    // moves or turns a card, changes the score or writes a record or a saved game, and the
    // automatic-play switch changes only its setting.
    void noCommandPlaysWhileNoGameRuns() {
        Window win({{"Game", "-1"}, {"Deal_Animation", "N"}, {"Winning_Animation", "N"}});
        win.ui.answer = Answer::Ok;
        QWidget* table = win.w->table();
        const std::string saved = win.folder.file("ended.gam");
        const auto seen = [&win] {
            std::vector<std::string> piles;
            fnPilesToStrings(win.st, piles);
            std::map<QString, QByteArray> records;
            for (const QFileInfo& f : QDir(win.folder.qfile("DATA")).entryInfoList(QDir::Files)) {
                QFile file(f.filePath());
                if (f.fileName() != "CFG.DAT" && file.open(QIODevice::ReadOnly))
                    records[f.fileName()] = file.readAll();
            }
            const int top = win.st.geometry.area.top;
            const QImage shown = tablePicture(win);
            return std::tuple{piles,
                              win.st.CardTable,
                              fnCurrentScore(win.st),
                              win.w->panels().lblScore->text(),
                              records,
                              shown.copy(0, top, shown.width(), shown.height() - top)};
        };
        // The place of the ace of spades, or of the middle of the table when it is not dealt.
        const auto point = [&win, table] {
            const CardPlace ace = fnFindCardRect(win.st, 40);
            return ace.found ? QPoint(ace.rect.left + 20, ace.rect.top + 8)
                             : QPoint(table->width() / 2, table->height() / 2);
        };
        const auto key = [table](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(table, k, m);
        };
        const auto button = [&win](Command c) {
            ToolbarPanel* bar = win.w->toolbar(win.w->toolbar(true)->isVisible());
            QTest::mouseClick(bar->button(c), Qt::LeftButton);
        };
        // Each command, and the command it runs when that has nothing to act on here: offered,
        // it must answer with a beep or a word, never do nothing in silence.
        struct Row {
            const char* what;
            std::function<void()> run;
            std::optional<Command> refused;
        };
        const std::vector<Row> commands = {
            {"F7", [&] { key(Qt::Key_F7); }, {}},
            {"the Autoplay button", [&] { button(Command::Autoplay); }, {}},
            {"Ctrl+Z", [&] { key(Qt::Key_Z, Qt::ControlModifier); }, Command::Undo},
            {"Ctrl+Y", [&] { key(Qt::Key_Y, Qt::ControlModifier); }, Command::Redo},
            {"Shift+Ctrl+F12",
             [&] {
                 win.ui.fileAnswers = {saved};
                 key(Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
                 win.ui.fileAnswers.clear();
             },
             Command::Save},
            {"the Save button",
             [&] {
                 win.ui.fileAnswers = {saved};
                 button(Command::Save);
                 win.ui.fileAnswers.clear();
             },
             Command::Save},
            {"F8", [&] { key(Qt::Key_F8); }, {}},
            {"a press", [&] { QTest::mouseClick(table, Qt::LeftButton, {}, point()); }, {}},
            {"a drag",
             [&] {
                 const QPoint from = point();
                 QTest::mousePress(table, Qt::LeftButton, {}, from);
                 QTest::mouseMove(table, from + QPoint(150, 40));
                 QTest::mouseRelease(table, Qt::LeftButton, {}, from + QPoint(150, 40));
             },
             {}},
            {"a right click", [&] { QTest::mouseClick(table, Qt::RightButton, {}, point()); }, {}},
            {"a double click", [&] { QTest::mouseDClick(table, Qt::LeftButton, {}, point()); }, {}},
            {"a late step of the demonstration panel",
             [&] { win.w->panels().pnlDemo->demoGoto(1, 3); },
             {}},
        };
        // Once a game was dealt, a restart plays its deal again.
        const std::vector<Row> beforeAnyDeal = {
            {"Ctrl+F2", [&] { key(Qt::Key_F2, Qt::ControlModifier); }, Command::RestartGame},
            {"the Restart button", [&] { button(Command::RestartGame); }, Command::RestartGame},
        };
        const auto tryEveryCommand = [&](const char* state, bool dealt) {
            QVERIFY2(!win.st.GameRunning, state);
            // The main window is active again once the chooser or the game-won window closed.
            QApplication::setActiveWindow(win.w.get());
            const auto before = seen();
            std::vector<Row> rows = commands;
            if (!dealt) rows.insert(rows.end(), beforeAnyDeal.begin(), beforeAnyDeal.end());
            for (const auto& [what, run, refused] : rows) {
                const QString where = QString("%1, %2").arg(state, what);
                const bool autoplay = win.w->autoplayOn();
                const size_t answers = size_t(win.ui.beeps) + win.ui.infos.size();
                run();
                QCoreApplication::processEvents();
                QVERIFY2(seen() == before, qPrintable(where));
                QVERIFY2(!QFile::exists(QString::fromStdString(saved)), qPrintable(where));
                QVERIFY2(!win.st.GameRunning, qPrintable(where));
                // The switch changes whenever the command is offered.
                if (std::string_view(what) == "F7")
                    QVERIFY2(win.w->autoplayOn() == (autoplay != win.enabled(Command::Autoplay)),
                             qPrintable(where));
                if (refused)
                    QVERIFY2((size_t(win.ui.beeps) + win.ui.infos.size() > answers) ==
                                 win.enabled(*refused),
                             qPrintable(where));
            }
            if (win.w->cardCounter()->isVisible()) key(Qt::Key_F8);
            QVERIFY2(!win.w->autoplayOn(), state);
        };

        // No game was chosen at the start: the chooser was closed without one. With no current
        // game the game controls are off, and the demonstration's shortcut with them.
        tryEveryCommand("before the first deal", false);
        const size_t infos = win.ui.infos.size();
        key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!win.st.DemoMode);
        QCOMPARE(win.ui.infos.size(), infos);
        // A game kept from the last run, its chooser cancelled at the start: still nothing dealt.
        fnSetPrefField(win.st.prefs, pref::Game, pref::GameW, "0001");
        fnSetPrefField(win.st.prefs, pref::GameName, pref::GameNameW, "FreeCell");
        win.w->fnEnableGameControls(true);
        tryEveryCommand("before the first deal of the kept game", false);

        QVERIFY(fnSelectGame(win.st, 1, "FreeCell", "Player 1", false));
        exposeAceOfSpades(win, 0);
        std::string reason;
        for (int pile : {1, 2})
            QVERIFY(fnMoveCardTo(win.st, fnPileTopCard(win.st.TableauPiles[size_t(pile)]),
                                 "Appogg" + std::to_string(pile), reason));
        key(Qt::Key_Z, Qt::ControlModifier); // a step to redo as well
        QTimer::singleShot(0, [&win] { win.w->gameChooser()->reject(); });
        key(Qt::Key_Q, Qt::ControlModifier);
        tryEveryCommand("after Quit game", true);

        win.w->runCommand(Command::NewGame);
        exposeAceOfSpades(win, 4);
        recordDemo(win);
        key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(win.st.DemoMode);
        key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!win.st.DemoMode);
        tryEveryCommand("after the demonstration is switched off", true);

        win.w->runCommand(Command::NewGame);
        layFreeCellBeforeItsLastMoves(win);
        {
            WonWindowCloser closer;
            for (int suit = 0; suit < 4; ++suit)
                QVERIFY(fnMoveCardTo(win.st, suit * 13 + 13, "Dest" + std::to_string(suit + 1),
                                     reason));
            QVERIFY(win.st.GameWonFlag);
            fnGameOver(win.st);
        }
        tryEveryCommand("after a win", true);
    }

    void aRandomGameBecomesThePreferredGame() {
        Window win;
        win.ui.answer = Answer::Ok;
        win.w->runCommand(Command::RandomGame);
        QVERIFY(win.st.GameRunning);
        const std::string cfg = win.folder.file("DATA/CFG.DAT");
        const std::string name = fnGetPrefField(win.st.prefs, pref::GameName, pref::GameNameW);
        QVERIFY(!name.empty());
        QCOMPARE(profileReadString(cfg, "Preference", "Game_Name", ""), name);
        QCOMPARE(profileReadInt(cfg, "Preference", "Game_TreeNum", 0), -30);
        QVERIFY(win.w->windowTitle().contains(QString::fromStdString("[" + name + "]")));
    }

    void theToolbarAndPanelSwitchesAreSaved() {
        Window win;
        const std::string cfg = win.folder.file("DATA/CFG.DAT");
        // The small toolbar is the default; "Show time" is greyed while the time shows.
        QVERIFY(win.w->toolbar(false)->isVisible() && !win.w->toolbar(true)->isVisible());
        QVERIFY(!win.enabled(Command::ShowTime));
        // The table shows its own pointer, the toolbars and panels on it the arrow.
        QCOMPARE(win.w->table()->cursor().shape(), Qt::BitmapCursor);
        for (QWidget* control : {static_cast<QWidget*>(win.w->toolbar(false)),
                                 win.w->panels().pnlTempo, win.w->panels().pnlScore})
            QCOMPARE(control->cursor().shape(), Qt::ArrowCursor);
        win.w->runCommand(Command::LargeIcons);
        QVERIFY(win.w->toolbar(true)->isVisible() && !win.w->toolbar(false)->isVisible());
        // Every caption of the large buttons fits whole under its glyph.
        for (const QToolButton* b : win.w->toolbar(true)->buttons())
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width() - 4,
                     qPrintable(b->text()));
        QCOMPARE(profileReadString(cfg, "Preference", "ToolBar_Large", ""), std::string("Y"));
        win.w->runCommand(Command::HideTime);
        QVERIFY(!win.w->panels().pnlTempo->isVisible());
        QVERIFY(win.enabled(Command::ShowTime));
        QCOMPARE(profileReadString(cfg, "Preference", "Show_Time", ""), std::string("N"));
        // Without the time panel the score panel takes its place at the right edge.
        const QWidget* score = win.w->panels().pnlScore;
        QVERIFY(score->isVisible());
        QCOMPARE(score->x() + score->width(), win.w->table()->width() - 15);
    }

    void aNarrowWindowStartsWithItsPanelsInPlace() {
        // The panels are laid out before the window first shows: a window too narrow for them
        // starts without them.
        const StartedWindow started({{"MainWindowState_Maximized", "N"},
                                     {"MainWindowState_Width", "420"},
                                     {"MainWindowState_Height", "330"},
                                     {"StatusBar", "Y"}});
        QVERIFY(started.exposed);
        const auto& w = started.w;
        const ToolbarPanel* bar = w->toolbar(false);
        const int buttonsEnd = bar->lastButton()->x() + bar->lastButton()->width();
        for (const QWidget* panel : {w->panels().pnlTempo, w->panels().pnlScore})
            QVERIFY(!panel->isVisible() || panel->x() > buttonsEnd);
        QVERIFY(!w->panels().pnlScore->isVisible());
        // The status bar, asked for, stands along the bottom of the table.
        const QWidget* status = w->panels().pnlStatusBar;
        QVERIFY(status->isVisible());
        QCOMPARE(status->geometry().bottom(), w->table()->height() - 1);
        QCOMPARE(status->width(), w->table()->width());
    }

    void theStatusBarHidesOnlyWhenSwitchedOff() {
        for (auto [value, shown] : {std::pair{"N", false}, {"", true}, {"Y", true}}) {
            const StartedWindow started({{"StatusBar", value}});
            QVERIFY(started.exposed);
            QVERIFY2(started.w->panels().pnlStatusBar->isVisible() == shown, value);
        }
    }

    void theFavouritesListTheGamesThatExist() {
        Window win;
        const std::string cfg = win.folder.file("DATA/CFG.DAT");
        for (auto [key, name] : {std::pair{"Game000", "Klondike"},
                                 {"Game001", "No Such Game"},
                                 {"Game002", "FreeCell"}})
            QVERIFY(profileWriteString(cfg, "Favourite Games", key, name));
        win.w->fnBuildFavoriteGamesMenu();
        win.w->fnBuildFavoriteGamesMenu();
        QStringList games;
        int headers = 0;
        QAction* klondike = nullptr;
        for (QAction* a : win.w->menus().gameMenu->actions()) {
            if (a->property("tag").toInt() == -2) ++headers;
            if (a->property("tag").toInt() != -3) continue;
            games << a->text();
            if (a->text() == "Klondike") klondike = a;
        }
        QCOMPARE(headers, 1);
        QCOMPARE(games, (QStringList{"Klondike", "FreeCell"}));
        // Choosing one asks to give up the running game, then deals the favourite.
        win.ui.answer = Answer::Ok;
        klondike->trigger();
        QCOMPARE(win.ui.questions, std::vector<std::string>{"Quit this game?"});
        QCOMPARE(win.ui.questionIcons, std::vector<BoxIcon>{BoxIcon::Question});
        QCOMPARE(fnGetPrefField(win.st.prefs, pref::GameName, pref::GameNameW),
                 std::string("Klondike"));
        QVERIFY(win.w->windowTitle().contains("[Klondike]"));
        QCOMPARE(profileReadString(cfg, "Preference", "Game_Name", ""), std::string("Klondike"));
        QCOMPARE(profileReadInt(cfg, "Preference", "Game_TreeNum", 0), -30);
    }

    void thePauseHoldsTheClock() {
        Window win;
        fnStartNewGame(win.st, true, false, 2, false);
        win.now += 5'000;
        win.w->Timer1Timer();
        QCOMPARE(win.clockText(), QString("0:00:05"));
        QString duringPause;
        bool screenGreen = false;
        QTimer::singleShot(20, [&] {
            // Half a minute passes while the table is hidden.
            win.now += 30'000;
            win.w->Timer1Timer();
            duringPause = win.clockText();
            const QRgb corner = win.w->gfx().windowPicture().pixel(2, win.w->table()->height() / 2);
            screenGreen = qGreen(corner) > qRed(corner) + 20 && qBlue(corner) < 10;
            QTest::keyClick(win.w->table(), Qt::Key_Space);
        });
        win.w->runCommand(Command::Pause);
        QVERIFY(!win.w->paused());
        QVERIFY(screenGreen);
        QCOMPARE(duringPause, QString("0:00:05"));
        QCOMPARE(win.w->inputFilter().mode(), InputFilterMode::Pass);
        win.w->Timer1Timer();
        QCOMPARE(win.clockText(), QString("0:00:05"));
        win.now += 2'000;
        win.w->Timer1Timer();
        QCOMPARE(win.clockText(), QString("0:00:07"));
    }

    void thePauseHidesTheTableBehindGreenWhateverTheBackground() {
        Window win;
        // A plain blue table, as the options dialog sets it.
        for (auto [field, width, value] :
             {std::tuple{pref::BackgroundDef, pref::BackgroundDefW, "N"},
              std::tuple{pref::BackgroundBmp, pref::BackgroundBmpW, "0"},
              std::tuple{pref::BackgroundFixedCol, pref::BackgroundFixedColW, "16711680"},
              std::tuple{pref::FadeBackground, pref::FadeBackgroundW, "N"}})
            fnSetPrefField(win.st.prefs, field, width, value);
        fnStartNewGame(win.st, true, false, 2, false);
        QColor top, bottom;
        QTimer::singleShot(20, [&] {
            const QImage shown = win.w->gfx().windowPicture();
            top = shown.pixelColor(2, 2);
            bottom = shown.pixelColor(2, win.w->table()->height() - 3);
            QTest::keyClick(win.w->table(), Qt::Key_Space);
        });
        win.w->runCommand(Command::Pause);
        // Green at the top, fading to black at the bottom.
        QCOMPARE(top, QColor(0, 128, 0));
        QVERIFY2(bottom.red() == 0 && bottom.blue() == 0 && bottom.green() < 8,
                 qPrintable(bottom.name()));
        // The end of the pause gives the table its own background back.
        QCOMPARE(win.w->gfx().windowPicture().pixelColor(2, win.w->table()->height() - 3),
                 QColor(0, 0, 255));
    }

    void aShortcutDuringThePauseOnlyEndsThePause() {
        Window win;
        fnStartNewGame(win.st, true, false, 2, false);
        const bool autoplay = win.w->autoplayOn();
        QVERIFY(!autoplay);
        // F7 would switch automatic play: the pause's filter eats it and ends the pause.
        QTimer::singleShot(20, [&] { QTest::keyClick(win.w->table(), Qt::Key_F7); });
        win.w->runCommand(Command::Pause);
        QVERIFY(!win.w->paused());
        QCOMPARE(win.w->autoplayOn(), autoplay);
        // Afterwards the shortcut works again.
        QTest::keyClick(win.w->table(), Qt::Key_F7);
        QCOMPARE(win.w->autoplayOn(), !autoplay);
    }

    void aMouseButtonEndsThePause() {
        Window win;
        fnStartNewGame(win.st, true, false, 2, false);
        QTimer::singleShot(
            20, [&] { QTest::mouseClick(win.w->table(), Qt::RightButton, {}, QPoint(50, 200)); });
        win.w->runCommand(Command::Pause);
        QVERIFY(!win.w->paused());
        QVERIFY(win.st.ClockRunning);
    }

    void closingDuringThePauseWaitsForItsLoop() {
        Window win;
        fnStartNewGame(win.st, true, false, 2, false);
        bool openInsideLoop = false;
        QTimer::singleShot(20, [&] {
            win.w->close();
            // Nothing is released while the pause's loop still runs below this call.
            openInsideLoop = !win.st.CardTable.empty();
        });
        win.w->runCommand(Command::Pause);
        QVERIFY(openInsideLoop);
        QVERIFY(!win.w->paused());
        QTRY_VERIFY(!win.w->isVisible());
        QVERIFY(win.st.CardTable.empty());
    }

    void closingDuringACommandsWaitWaitsForTheCommand() {
        Window win;
        // With automatic play on, a new deal waits a moment before the first cards go up.
        win.w->runCommand(Command::Autoplay);
        QVERIFY(win.w->autoplayOn());
        win.ui.answer = Answer::Ok; // give up the running game
        bool openDuringWait = false;
        QTimer::singleShot(50, [&] {
            win.w->close();
            openDuringWait = !win.st.CardTable.empty() && win.w->isVisible();
        });
        win.w->runCommand(Command::NewGame);
        QVERIFY(openDuringWait);
        QTRY_VERIFY(!win.w->isVisible());
        QVERIFY(win.st.CardTable.empty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_guitest.moc"
