// Cards in flight as the screen shows them. A probe on the table surface notes, at every paint,
// where the flying picture stands; so each flight of a deal, of automatic play, of a stock turn
// and a redeal, of a completed run, a pair, a grid's pair and stock deal, a special redeal and a
// golf press is seen painted along its way, step by step at the length the flight's distance
// gives, before it lands, from and to the places a case knows. A click given during a flight
// waits for it, and the sounds that go with a run of flights last across them.
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "drawing/card_flight.h"
#include "engine/cards.h"
#include "engine/game_life.h"
#include "engine/game_moves.h"
#include "engine/move_executor.h"
#include "engine/pairing_press.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "layout/card_positions.h"
#include "layout/hit_test.h"
#include "main_window/main_menu.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "main_window/table_surface.h"
#include "platform/sound_output.h"
#include "support/program_folder.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

constexpr int kFreeCell = 1, kKlondike = 2, kSpider = 30, kLaBelleLucie = 60, kPyramid = 90,
              kGolf = 110, kDecade = 118;
constexpr int kAceOfHearts = 1, kAceOfClubs = 27, kAceOfSpades = 40;

// What the screen showed: one entry a paint, the flying picture's place or null.
struct Frames {
    std::vector<QRect> paints;
    // The flights seen: the places of each, in order, split where a paint showed no flight.
    std::vector<std::vector<QPoint>> flights() const {
        std::vector<std::vector<QPoint>> all;
        bool open = false;
        for (const QRect& r : paints) {
            if (r.isNull()) {
                open = false;
                continue;
            }
            if (!open) all.emplace_back();
            open = true;
            if (all.back().empty() || all.back().back() != r.topLeft())
                all.back().push_back(r.topLeft());
        }
        return all;
    }
};

// Notes each sound asked for, with the number of paints the screen had made by then.
struct TimedSounds final : SoundOutput {
    const Frames* frames = nullptr;
    std::vector<std::pair<std::string, size_t>> events;
    void play(const std::string& path, SoundMode mode) override {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        events.emplace_back((mode == SoundMode::Loop ? "loop " : "") + name, frames->paints.size());
    }
    void stop() override { events.emplace_back("stop", frames->paints.size()); }
};

struct Table {
    ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    std::unique_ptr<TfrmMain> w;
    Frames frames;
    TimedSounds sounds;
    // Where the flights must start and land, in order, as far as a case knows them.
    std::vector<QPoint> starts, ends;

    Table() {
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        w = fnStartProgram(st);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
        sounds.frames = &frames;
        before_ = st.sound;
        st.sound = &sounds;
        w->table()->paintProbe = [this](const QRect& flight) { frames.paints.push_back(flight); };
    }
    ~Table() { st.sound = before_; }
    SoundOutput* before_ = nullptr;

    // A deal of the game, not animated, automatic play off, flights at the default speed.
    void deal(int game, const std::string& number = "1234567") {
        st.records = nullptr;
        ui.answer = Answer::Yes;
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(game));
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, number);
        fnSetPrefField(st.prefs, pref::SpeedMoveCard, pref::SpeedMoveCardW, "10");
        fnSetPrefField(st.prefs, pref::WinningAnimation, pref::WinningAnimationW, "N");
        fnSetPrefField(st.prefs, pref::DealAnimation, pref::DealAnimationW, "N");
        if (w->autoplayOn()) w->runCommand(Command::Autoplay);
        fnGameOver(st);
        fnPrepareTableForGame(st);
        fnStartNewGame(st, true, false, 1, false);
        QCoreApplication::processEvents();
        starts.clear();
        ends.clear();
    }
    // Lays the card face up on top of the tableau pile and shows the table so.
    void putOnTableau(int card, int pile) {
        fnRemoveCard(st, card);
        fnAppendCardToList(st, st.TableauPiles, pile, card, "1");
    }
    void show() {
        w->fnRedrawTable();
        QCoreApplication::processEvents();
        frames.paints.clear();
        sounds.events.clear();
    }

    QPoint centre(PileId pile) const {
        return QPoint(fnPileX(st, pile) + st.CardWidth / 2, fnPileY(st, pile) + st.CardHeight / 2);
    }
    QPoint placeOf(PileId pile) const { return QPoint(fnPileX(st, pile), fnPileY(st, pile)); }
    QPoint placeOf(int card) const {
        const CardPlace place = fnFindCardRect(st, card);
        return QPoint(place.rect.left, place.rect.top);
    }
    // The cards of the grid in its order, gaps left out.
    std::vector<int> gridCards() const {
        std::vector<int> cards;
        const std::string& grid = st.TableauPiles[0];
        for (size_t p = 0; p + 3 <= grid.size(); p += 3)
            if (fnCardAt(grid, p) > 0) cards.push_back(fnCardAt(grid, p));
        return cards;
    }
    std::optional<QPoint> pointOn(int card) const {
        const CardPlace place = fnFindCardRect(st, card);
        if (!place.found) return std::nullopt;
        return QPoint(place.rect.left + 4, place.rect.top + 4);
    }
    void send(QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent e(type, at, w->table()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w->table(), &e);
    }
    void click(QPoint at) {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    }
};

