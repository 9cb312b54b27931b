// Playing with the mouse on a dealt game: mouse events go through the application (and so past
// the input filter) to the table, and the piles tell what happened.
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QtTest>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "drawing/card_flight.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/game_life.h"
#include "engine/game_records.h"
#include "engine/piles.h"
#include "layout/card_positions.h"
#include "layout/hit_test.h"
#include "main_window/input_filter.h"
#include "main_window/main_menu.h"
#include "main_window/main_window.h"
#include "main_window/mouse_controller.h"
#include "main_window/program_start.h"
#include "main_window/table_surface.h"
#include "main_window/victory_animation.h"
#include "support/freecell_solver.h"
#include "support/program_folder.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

// deal() writes these numbers as text into the Game preference, so they must agree with the
// program's own numbering of its games.
constexpr int kFreeCell = 1, kKlondike = 2, kMonteCarlo = 91, kGolf = 110, kPokerSquare = 130,
              kSevenUp = 119, kFlowerGarden = 132, kAcesUp = 113;

// The fixture the mouse tests share: the started program, its state, and helpers that send mouse
// events and read the piles. The order of the members matters: they are destroyed from the last to
// the first, so the window goes while the state and the ui it works with still exist.
struct Table {
    ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    std::unique_ptr<TfrmMain> w;

    // One window serves every test: starting it takes long, a deal is quick.
    Table() {
        fnGlobalsCreate(st, folder.path());
        // Set before fnStartProgram, so that the start already finds the recording ui in the
        // state.
        st.ui = &ui;
        w = fnStartProgram(st);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
        // Big cards, whatever the window found.
        if (st.CardWidth == 0) st.CardWidth = 71, st.CardHeight = 96;
    }
    // A fresh deal of the game with a known number. Automatic play stays off unless asked for:
    // the tests check what the mouse alone does (and the deal then needs no pause before it).
    // Flights take no pauses and a win no celebration.
    Table& deal(int game, bool autoplay = false) {
        // The table outlives the tests, while a Results object is local to one of them. Clearing
        // the pointer first keeps the new deal from reporting to an object that is gone.
        st.records = nullptr;
        ui.answer = Answer::Yes;
        // A flag left over from the test before would eat the first press on the new deal.
        w->flags.SwallowNextClick = false;
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(game));
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "1234567");
        fnSetPrefField(st.prefs, pref::SpeedMoveCard, pref::SpeedMoveCardW, "0");
        fnSetPrefField(st.prefs, pref::WinningAnimation, pref::WinningAnimationW, "N");
        st.GameDef[gd::CardCount] = 0;
        // The command is a toggle, so it runs when the current setting differs from the wanted
        // one. Running it unconditionally would flip the setting at each deal.
        if (w->autoplayOn() != autoplay) w->runCommand(Command::Autoplay);
        fnStartNewGame(st, true, false, 1, false);
        return *this;
    }
    TableSurface* surface() const { return w->table(); }
    // Gives null if the surface's mouse handler is of another type; the first drag test checks for
    // that before it uses the pointer.
    MouseController* mouse() const { return dynamic_cast<MouseController*>(surface()->mouse()); }

    // Sends one event with its local and global position. sendEvent returns after the event has
    // been handled, so a test can look at the piles on its next line without waiting.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
              Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QMouseEvent e(type, at, surface()->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(surface(), &e);
    }
    // For a press, the held buttons already include the one that went down; release() passes
    // NoButton because by then it is up again. Qt's own events follow the same rule.
    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        send(QEvent::MouseButtonPress, b, b, at);
    }
    void release(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        send(QEvent::MouseButtonRelease, b, Qt::NoButton, at);
    }
    // Goes from press to release through four moves at even distances. From (100, 50) to (300,
    // 250) they fall on (150, 100), (200, 150), (250, 200) and (300, 250), so the last move is
    // already at the point of release.
    void drag(QPoint from, QPoint to) {
        press(from);
        for (int k = 1; k <= 4; ++k)
            send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from + (to - from) * k / 4);
        release(to);
    }
    // A point inside the card where it shows (the top strip of a covered card).
    QPoint on(int card) const {
        // The place is looked up at the time of the call. After a card has moved or a pile has
        // been rearranged, a point taken earlier may lie on something else.
        const CardPlace p = fnFindCardRect(st, card);
        return QPoint(p.rect.left + 20, p.rect.top + 8);
    }
    // Measured from the place of entry 0, which also serves for a pile with no cards, such as a
    // free cell. In a column of several cards the point is near the first card, not the top one.
    QPoint onPile(PileId pile) const {
        return QPoint(fnCardLeftInPile(st, pile, 0, false) + 30,
                      fnCardTopInPile(st, pile, 0, false) + 30);
    }
    // Entries count from 0, so the top one is the count less one. With seven cards that is entry
    // 6. The callers read a result of 0 as no card.
    int top(PileId pile) const {
        return fnPileEntry(fnPileCards(st, pile), fnCardsInPile(st, pile) - 1);
    }
    // A snapshot of the piles as text; comparing one from before an action with one from after
    // shows whether a card has moved.
    std::vector<std::string> piles() const {
        std::vector<std::string> all;
        fnPilesToStrings(st, all);
        return all;
    }
    // Asks the program's own drop rule without touching the mouse. The check runs on the shared
    // state, so one moving card is entered for the call and taken out again, or later code would
    // find a move under way.
    bool legal(int card, PileId pile) {
        st.MovingCards = 1;
        const bool ok = fnCanDropOn(st, card, fnPileIdName(pile));
        st.MovingCards = 0;
        return ok;
    }
};