std::unique_ptr<Table> shared;

// One window serves every test: starting it takes long, a deal is quick.
Table& table() {
    if (!shared) shared = std::make_unique<Table>();
    return *shared;
}

// One flight, painted step by step along the straight way from its first place to its last:
// every step but the last as long as the flight's distance gives, none longer, and the other
// axis in proportion.
void checkFlight(std::vector<QPoint> f, bool fast, int lift, const char* what) {
    // A card carried on its shadow drops onto its place from up and left at the end.
    if (lift > 0) {
        QVERIFY2(f.size() >= 2 && f.back() - f[f.size() - 2] == QPoint(lift, lift), what);
        f.pop_back();
    }
    QVERIFY2(f.size() >= 3, what);
    const QPoint from = f.front(), to = f.back();
    const bool alongX = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
    const auto major = [&](QPoint p) { return alongX ? p.x() : p.y(); };
    const auto minor = [&](QPoint p) { return alongX ? p.y() : p.x(); };
    const int whole = major(to) - major(from);
    const int step = fnFlightStep(whole, fast);
    for (size_t i = 1; i < f.size(); ++i) {
        const int moved = std::abs(major(f[i]) - major(f[i - 1]));
        const bool last = i + 1 == f.size();
        if (last ? (moved > step || moved == 0) : moved != step) {
            QStringList way;
            for (const QPoint& p : f)
                way << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
            QFAIL(qPrintable(QStringLiteral("%1: step %2 of %3 moved %4, not %5: %6")
                                 .arg(what)
                                 .arg(i)
                                 .arg(f.size() - 1)
                                 .arg(moved)
                                 .arg(step)
                                 .arg(way.join(' '))));
        }
        // The other axis follows in proportion, to within the whole percent its share is
        // rounded to and the pixel it is cut to.
        const double share = double(major(f[i]) - major(from)) / whole;
        const double expected = minor(from) + (minor(to) - minor(from)) * share;
        const double slack = 1.0 + std::abs(minor(to) - minor(from)) * 0.005;
        if (std::abs(minor(f[i]) - expected) > slack + 1e-9)
            QFAIL(qPrintable(QString("%1: step %2 at %3,%4 strays from the way %5,%6 to %7,%8")
                                 .arg(what)
                                 .arg(i)
                                 .arg(f[i].x())
                                 .arg(f[i].y())
                                 .arg(from.x())
                                 .arg(from.y())
                                 .arg(to.x())
                                 .arg(to.y())));
    }
}

} // namespace

class FlightTest : public QObject {
    Q_OBJECT
  private slots:
    void flightsArePaintedStepByStep_data();
    void flightsArePaintedStepByStep();
    void aClickDuringFlightsWaitsForThem();
    void theRedealSoundLastsAcrossItsFlights();
    void withAnimationsOffNothingFlies();
    void aGolfPressLiftsTheCardWithItsSoundAndDropsIt();
    void cleanupTestCase() { shared.reset(); }
};

void FlightTest::flightsArePaintedStepByStep_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("lifted");
    QTest::addColumn<std::function<void(Table&)>>("setUp");
    QTest::addColumn<std::function<void(Table&)>>("act");
    using Do = std::function<void(Table&)>;
    const Do nothing = [](Table&) {};

    QTest::newRow("deal") << kFreeCell << 52 << true << false << nothing << Do([](Table& t) {
        fnSetPrefField(t.st.prefs, pref::DealAnimation, pref::DealAnimationW, "Y");
        fnStartNewGame(t.st, true, true, 1, false);
    });
    QTest::newRow("automatic play") << kKlondike << 2 << false << false << Do([](Table& t) {
        t.putOnTableau(kAceOfHearts, 6);
        t.putOnTableau(kAceOfSpades, 4);
    }) << Do([](Table& t) { t.w->runCommand(Command::Autoplay); });
    QTest::newRow("stock turn") << kKlondike << 1 << false << false << nothing << Do([](Table& t) {
        t.click(t.centre(PileId{PileKind::Stock, 0}));
    });
    QTest::newRow("redeal") << kKlondike << 24 << false << false << Do([](Table& t) {
        std::string& stock = t.st.StockPiles[0];
        while (!stock.empty()) {
            const int card = fnPileTopCard(stock);
            stock.resize(stock.size() - 3);
            fnAppendCardToList(t.st, t.st.StockPiles, 1, card, "1");
        }
    }) << Do([](Table& t) {
        t.click(t.centre(PileId{PileKind::Stock, 0}));
    });
    QTest::newRow("completed run") << kSpider << 14 << false << false << Do([](Table& t) {
        // King to two of spades on the first pile, the ace on the second.
        for (int card = 52; card > kAceOfSpades; --card)
            t.putOnTableau(card, 0);
        t.putOnTableau(kAceOfSpades, 1);
    }) << Do([](Table& t) {
        std::string reason;
        QVERIFY2(fnMoveCardTo(t.st, kAceOfSpades, "Fila1", reason), reason.c_str());
    });
    QTest::newRow("pair removal") << kPyramid << 2 << false << false << nothing << Do([](Table& t) {
        // Two free cards of the pyramid's bottom row whose ranks make 13.
        const std::string row = t.st.TableauPiles[6];
        for (size_t a = 0; a + 3 <= row.size(); a += 3)
            for (size_t b = a + 3; b + 3 <= row.size(); b += 3) {
                const int x = fnCardAt(row, a), y = fnCardAt(row, b);
                if (fnCardRank(x) + fnCardRank(y) != 13) continue;
                fnTogglePairSelection(t.st, x);
                fnTogglePairSelection(t.st, y);
                return;
            }
        QFAIL("no pair in the bottom row of this deal");
    });
    QTest::newRow("grid pair removal") << kDecade << 2 << false << false << Do([](Table& t) {
        for (int press = 0; press < 7; ++press)
            QVERIFY(fnPairingStockPress(t.st));
        // The second and the fourth card of the grid, one gap apart.
        const std::vector<int> grid = t.gridCards();
        QVERIFY(grid.size() >= 5);
        t.st.FoundationPiles[0] = fnCardText(grid[1]) + fnCardText(grid[3]);
        t.starts = {t.placeOf(grid[1]), t.placeOf(grid[3])};
        const QPoint secondWaste = t.placeOf(PileId{PileKind::Stock, 2});
        t.ends = {secondWaste, secondWaste};
    }) << Do([](Table& t) {
        const std::vector<int> grid = t.gridCards();
        fnExecuteMove(t.st, 0, "Selezionate_Dest");
        // Once both are down the gaps close: the card after the first stands in its slot.
        QCOMPARE(t.placeOf(grid[2]), t.starts[0]);
    });
    QTest::newRow("grid stock deal") << kDecade << 1 << false << false << Do([](Table& t) {
        for (int press = 0; press < 8; ++press)
            QVERIFY(fnPairingStockPress(t.st));
    }) << Do([](Table& t) {
        const PileId stock{PileKind::Stock, 0};
        const int card = fnPileTopCard(t.st.StockPiles[0]);
        t.starts = {t.placeOf(stock)};
        t.click(t.centre(stock));
        QCOMPARE(t.gridCards().back(), card);
        t.ends = {t.placeOf(card)};
    });
    QTest::newRow("special redeal")
        << kLaBelleLucie << 40 << false << false << nothing << Do([](Table& t) {
               t.st.PlayState[ps::StockHintShown] = 1;
               fnExecuteMove(t.st, 0, "Mazzo_Vis");
           });
    QTest::newRow("golf press") << kGolf << 1 << false << true << nothing << Do([](Table& t) {
        for (int turn = 0; turn < 20; ++turn) {
            for (int i = 0; i < 7; ++i) {
                const int top = fnPileTopCard(fnPile(t.st.TableauPiles, i));
                std::string reason;
                if (top <= 0 || !fnCanPlayToSecondWaste(t.st, top, reason)) continue;
                t.click(*t.pointOn(top));
                return;
            }
            t.click(t.centre(PileId{PileKind::Stock, 0}));
            t.frames.paints.clear();
        }
        QFAIL("no card to play in twenty turns of the stock");
    });
}