// Indexes count from 0: tableau(0) is what the tests' comments call pile 1.
PileId tableau(int i) {
    return PileId{PileKind::Tableau, i};
}

// The games that ended, as the records would have them.
struct Results final : GameRecords {
    std::vector<GameResult> games;
    // Keeps the result for the test to inspect and answers with a default outcome, so nothing is
    // written to real records.
    GameRecordOutcome recordGame(SharedState&, const GameResult& result) override {
        games.push_back(result);
        return {};
    }
};

// The game-won window that follows a win, closed as soon as it shows; its class name kept.
struct WonWindowCloser {
    // Stays empty if no dialog came up, so comparing it with the expected class name also proves
    // that the window appeared.
    QString shown;
    QTimer timer;
    WonWindowCloser() {
        // The winning move does not return while the modal window is open. A timer still fires
        // then, because the window runs its own event loop, so the object has to exist before that
        // move is made.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // With no modal window open the cast gives null and the tick does nothing; the timer
            // tries again 20 ms later.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->metaObject()->className();
                dialog->reject();
            }
        });
        timer.start();
    }
};

} // namespace

class MouseTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Table> table_;

    // Builds the program at the first call and deals anew at each one. Preferences that deal()
    // does not set carry over from test to test, so a test that changes one has to put it back.
    Table& table(int game, bool autoplay = false) {
        if (!table_) table_ = std::make_unique<Table>();
        return table_->deal(game, autoplay);
    }

  private slots:
    // Runs after the last test and closes the window while the application object still exists.
    void cleanupTestCase() { table_.reset(); }

    void flightStepsGrowWithTheDistance() {
        struct Case {
            int distance, step, fastStep;
        };
        // The step grows more slowly than the distance: ten times as far, 100 to 1000, takes it
        // from 19 to 60. The sign does not count, as -100 gives the same as 100, and very short
        // flights come out as 0, which callers must expect.
        for (Case c : {Case{100, 19, 5}, Case{500, 48, 14}, Case{1000, 60, 18}, Case{-100, 19, 5},
                       Case{2, 0, 0}, Case{14, 3, 0}, Case{0, 0, 0}}) {
            QCOMPARE(fnFlightStep(c.distance, false), c.step);
            QCOMPARE(fnFlightStep(c.distance, true), c.fastStep);
        }
    }

    void dragsMoveLegallyAndFlyBackOtherwise() {
        Table& t = table(kFreeCell);
        QVERIFY(t.mouse());
        // A top card and a column that takes it, and one that does not.
        int card = 0, from = -1, good = -1, bad = -1;
        for (int i = 0; i < 8 && good < 0; ++i)
            for (int j = 0; j < 8; ++j) {
                if (i == j) continue;
                const int c = t.top(tableau(i));
                // The outer loop stops once a column is found but the inner one runs on, so the
                // test on good keeps the first hit from being overwritten by a later one.
                if (t.legal(c, tableau(j)) && good < 0) card = c, from = i, good = j;
            }
        QVERIFY(good >= 0);
        for (int j = 0; j < 8 && bad < 0; ++j)
            if (j != from && !t.legal(card, tableau(j))) bad = j;
        QVERIFY(bad >= 0);

        const auto before = t.piles();
        // The drop point is the top card of the refusing column, so the card is let go over a real
        // pile and the rule has to turn it down.
        t.drag(t.on(card), t.on(t.top(tableau(bad))));
        QCOMPARE(t.piles(), before);
        QVERIFY(!t.mouse()->dragging());
        QCOMPARE(int(t.st.PlayState[ps::DraggedCard]), 0);

        // Let go over a legal pile without ever moving: back where it came from.
        t.press(t.on(card));
        // The press alone lifts the card; no movement is needed to start a drag.
        QVERIFY(t.mouse()->dragging());
        t.release(t.on(card));
        QCOMPARE(t.piles(), before);

        // The height before the drop. One more card afterwards, with the dragged card on top,
        // shows that it landed once and that nothing else came along.
        const int below = fnCardsInPile(t.st, tableau(good));
        t.drag(t.on(card), t.on(t.top(tableau(good))));
        QCOMPARE(t.top(tableau(good)), card);
        QCOMPARE(fnCardsInPile(t.st, tableau(good)), below + 1);
        QVERIFY(t.top(tableau(from)) != card);
        QVERIFY(!t.mouse()->dragging());
    }

    void aDragToAFreeCell() {
        Table& t = table(kFreeCell);
        const int card = t.top(tableau(3));
        const PileId cell{PileKind::Reserve, 2};
        t.drag(t.on(card), t.onPile(cell));
        QCOMPARE(t.top(cell), card);
    }

    void doubleAndRightClicksMoveOnce() {
        for (bool right : {false, true}) {
            Table& t = table(kFreeCell);
            const int card = t.top(tableau(0));
            const int count = fnCardsInPile(t.st, tableau(0));
            // The card under the top one, at count - 2, is what must lie open once the top card
            // has gone. With seven cards that is entry 5.
            const int next = fnPileEntry(fnPileCards(t.st, tableau(0)), count - 2);
            const QPoint at = t.on(card);
            if (right) {
                t.press(at, Qt::RightButton);
                t.release(at, Qt::RightButton);
            } else {
                // Qt's order: press, release, the double click in place of the second press,
                // release.
                t.press(at);
                t.release(at);
                t.send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
                t.release(at);
            }
            // With the default switches a double click sends a card to a foundation or a free
            // cell only, a right click also to another column.
            const int where = fnWhereIsCard(t.st, card);
            QVERIFY(where != 1);
            // Reads as: unless it was a right click, the card must not be in a column.
            QVERIFY(right || !loc::isTableau(where));
            QCOMPARE(fnCardsInPile(t.st, tableau(0)), count - 1);
            QCOMPARE(t.top(tableau(0)), next);
            QVERIFY(!t.mouse()->dragging());
            // The next press is an ordinary one: it picks up the new top card.
            t.press(t.on(next));
            QVERIFY(t.mouse()->dragging());
            t.release(t.on(next));
        }
    }

    void aDoubleClickThatMovesNothingLiftsNothing() {
        struct Case {
            const char* what;
            int game;
            bool switchesOn;
        };
        // Two ways for a double click to have no effect: the switch is on but no foundation
        // accepts the card, or the switches are off.
        for (Case c : {Case{"no foundation takes the card yet", kKlondike, true},
                       Case{"double clicks send nowhere", kFreeCell, false}}) {
            Table& t = table(c.game);
            const char* on = c.switchesOn ? "Y" : "N";
            // Set after the deal and before the first press, so the switches are in force for the
            // whole click sequence.
            fnSetPrefField(t.st.prefs, pref::DoubleClickToFoundations,
                           pref::DoubleClickToFoundationsW, on);
            fnSetPrefField(t.st.prefs, pref::DoubleClickToTableaus, pref::DoubleClickToTableausW,
                           "N");
            int card = 0;
            for (int i = 0; i < 7 && !card; ++i) {
                const int top = t.top(tableau(i));
                // An ace could go to an empty foundation at once, and a face-down card cannot be
                // lifted, so both are passed over.
                if (fnCardRank(top) != 1 && !fnIsCardFaceDown(t.st, top)) card = top;
            }
            QVERIFY2(card, c.what);
            const auto before = t.piles();
            // The same point serves for the whole sequence, because the card must lie in the same
            // place after each release.
            const QPoint at = t.on(card);
            t.press(at);
            QVERIFY2(t.mouse()->dragging(), c.what);
            t.release(at);
            QVERIFY2(!t.mouse()->dragging(), c.what);
            // The card was lifted and fell back once; the double click does not lift it again.
            t.send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
            QVERIFY2(!t.mouse()->dragging(), c.what);
            QCOMPARE(int(t.st.PlayState[ps::DraggedCard]), 0);
            t.release(at);
            QVERIFY2(t.piles() == before, c.what);
            // The next press is an ordinary one again.
            t.press(at);
            QVERIFY2(t.mouse()->dragging(), c.what);
            t.release(at);
            // deal() leaves this switch alone, so it is put back here for the tests that follow.
            fnSetPrefField(t.st.prefs, pref::DoubleClickToFoundations,
                           pref::DoubleClickToFoundationsW, "Y");
        }
    }

    void aFaceDownTopTurnsUpWithoutADrag() {
        Table& t = table(kKlondike);
        const int card = t.top(tableau(2));
        // A dealt column has its top card face up. The flag is set to "0" by hand to get a
        // face-down top, and the redraw brings the picture into line with it.
        fnSetCardFaceFlag(t.st.CardTable, card, "0");
        t.w->fnRedrawTable();
        QVERIFY(fnIsCardFaceDown(t.st, card));
        // Whether a card is face up is kept in CardTable, apart from the pile text, so turning it
        // over must leave these strings unchanged.
        const auto before = t.st.TableauPiles;
        t.press(t.on(card));
        QVERIFY(!t.mouse()->dragging());
        t.release(t.on(card));
        QVERIFY(!fnIsCardFaceDown(t.st, card));
        QCOMPARE(t.st.TableauPiles, before);
    }

    void aStockClickDeals() {
        Table& t = table(kKlondike);
        // Here the waste is stock pile 1. The Golf and Monte Carlo tests use index 2 for theirs,
        // so the index must be chosen to suit the game.
        const PileId stock{PileKind::Stock, 0}, waste{PileKind::Stock, 1};
        const int stockCards = fnCardsInPile(t.st, stock);
        QVERIFY(stockCards > 0);
        QCOMPARE(fnCardsInPile(t.st, waste), 0);
        t.press(t.onPile(stock));
        t.release(t.onPile(stock));
        QCOMPARE(fnCardsInPile(t.st, stock), stockCards - 1);
        QCOMPARE(fnCardsInPile(t.st, waste), 1);
    }

    void aWholeFreeCellDealIsWonWithTheMouse() {
        // Every card goes where the drags put it, automatic play never runs ahead of the plan.
        Table& t = table(kFreeCell);
        Results results;
        t.st.records = &results;
        // Has to be running before the first drag: the last one opens the game-won window from
        // inside its release and would otherwise wait there for a user.
        WonWindowCloser closer;
        std::array<std::vector<int>, 8> columns;
        // Copies the columns from entry 0 up to the top card, the order in which the solver is
        // given them; the free cells start empty.
        for (int c = 0; c < 8; ++c)
            for (int k = 0; k < fnCardsInPile(t.st, tableau(c)); ++k)
                columns[size_t(c)].push_back(fnPileEntry(fnPileCards(t.st, tableau(c)), k));
        const std::vector<test::FreeCellMove> plan = test::FreeCellSolver(columns, {}).solve();
        QVERIFY(!plan.empty());

        // Plays the plan one drag at a time. Checking the target's top card after each drag stops
        // the test at the first step where table and plan part, not many moves later.
        for (const test::FreeCellMove& m : plan) {
            const PileId target{m.target == test::FreeCellMove::Column ? PileKind::Tableau
                                : m.target == test::FreeCellMove::Cell ? PileKind::Reserve
                                                                       : PileKind::Foundation,
                                m.index};
            t.drag(t.on(m.card), t.onPile(target));
            // The winning move ends the game inside the drag, so the loop leaves before it looks
            // at the target pile.
            if (!t.st.GameRunning) break;
            QCOMPARE(t.top(target), m.card);
        }
        QVERIFY(!t.st.GameRunning);
        t.st.records = nullptr;
        // A failed comparison returns from the test, so games[0] exists on the next line. The
        // count of one also shows that the win was not reported twice.
        QCOMPARE(int(results.games.size()), 1);
        QVERIFY(results.games[0].won);
        QCOMPARE(closer.shown, QString("kst::TfrmGameWon"));
    }

    // Aces Up is won by a lone ace on each pile and no stock, whichever move makes it: a drag of
    // the last ace into a gap, or the stock's last deal bringing the aces.
    void aDragOrADealThatCompletesTheWinEndsTheGameWon() {
        // The cards are numbered 1 to 52 with thirteen to a suit, so the aces lie 13 apart.
        const int aces[] = {1, 14, 27, 40};
        for (bool byStock : {false, true}) {
            Table& t = table(kAcesUp);
            Results results;
            t.st.records = &results;
            WonWindowCloser closer;
            for (auto* list : {&t.st.StockPiles, &t.st.TableauPiles, &t.st.FoundationPiles})
                for (std::string& pile : *list)
                    pile.clear();
            // The other 48 cards go to the foundation, so the pack stays complete and just the
            // aces are left to play.
            for (int card = 1; card <= 52; ++card) {
                fnSetCardFaceFlag(t.st.CardTable, card, "1");
                if (fnCardRank(card) != 1) t.st.FoundationPiles[0] += fnCardText(card);
            }
            // For the stock case the four aces go into the stock. For the drag case min(i, 2)
            // gives piles 0, 1, 2 and 2: two lone aces, two aces together in the third pile and a
            // gap at the fourth.
            for (int i = 0; i < 4; ++i)
                (byStock ? t.st.StockPiles[kStockIndex]
                         : t.st.TableauPiles[size_t(std::min(i, 2))]) += fnCardText(aces[i]);
            t.w->fnRedrawTable();
            if (byStock) {
                t.press(t.onPile(PileId{PileKind::Stock, 0}));
                t.release(t.onPile(PileId{PileKind::Stock, 0}));
            } else {
                // Card 40 was added last and so lies on top of card 27. Moving it to the empty
                // pile leaves one ace on each.
                t.drag(t.on(aces[3]), t.onPile(tableau(3)));
            }
            QVERIFY2(!t.st.GameRunning, byStock ? "by the stock" : "by a drag");
            // Done in each pass, because results goes out of scope at the end of it.
            t.st.records = nullptr;
            QCOMPARE(int(results.games.size()), 1);
            QVERIFY(results.games[0].won);
            QCOMPARE(closer.shown, QString("kst::TfrmGameWon"));
        }
    }

    void pairingPressesSelectAndRemoveAPair() {
        Table& t = table(kMonteCarlo);
        // Piles 1 and 2 made a pair of one rank: pile 2 swaps its card for a card of pile 1's
        // rank from further down the table.
        const int first = t.top(tableau(0));
        int partner = 0, from = -1;
        // Starts at index 2, since piles 0 and 1 are the two places the pair is to fill, and stops
        // at the first card of the right rank.
        for (int i = 2; i < 25 && !partner; ++i)
            if (fnCardRank(t.top(tableau(i))) == fnCardRank(first))
                partner = t.top(tableau(i)), from = i;
        QVERIFY(partner);
        // Swapping the whole strings keeps the set of cards complete. If the partner lies in pile
        // 7, the old card of pile 2 ends up there.
        std::swap(t.st.TableauPiles[1], t.st.TableauPiles[size_t(from)]);
        t.w->fnRedrawTable();
        const int waste = fnCardsInPile(t.st, PileId{PileKind::Stock, 2});

        t.press(t.on(first));
        t.release(t.on(first));
        // The first press does not take the card off the table for good: its text waits in
        // foundation pile 0 until a partner is chosen, and the pile is empty again after the pair
        // has gone.
        QCOMPARE(t.st.FoundationPiles[0], fnCardText(first));
        QVERIFY(!t.mouse()->dragging());
        t.press(t.on(partner));
        t.release(t.on(partner));
        QCOMPARE(t.st.FoundationPiles[0], std::string());
        QCOMPARE(fnCardsInPile(t.st, PileId{PileKind::Stock, 2}), waste + 2);
        QCOMPARE(fnCardsInPile(t.st, tableau(0)), 0);
        QCOMPARE(fnCardsInPile(t.st, tableau(1)), 0);
    }

    void aGolfPressPlaysTheCardOntoTheWaste() {
        Table& t = table(kGolf);
        const PileId waste{PileKind::Stock, 2};
        const int w = t.top(waste);
        QVERIFY(w > 0);
        // Pile 1's top card becomes a neighbour of the waste card: swapped in from another pile.
        std::string& first = t.st.TableauPiles[0];
        // One rank above the waste card, or a queen if that is a king, so the test does not depend
        // on whether ranks run on from king to ace. A 5 asks for a 6, a 13 for a 12.
        const int wanted = fnCardRank(w) == 13 ? 12 : fnCardRank(w) + 1;
        for (int i = 1; i < 7; ++i) {
            std::string& other = t.st.TableauPiles[size_t(i)];
            // A card takes three characters in a pile string, and the top card is the last three.
            // Swapping such a group with the end of pile 1 changes its top at once, so the second
            // condition stops further swaps after the first.
            for (size_t p = 0; p + 3 <= other.size(); p += 3)
                if (fnCardRank(fnCardAt(other, p)) == wanted &&
                    fnCardRank(t.top(tableau(0))) != wanted)
                    std::swap_ranges(other.begin() + long(p), other.begin() + long(p) + 3,
                                     first.end() - 3);
        }
        const int card = t.top(tableau(0));
        QCOMPARE(fnCardRank(card), wanted);
        t.w->fnRedrawTable();
        const int below = fnCardsInPile(t.st, tableau(0));

        t.press(t.on(card));
        QVERIFY(!t.mouse()->dragging());
        t.release(t.on(card));
        QCOMPARE(t.top(waste), card);
        QCOMPARE(fnCardsInPile(t.st, tableau(0)), below - 1);
        // A card that is no neighbour of the new waste card is refused with a beep.
        const int beeps = t.ui.beeps;
        for (int i = 0; i < 7; ++i) {
            const int c = t.top(tableau(i));
            // Ranks that differ by 1 are neighbours, and a difference of 12 is king against ace.
            // Both are passed over, leaving a card that must surely be refused.
            const int gap = std::abs(fnCardRank(c) - fnCardRank(card));
            if (c == 0 || gap == 1 || gap == 12) continue;
            const auto before = t.piles();
            t.press(t.on(c));
            t.release(t.on(c));
            QCOMPARE(t.piles(), before);
            QCOMPARE(t.ui.beeps, beeps + 1);
            // One refusal is enough, and the beep count above allows for exactly one.
            break;
        }
    }

    void theDealAnimationEndsAsAPlainDraw() {
        for (int game : {kKlondike, kFreeCell}) {
            Table& t = table(game);
            // The preference is set after the deal, so a second deal is started here with it in
            // force.
            fnSetPrefField(t.st.prefs, pref::DealAnimation, pref::DealAnimationW, "Y");
            fnStartNewGame(t.st, true, true, 1, false);
            // A deep copy is needed, as the redraw below paints into the same buffer and the
            // comparison would otherwise be of the buffer with itself.
            const QImage dealt = t.w->gfx().TableBuffer.copy();
            const QImage shown = t.w->gfx().windowPicture();
            t.w->fnRedrawTable();
            QCOMPARE(dealt, t.w->gfx().TableBuffer);
            QCOMPARE(shown, t.w->gfx().windowPicture());
        }
    }

    void leavingThePressedEmptyStockDropsTheRedeal() {
        Table& t = table(kKlondike);
        const PileId stock{PileKind::Stock, 0}, waste{PileKind::Stock, 1};
        // Clicks until the stock is empty, since the redeal can be asked for only then.
        while (fnCardsInPile(t.st, stock) > 0) {
            t.press(t.onPile(stock));
            t.release(t.onPile(stock));
        }
        const int turned = fnCardsInPile(t.st, waste);
        t.press(t.onPile(stock));
        // The press on the empty stock just raises the hint. The redeal waits for the release,
        // which gives the user time to move away and call it off.
        QCOMPARE(int(t.st.PlayState[ps::StockHintShown]), 1);
        t.send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, t.onPile(stock) + QPoint(0, 200));
        QCOMPARE(int(t.st.PlayState[ps::StockHintShown]), 0);
        t.release(t.onPile(stock) + QPoint(0, 200));
        QCOMPARE(fnCardsInPile(t.st, waste), turned);
        // Released where it was pressed, the redeal happens.
        t.press(t.onPile(stock));
        t.release(t.onPile(stock));
        // Allows for a redeal that turns a card at once: with 24 cards turned, 23 or 24 in the
        // stock are both accepted. The sum below shows that no card was lost.
        QVERIFY(fnCardsInPile(t.st, stock) >= turned - 1);
        QCOMPARE(fnCardsInPile(t.st, stock) + fnCardsInPile(t.st, waste), turned);
    }

    void aPokerSquareCardIsDraggedFromTheWasteIntoTheGrid() {
        Table& t = table(kPokerSquare);
        const PileId waste{PileKind::Stock, 1};
        const int card = t.top(waste);
        QVERIFY(card > 0);
        QCOMPARE(fnCardsInPile(t.st, tableau(12)), 0);
        t.drag(t.onPile(waste), t.onPile(tableau(12)));
        QCOMPARE(t.top(tableau(12)), card);
        // A filled place takes no second card (an empty neighbour the card overlaps may).
        t.drag(t.onPile(waste), t.onPile(tableau(12)));
        QCOMPARE(fnCardsInPile(t.st, tableau(12)), 1);
        QCOMPARE(t.top(tableau(12)), card);
    }

    void ctrlAndTheRightButtonShowACoveredCardWhileHeld() {
        Table& t = table(kFreeCell);
        // Entry 1 is the second card of the column and lies under others, so the point is put in
        // the narrow strip that shows.
        const PileRect covered = fnCardRectInPile(t.st, tableau(0), 1);
        const QPoint at(covered.left + 20, covered.top + 8);
        const auto before = t.piles();
        // Taken before the press, so the last comparison can show that the release restored the
        // picture exactly. The local name hides the method table() from here on.
        const QImage table = t.w->gfx().windowPicture();
        t.send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at, Qt::ControlModifier);
        QVERIFY(!t.mouse()->dragging());
        QVERIFY(!t.w->flags.PeekPos.isNull());
        QVERIFY(t.w->gfx().windowPicture() != table);
        t.send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at, Qt::ControlModifier);
        QVERIFY(t.w->flags.PeekPos.isNull());
        QCOMPARE(t.w->gfx().windowPicture(), table);
        QCOMPARE(t.piles(), before);
        // Over the empty table there is nothing to show: a beep.
        const int beeps = t.ui.beeps;
        t.send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(5, 700),
               Qt::ControlModifier);
        t.send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(5, 700),
               Qt::ControlModifier);
        QCOMPARE(t.ui.beeps, beeps + 1);
    }

    void aGridGameDealsOnStockPressesAndTakesASevenAway() {
        Table& t = table(kSevenUp);
        const PileId stock{PileKind::Stock, 0};
        // The whole grid is one string in tableau pile 0, not a pile for each place, so it is
        // searched in steps of three characters. It returns 0 if no seven is there.
        auto sevenInGrid = [&] {
            const std::string_view grid = fnPileCards(t.st, tableau(0));
            for (size_t p = 0; p + 3 <= grid.size(); p += 3)
                if (fnCardRank(fnCardAt(grid, p)) == 7) return fnCardAt(grid, p);
            return 0;
        };
        int seven = sevenInGrid();
        // Ends with a seven in the grid or with the stock used up; in the second case the check
        // after the loop fails the test.
        while (!seven && fnCardsInPile(t.st, stock) > 0) {
            const int left = fnCardsInPile(t.st, stock);
            t.press(t.onPile(stock));
            t.release(t.onPile(stock));
            QCOMPARE(fnCardsInPile(t.st, stock), left - 1);
            seven = sevenInGrid();
        }
        QVERIFY(seven);
        const CardPlace place = fnFindCardRect(t.st, seven);
        QVERIFY(place.found);
        const QPoint at(place.rect.left + 30, place.rect.top + 30);
        t.press(at);
        t.release(at);
        // A single press is enough to take the seven: it must be gone from the grid string and lie
        // on top of stock pile 2.
        QVERIFY(!fnCardInString(fnCardText(seven), fnPileCards(t.st, tableau(0))));
        QCOMPARE(t.top(PileId{PileKind::Stock, 2}), seven);
    }

    void aCoveredCardOfTheFlowerGardenFanIsDraggedAlone() {
        Table& t = table(kFlowerGarden);
        const PileId fan{PileKind::Reserve, 0};
        const int count = fnCardsInPile(t.st, fan);
        const int covered = fnPileEntry(fnPileCards(t.st, fan), 3);
        const PileRect r = fnCardRectInPile(t.st, fan, 3);
        // The fan's cards overlap sideways, so a covered one shows at its left edge. The point is
        // therefore 5 in from the left, where on() with its 20 could hit the next card.
        const QPoint at(r.left + 5, r.top + 30);
        t.press(at);
        QVERIFY(t.mouse()->dragging());
        t.send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at + QPoint(0, 300));
        // Let go over nothing: it flies back to its place in the fan.
        t.release(at + QPoint(0, 300));
        QCOMPARE(fnCardsInPile(t.st, fan), count);
        // The same index is checked, not just the count, because a card put back on top of the fan
        // would leave the count right and the order wrong.
        QCOMPARE(fnPileEntry(fnPileCards(t.st, fan), 3), covered);
    }

    void aRightButtonPressEndsTheWinningAnimation() {
        Table& t = table(kFreeCell);
        const auto before = t.piles();
        bool wasRunning = false;
        // Set after the deal, because deal() turns the animation off.
        fnSetPrefField(t.st.prefs, pref::WinningAnimation, pref::WinningAnimationW, "Y");
        // celebrateWin does not return until the animation is over, so the press has to come from
        // a timer that fires while it runs. That is also why the lambda can use the local
        // variables by reference.
        QTimer::singleShot(300, [&] {
            wasRunning = t.st.VictoryAnimationRunning;
            t.press(t.on(t.top(tableau(0))), Qt::RightButton);
        });
        // As the game-over step runs it: the flag set, then the celebration.
        t.st.VictoryAnimationRunning = true;
        t.w->celebrateWin(2, false);
        QVERIFY(wasRunning);
        QVERIFY(!t.st.VictoryAnimationRunning);
        // The filter must be back in its passing mode, or later clicks would not reach the table.
        QCOMPARE(t.w->inputFilter().mode(), InputFilterMode::Pass);
        // The press only ended the animation: no card was sent anywhere.
        QCOMPARE(t.piles(), before);
    }
};

// Supplies main() with the QApplication the window needs. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MouseTest)
#include "mouse_guitest.moc"