void FlightTest::flightsArePaintedStepByStep() {
    QFETCH(int, game);
    QFETCH(int, atLeast);
    QFETCH(bool, fast);
    QFETCH(bool, lifted);
    QFETCH(std::function<void(Table&)>, setUp);
    QFETCH(std::function<void(Table&)>, act);
    Table& t = table();
    t.deal(game, game == kPyramid ? "4" : "1234567");
    setUp(t);
    t.show();
    act(t);
    QCoreApplication::processEvents();
    const auto flights = t.frames.flights();
    QVERIFY2(int(flights.size()) >= atLeast, QTest::currentDataTag());
    for (size_t i = 0; i < t.starts.size(); ++i)
        QCOMPARE(flights.at(i).front(), t.starts[i]);
    for (size_t i = 0; i < t.ends.size(); ++i)
        QCOMPARE(flights.at(i).back(), t.ends[i]);
    // Each flight long enough for steps of its own is seen along its way.
    int checked = 0;
    for (const auto& f : flights) {
        const QPoint d = f.back() - f.front();
        const int distance = std::max(std::abs(d.x()), std::abs(d.y()));
        if (fnFlightStep(distance, fast) * 2 >= distance) continue;
        checkFlight(f, fast, lifted ? t.w->gfx().flags.ShadowOffset : 0, QTest::currentDataTag());
        ++checked;
    }
    QVERIFY2(checked > 0, QTest::currentDataTag());
    // What is left once the cards are down is the table between flights.
    QVERIFY(t.w->gfx().flight == nullptr);
}

void FlightTest::aClickDuringFlightsWaitsForThem() {
    Table& t = table();
    t.deal(kKlondike);
    t.putOnTableau(kAceOfHearts, 6);
    t.putOnTableau(kAceOfClubs, 5);
    t.show();
    const int stockBefore = fnPileCardCount(t.st.StockPiles[0]);
    bool clicked = false, between = true;
    int flight = -1;
    std::vector<std::pair<int, int>> stockSeen; // flight, stock
    t.w->table()->paintProbe = [&](const QRect& place) {
        t.frames.paints.push_back(place);
        if (place.isNull()) {
            between = true;
            return;
        }
        if (between) ++flight;
        between = false;
        stockSeen.emplace_back(flight, fnPileCardCount(t.st.StockPiles[0]));
        if (!clicked) {
            clicked = true;
            t.click(t.centre(PileId{PileKind::Stock, 0}));
        }
    };
    t.w->runCommand(Command::Autoplay);
    QCoreApplication::processEvents();
    t.w->table()->paintProbe = [&t](const QRect& place) { t.frames.paints.push_back(place); };
    QVERIFY(clicked);
    // Both aces flew with the stock untouched; the click turned a card once they were down.
    QVERIFY(flight >= 2);
    for (const auto& [during, stock] : stockSeen)
        if (during < 2) QCOMPARE(stock, stockBefore);
    QCOMPARE(fnPileCardCount(t.st.StockPiles[0]), stockBefore - 1);
}

void FlightTest::theRedealSoundLastsAcrossItsFlights() {
    Table& t = table();
    t.deal(kKlondike);
    std::string& stock = t.st.StockPiles[0];
    while (!stock.empty()) {
        const int card = fnPileTopCard(stock);
        stock.resize(stock.size() - 3);
        fnAppendCardToList(t.st, t.st.StockPiles, 1, card, "1");
    }
    t.show();
    t.click(t.centre(PileId{PileKind::Stock, 0}));
    std::optional<size_t> loop, stop;
    for (const auto& [name, paints] : t.sounds.events) {
        if (name.rfind("loop Redeal", 0) == 0) loop = paints;
        if (name == "stop" && loop && !stop) stop = paints;
    }
    QVERIFY2(loop && stop, "the redeal sound did not loop and stop");
    // Every card of the waste flew back between the start of the sound and its end.
    Frames during;
    during.paints.assign(t.frames.paints.begin() + long(*loop),
                         t.frames.paints.begin() + long(*stop));
    QCOMPARE(int(during.flights().size()), 24);
}

void FlightTest::withAnimationsOffNothingFlies() {
    Table& t = table();
    t.deal(kKlondike);
    fnSetPrefField(t.st.prefs, pref::CardsAnimate, pref::CardsAnimateW, "N");
    fnSetPrefField(t.st.prefs, pref::RedealAnimation, pref::RedealAnimationW, "N");
    t.putOnTableau(kAceOfHearts, 6);
    t.show();
    t.w->runCommand(Command::Autoplay);
    for (int i = 0; i < 30; ++i)
        t.click(t.centre(PileId{PileKind::Stock, 0}));
    fnSetPrefField(t.st.prefs, pref::CardsAnimate, pref::CardsAnimateW, "Y");
    fnSetPrefField(t.st.prefs, pref::RedealAnimation, pref::RedealAnimationW, "Y");
    QCOMPARE(t.st.FoundationPiles[0].size() + t.st.FoundationPiles[1].size() +
                     t.st.FoundationPiles[2].size() + t.st.FoundationPiles[3].size() >=
                 3,
             true);
    QVERIFY(t.frames.flights().empty());
}

void FlightTest::aGolfPressLiftsTheCardWithItsSoundAndDropsIt() {
    Table& t = table();
    t.deal(kGolf);
    t.show();
    for (int turn = 0; turn < 20; ++turn) {
        for (int i = 0; i < 7; ++i) {
            const int top = fnPileTopCard(fnPile(t.st.TableauPiles, i));
            std::string reason;
            if (top <= 0 || !fnCanPlayToSecondWaste(t.st, top, reason)) continue;
            t.frames.paints.clear();
            t.sounds.events.clear();
            t.click(*t.pointOn(top));
            const auto flights = t.frames.flights();
            QCOMPARE(int(flights.size()), 1);
            const int lift = t.w->gfx().flags.ShadowOffset;
            const auto& f = flights.front();
            QVERIFY(f.size() >= 3);
            QCOMPARE(f.back() - f[f.size() - 2], QPoint(lift, lift));
            // Picked up with its sound before it leaves.
            QVERIFY(!t.sounds.events.empty());
            QVERIFY(t.sounds.events.front().first.rfind("card_up", 0) == 0);
            QCOMPARE(fnPileTopCard(t.st.StockPiles[2]), top);
            return;
        }
        t.click(t.centre(PileId{PileKind::Stock, 0}));
    }
    QFAIL("no card to play in twenty turns of the stock");
}

QTEST_MAIN(FlightTest)
#include "flight_guitest.moc"
