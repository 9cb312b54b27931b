// The table as the player sees it. Every shipped game is played from a few deals (one game in
// four dealt with the deal animation) by random steps through the window's own paths: drags that
// land and drags that fly back, right and double clicks, presses on cards and on the stock, pair
// and selection presses, automatic play, undo and redo, and once a game one of a restart, a
// demonstration stepped through, a pause, the options dialog's Apply and Cancel, and a resize.
// After every step, once the animations are over, the window's picture must be pixel for pixel
// what a complete redraw of the same position gives, drawn by the program's own drawing code
// into buffers of its own. While a card is held, the table beside its picture must be the
// position without the held cards. A still selected card shows highlighted in both; a won game's
// last picture is not compared.
//
// KESTROVA_REDRAW_PICTURES names a folder that receives the window's picture and the fresh
// drawing of each step that differs; KESTROVA_REDRAW_GAMES (ids separated by commas) plays only
// those games.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "app/game_catalogue.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "dialogs/options_dialog.h"
#include "drawing/table_drawing.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/game_life.h"
#include "engine/game_moves.h"
#include "engine/game_records.h"
#include "engine/history.h"
#include "engine/pairing_press.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/saved_games.h"
#include "layout/card_positions.h"
#include "layout/hit_test.h"
#include "main_window/main_panels.h"
#include "main_window/main_window.h"
#include "main_window/mouse_controller.h"
#include "main_window/program_start.h"
#include "main_window/table_surface.h"
#include "platform/file_system.h"
#include "platform/gui/logical_pixels.h"
#include "support/program_folder.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

constexpr int kDealsPerGame = 2;
constexpr int kDefaultSpeed = 10; // milliseconds a step of a flight
constexpr int kStepsPerDeal = 24;
constexpr int kAddToFourteen = 3, kPyramid = 4;

// Finished games leave no records behind.
struct NoRecords final : GameRecords {
    GameRecordOutcome recordGame(SharedState&, const GameResult&) override { return {}; }
};

// Where two pictures differ, outside an area that may differ.
struct Difference {
    int pixels = 0;
    QRect box;
};

Difference compare(const QImage& shown, const QImage& fresh, const QRect& skip = QRect()) {
    Difference d;
    if (shown.size() != fresh.size()) return {1, QRect(QPoint(), shown.size())};
    // Pictures of a screen of ratio 2 hold two pixels a logical pixel each way.
    const int scale = fnPictureScale(shown);
    const QRect skipped = skip.isNull() ? skip : QRect(skip.topLeft() * scale, skip.size() * scale);
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = fresh.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::equal(la, la + a.width(), lb)) continue;
        for (int x = 0; x < a.width(); ++x) {
            if (((la[x] ^ lb[x]) & 0xFFFFFF) == 0 || skipped.contains(x, y)) continue;
            ++d.pixels;
            d.box |= QRect(x, y, 1, 1);
        }
    }
    return d;
}

enum class Step {
    Deal,
    AnimatedDeal,
    Drag,
    FlyBack,
    RightClick,
    DoubleClick,
    CardPress,
    StockPress,
    PairPress,
    Autoplay,
    Undo,
    Redo,
    Restart,
    Demo,
    Pause,
    Options,
    Resize,
};

const char* stepName(Step s) {
    static const char* const names[] = {
        "deal",        "animated deal",  "drag",       "fly-back",
        "right click", "double click",   "card press", "stock press",
        "pair press",  "automatic play", "undo",       "redo",
        "restart",     "demo",           "pause",      "options Apply and Cancel",
        "resize"};
    return names[int(s)];
}

// A card the player can see, and a point on it that hits it.
struct Target {
    int card = 0;
    QPoint at;
};

class Table {
  public:
    Table() {
        QDir().mkpath(folder_.qfile("DATA"));
        QFile cfg(folder_.qfile("DATA/CFG.DAT"));
        cfg.open(QIODevice::WriteOnly);
        cfg.write("[Preference]\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n");
        cfg.close();
        fnGlobalsCreate(st, folder_.path());
        st.ui = &ui;
        w = fnStartProgram(st);
        exposed = QTest::qWaitForWindowExposed(w.get());
        QCoreApplication::processEvents();
        st.records = &records_;
        ui.answer = Answer::Yes;
        // Dialogs that a step opens without meaning to (the game-won window) close at once.
        closer_.setInterval(10);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            if (handlingDialog) return;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer_.start();
    }

    ProgramFolder folder_;
    RecordingUi ui;
    SharedState st;
    std::unique_ptr<TfrmMain> w;
    bool exposed = false;
    bool handlingDialog = false;

    MouseController* mouse() const { return dynamic_cast<MouseController*>(w->table()->mouse()); }
    int word(int n) const { return st.GameDef[size_t(n)]; }

    void deal(int game, const std::string& number, bool animate, int speed) {
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(game));
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, number);
        fnSetPrefField(st.prefs, pref::SpeedMoveCard, pref::SpeedMoveCardW, std::to_string(speed));
        fnSetPrefField(st.prefs, pref::WinningAnimation, pref::WinningAnimationW, "N");
        fnSetPrefField(st.prefs, pref::DealAnimation, pref::DealAnimationW, animate ? "Y" : "N");
        w->flags.SwallowNextClick = false;
        if (w->autoplayOn()) w->runCommand(Command::Autoplay);
        fnGameOver(st);
        fnPrepareTableForGame(st);
        fnStartNewGame(st, true, animate, 1, false);
        QCoreApplication::processEvents();
    }

    // The complete redraw of the position, through the program's own drawing, into buffers of
    // its own; the shared state is left as it was.
    QImage freshTable() {
        const PileGeometry geometry = st.geometry;
        const auto playState = st.PlayState;
        w->fnLayoutTable();
        TableGfx& live = w->gfx();
        if (!fresh_) fresh_ = std::make_unique<TableGfx>(st);
        TableGfx& g = *fresh_;
        g.scale = live.scale;
        g.pics = live.pics;
        g.flags = live.flags;
        g.imageFile = live.imageFile;
        g.customBackgroundFile = live.customBackgroundFile;
        g.customBackgroundMissing = live.customBackgroundMissing;
        g.drawOverlays = live.drawOverlays;
        // The demonstration switched off leaves its deal on the table, no game running.
        g.keepsPositionWithoutGame = live.keepsPositionWithoutGame;
        fnSizeBuffers(g, live.tableSize(), live.WindowSize);
        fnDrawWholeTable(g);
        st.geometry = geometry;
        st.PlayState = playState;
        return g.windowPicture();
    }

    // --- The mouse, as the window receives it ----------------------------------------------

    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
        QWidget* s = w->table();
        QMouseEvent e(type, at, s->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(s, &e);
    }
    void click(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        send(QEvent::MouseButtonPress, b, b, at);
        send(QEvent::MouseButtonRelease, b, Qt::NoButton, at);
    }
    void doubleClick(QPoint at) {
        // Qt's order: press, release, the double click in place of the second press, release.
        click(at);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }
    // Presses at `from`, moves in four steps to `to`, lets `held` look at the table while the
    // button is still down, then releases.
    void drag(QPoint from, QPoint to, const std::function<void()>& held) {
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        for (int k = 1; k <= 4; ++k)
            send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from + (to - from) * k / 4);
        held();
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    }

    // --- What lies on the table ------------------------------------------------------------

    // A point inside the card's rectangle that a press finds the card at.
    std::optional<QPoint> pointOn(int card) const {
        const CardPlace place = fnFindCardRect(st, card);
        if (!place.found) return std::nullopt;
        const PileRect& r = place.rect;
        const int w = r.right - r.left, h = r.bottom - r.top;
        for (QPoint d : {QPoint(w / 2, h / 2), QPoint(20, 8), QPoint(6, h / 2), QPoint(w / 2, 4),
                         QPoint(w - 6, h - 6), QPoint(6, h - 6), QPoint(w - 6, 6)}) {
            const QPoint at(r.left + d.x(), r.top + d.y());
            if (at.y() < 0 || at.y() >= w_height() || at.x() < 0 || at.x() >= w_width()) continue;
            if (fnPileAtPoint(st, at.x(), at.y()).card == card) return at;
        }
        return std::nullopt;
    }
    int w_width() const { return w->table()->width(); }
    int w_height() const { return w->table()->height(); }

    // Every card that shows and can be pressed, with the point to press.
    std::vector<Target> visibleCards() const {
        std::vector<Target> cards;
        const auto addPile = [&](const std::string& pile) {
            for (size_t p = 0; p + 3 <= pile.size(); p += 3) {
                const int c = fnCardAt(pile, p);
                if (c <= 0) continue;
                if (auto at = pointOn(c)) cards.push_back({c, *at});
            }
        };
        for (const auto* list :
             {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles})
            for (size_t i = 0; i < list->size(); ++i) {
                // A pairing game's selection is no pile of its own.
                if (list == &st.FoundationPiles && i == 0 && fnIsPairingGame(st)) continue;
                addPile((*list)[i]);
            }
        return cards;
    }

    // The piles a card could be dropped on, with a point over each.
    std::vector<std::pair<std::string, QPoint>> dropPlaces() const {
        std::vector<std::pair<std::string, QPoint>> places;
        const auto add = [&](PileKind kind, int count) {
            for (int i = 0; i < count; ++i) {
                const PileId pile{kind, i};
                if (!fnPilePlaced(st, pile)) continue;
                const bool onTop = kind == PileKind::Tableau && fnCardsInPile(st, pile) > 0;
                const QPoint at(fnCardLeftInPile(st, pile, 0, onTop) + 20,
                                fnCardTopInPile(st, pile, 0, onTop) + 12);
                places.emplace_back(fnPileIdName(pile), at);
            }
        };
        add(PileKind::Foundation, word(gd::FoundationCount));
        add(PileKind::Tableau, word(gd::TableauCount));
        add(PileKind::Reserve, word(gd::ReserveCount));
        return places;
    }

  private:
    NoRecords records_;
    QTimer closer_;
    std::unique_ptr<TableGfx> fresh_;
};

std::vector<int> shippedGames(const SharedState& st) {
    std::vector<int> ids;
    for (const auto& line : st.GameCatalogue)
        ids.push_back(fnCatalogueLineId(line));
    return ids;
}

// One deal played by random steps; every difference found is noted.
class Player {
  public:
    Player(Table& t, int game, unsigned seed, QStringList& faults, std::map<QString, int>& done)
        : t_(t), st_(t.st), game_(game), rng_(seed), faults_(faults), done_(done) {}

    void check(Step s, const QRect& skip = QRect()) {
        QCoreApplication::processEvents();
        if (!st_.GameRunning && !st_.DemoMode && s != Step::Demo) return; // a won game
        const QImage fresh = t_.freshTable();
        const QImage shown = t_.w->gfx().windowPicture();
        ++done_[stepName(s)];
        note(stepName(s), compare(shown, fresh, skip), shown, fresh);
    }

    void note(const QString& what, const Difference& d, const QImage& shown, const QImage& fresh) {
        if (d.pixels == 0) return;
        const QString where = QStringLiteral("game %1 (%2) deal %3 step %4 %5")
                                  .arg(game_)
                                  .arg(QString::fromStdString(fnGameNameFromNumber(st_, game_)))
                                  .arg(deal_)
                                  .arg(step_)
                                  .arg(what);
        faults_ << QStringLiteral("%1%7: %2 pixels differ in (%3,%4 %5x%6)")
                       .arg(where)
                       .arg(d.pixels)
                       .arg(d.box.x())
                       .arg(d.box.y())
                       .arg(d.box.width())
                       .arg(d.box.height())
                       .arg(detail_);
        const QString folder = qEnvironmentVariable("KESTROVA_REDRAW_PICTURES");
        if (!folder.isEmpty()) {
            const QString stem = QStringLiteral("%1/g%2-d%3-s%4")
                                     .arg(folder)
                                     .arg(game_, 4, 10, QLatin1Char('0'))
                                     .arg(deal_)
                                     .arg(step_, 2, 10, QLatin1Char('0'));
            shown.save(stem + "-shown.png");
            fresh.save(stem + "-fresh.png");
        }
    }

    void play(int deal, const std::string& number, Step special, bool animate, int speed) {
        deal_ = deal;
        step_ = 0;
        t_.deal(game_, number, animate, speed);
        if (!st_.GameRunning) return;
        check(animate ? Step::AnimatedDeal : Step::Deal);
        const int specialAt = int(rng_() % kStepsPerDeal);
        for (step_ = 1; step_ <= kStepsPerDeal; ++step_) {
            Step s = step_ == specialAt && deal == 0 ? special : pick();
            std::vector<std::string> before;
            fnPilesToStrings(st_, before);
            run(s);
            if (s == Step::Drag || s == Step::FlyBack) {
                // Named by what happened: the cards went, or the picture flew back.
                std::vector<std::string> after;
                fnPilesToStrings(st_, after);
                s = after != before ? Step::Drag : Step::FlyBack;
            }
            check(s);
            if (!st_.GameRunning && !st_.DemoMode) return;
        }
    }

  private:
    int roll(int n) { return n > 0 ? int(rng_() % unsigned(n)) : 0; }
    template <class T> const T& any(const std::vector<T>& v) {
        return v[size_t(roll(int(v.size())))];
    }

    bool pairing() const { return fnIsPairingGame(st_); }

    Step pick() {
        struct Weighted {
            Step step;
            int weight;
        };
        static const std::vector<Weighted> play = {
            {Step::Drag, 30},       {Step::FlyBack, 8},   {Step::RightClick, 8},
            {Step::DoubleClick, 8}, {Step::CardPress, 8}, {Step::StockPress, 18},
            {Step::Autoplay, 4},    {Step::Undo, 8},      {Step::Redo, 5}};
        static const std::vector<Weighted> pairs = {{Step::PairPress, 40},  {Step::CardPress, 20},
                                                    {Step::StockPress, 20}, {Step::Undo, 8},
                                                    {Step::Redo, 5},        {Step::Drag, 5}};
        const auto& table = pairing() ? pairs : play;
        int total = 0;
        for (const Weighted& w : table)
            total += w.weight;
        int r = roll(total);
        for (const Weighted& w : table) {
            if (r < w.weight) return w.step;
            r -= w.weight;
        }
        return table.front().step;
    }

    // The card, its pile and the point of a press, for the report of a difference.
    QString describe(const Target& c, QPoint to = QPoint()) const {
        QString text = QStringLiteral(" [card %1 of %2 at %3,%4")
                           .arg(QString::fromStdString(fnCardText(c.card)))
                           .arg(QString::fromStdString(fnPileAtPoint(st_, c.at.x(), c.at.y()).name))
                           .arg(c.at.x())
                           .arg(c.at.y());
        if (!to.isNull()) text += QStringLiteral(" to %1,%2").arg(to.x()).arg(to.y());
        return text + QLatin1Char(']');
    }

    void run(Step s) {
        detail_.clear();
        switch (s) {
        case Step::Deal:
        case Step::AnimatedDeal:
            return; // a deal begins each play
        case Step::Drag:
        case Step::FlyBack:
            return drag(s == Step::Drag);
        case Step::RightClick:
        case Step::DoubleClick: {
            const auto cards = t_.visibleCards();
            if (cards.empty()) return;
            const Target& c = any(cards);
            detail_ = describe(c);
            if (s == Step::RightClick)
                t_.click(c.at, Qt::RightButton);
            else
                t_.doubleClick(c.at);
            return;
        }
        case Step::CardPress: {
            const auto cards = t_.visibleCards();
            if (cards.empty()) return;
            const Target& c = any(cards);
            detail_ = describe(c);
            t_.click(c.at);
            return;
        }
        case Step::StockPress:
            return pressStock();
        case Step::PairPress:
            return pressPair();
        case Step::Autoplay:
            // Switched on it plays what it can at once and goes on after the next steps.
            t_.w->runCommand(Command::Autoplay);
            return;
        case Step::Undo:
            t_.w->runCommand(Command::Undo);
            return;
        case Step::Redo:
            t_.w->runCommand(Command::Redo);
            return;
        case Step::Restart:
            t_.ui.answer = Answer::Ok; // "Restart this game?"
            t_.w->runCommand(Command::RestartGame);
            t_.ui.answer = Answer::Yes;
            return;
        case Step::Demo:
            return demo();
        case Step::Pause:
            // Any key ends the pause; its picture is gone and the table back.
            QTimer::singleShot(50, [this] {
                if (t_.w->paused()) ++done_["paused"];
                QTest::keyClick(t_.w->table(), Qt::Key_Space);
            });
            t_.w->runCommand(Command::Pause);
            return;
        case Step::Options:
            return options();
        case Step::Resize: {
            const QSize before = t_.w->size();
            t_.w->resize(before - QSize(60 + roll(80), 40 + roll(60)));
            QCoreApplication::processEvents();
            check(s);
            t_.w->resize(before);
            QCoreApplication::processEvents();
            return;
        }
        }
    }

    void drag(bool legal) {
        const auto cards = t_.visibleCards();
        const auto places = t_.dropPlaces();
        std::vector<std::pair<Target, QPoint>> moves, refused;
        for (const Target& c : cards) {
            std::string reason;
            if (fnPickUpCard(st_, c.card, reason) == PickUp::Nothing) continue;
            for (const auto& [name, at] : places)
                (fnCanDropOn(st_, c.card, name) ? moves : refused).emplace_back(c, at);
            // Let go over the empty table or back where it was picked up.
            refused.emplace_back(c, QPoint(t_.w_width() - 20, t_.w_height() - 20));
            refused.emplace_back(c, c.at + QPoint(3, 2));
            fnEndDrag(st_);
        }
        const auto& pool = legal && !moves.empty() ? moves : refused;
        if (pool.empty()) return;
        const auto& [card, to] = any(pool);
        detail_ = describe(card, to);
        t_.drag(card.at, to, [&] { checkHeld(); });
    }

    // While a card is held: the table beside its picture is the position without the held
    // cards.
    void checkHeld() {
        MouseController* m = t_.mouse();
        if (!m || !m->dragging()) return;
        const int card = st_.PlayState[ps::DraggedCard];
        const bool single = st_.MovingCards <= 1;
        const auto stock = st_.StockPiles, foundations = st_.FoundationPiles,
                   tableau = st_.TableauPiles, reserves = st_.ReservePiles;
        const std::string code = fnCardText(card);
        for (auto* list :
             {&st_.StockPiles, &st_.FoundationPiles, &st_.TableauPiles, &st_.ReservePiles})
            for (std::string& pile : *list)
                for (size_t p = 0; p + 3 <= pile.size(); p += 3)
                    if (pile.compare(p, 3, code) == 0) {
                        pile.erase(p, single ? 3 : std::string::npos);
                        break;
                    }
        const QImage fresh = t_.freshTable();
        st_.StockPiles = stock;
        st_.FoundationPiles = foundations;
        st_.TableauPiles = tableau;
        st_.ReservePiles = reserves;
        const QImage shown = t_.w->gfx().windowPicture();
        ++done_["held card"];
        note("held card", compare(shown, fresh, m->pictureShown()), shown, fresh);
    }

    void pressStock() {
        for (int slot : {0, 1}) {
            const PileId pile{PileKind::Stock, slot};
            if (!fnPilePlaced(st_, pile)) continue;
            // The empty waste of some games is the redeal button.
            if (slot == 1 && fnCardsInPile(st_, PileId{PileKind::Stock, 0}) > 0) return;
            t_.click(QPoint(fnPileX(st_, pile) + 30, fnPileY(st_, pile) + 30));
            return;
        }
    }

    // Presses cards that make a complete selection, when the table holds one.
    void pressPair() {
        const int type = t_.word(gd::GameType);
        std::vector<Target> cards;
        for (const Target& c : t_.visibleCards()) {
            // The two oldest pairing games take free cards: a pyramid's uncovered ones and the
            // stock's and waste's, or the tops of the piles.
            const int where = fnWhereIsCard(st_, c.card);
            const bool free = type == kPyramid
                                  ? !loc::isTableau(where) || fnIsPyramidCardFree(st_, c.card)
                              : type == kAddToFourteen ? fnFindCardPile(st_, c.card)
                                                       : true;
            if (free) cards.push_back(c);
        }
        std::string& selection = st_.FoundationPiles[0];
        const std::string before = selection;
        std::vector<std::vector<Target>> complete;
        const auto completes = [&](const std::vector<Target>& pick) {
            if (type == kPyramid || type == kAddToFourteen) {
                int sum = 0;
                for (const Target& c : pick)
                    sum += fnCardRank(c.card);
                return sum == (type == kPyramid ? 13 : 14);
            }
            if (!fnIsSelectionPairingGame(st_)) return false;
            selection.clear();
            for (const Target& c : pick)
                selection += fnCardText(c.card);
            const bool ok = !fnSelectionBreaksRule(st_) && fnSelectionComplete(st_);
            selection = before;
            return ok;
        };
        if (!before.empty()) {
            // A selection is under way: a press on a selected card leaves it again.
            for (const Target& c : cards)
                if (fnCardInString(fnCardText(c.card), before)) return t_.click(c.at);
        }
        for (size_t i = 0; i < cards.size() && complete.size() < 12; ++i) {
            if (completes({cards[i]})) complete.push_back({cards[i]});
            for (size_t j = i + 1; j < cards.size(); ++j)
                if (completes({cards[i], cards[j]})) complete.push_back({cards[i], cards[j]});
        }
        if (complete.empty()) {
            if (!cards.empty()) t_.click(any(cards).at);
            return;
        }
        for (const Target& c : any(complete)) {
            detail_ += describe(c);
            // The second card may have moved when the first was pressed.
            if (auto at = t_.pointOn(c.card)) t_.click(*at);
        }
    }

    void demo() {
        if (!fnFileExists(fnDemoFilePath(st_, game_))) {
            run(Step::Restart);
            return;
        }
        t_.w->runCommand(Command::Demo);
        if (!st_.DemoMode) return;
        check(Step::Demo);
        DemoPanel* panel = t_.w->panels().pnlDemo;
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(panel->btnDemoNext),
                                   static_cast<QAbstractButton*>(panel->btnDemoNext),
                                   static_cast<QAbstractButton*>(panel->btnDemoPrior)}) {
            b->click();
            check(Step::Demo);
        }
        panel->scbDemoMove->setValue(panel->scbDemoMove->value() + 1);
        check(Step::Demo);
        t_.w->runCommand(Command::Demo);
        check(Step::Demo);
        t_.deal(game_, "0000000000077", false, 0);
    }

    void options() {
        t_.handlingDialog = true;
        QTimer::singleShot(0, [this] {
            auto* d = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
            if (!d) return;
            const QString look = QStringList{"Blue", "Teal", "Red"}[roll(3)];
            for (QTreeWidgetItemIterator it(d->trvBackGround); *it; ++it)
                if ((*it)->text(0) == look) d->trvBackGround->setCurrentItem(*it);
            d->chkShadowed->setChecked(!d->chkShadowed->isChecked());
            QTest::mouseClick(d->btnApply, Qt::LeftButton);
            check(Step::Options);
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
        });
        t_.w->runCommand(Command::Customize);
        t_.handlingDialog = false;
    }

    Table& t_;
    SharedState& st_;
    int game_;
    std::mt19937 rng_;
    QStringList& faults_;
    std::map<QString, int>& done_; // how often each kind of step was compared
    int deal_ = 0, step_ = 0;
    QString detail_;
};

} // namespace

class TableRedrawTest : public QObject {
    Q_OBJECT
  private slots:
    void everyStepLeavesTheTableAsAFreshDrawingShowsIt() {
        Table t;
        QVERIFY(t.exposed);
        QVERIFY(t.mouse());
        std::vector<int> games = shippedGames(t.st);
        QVERIFY(games.size() >= 100);
        if (const QString only = qEnvironmentVariable("KESTROVA_REDRAW_GAMES"); !only.isEmpty()) {
            games.clear();
            for (const QString& id : only.split(QLatin1Char(',')))
                games.push_back(id.toInt());
        }
        const Step specials[] = {Step::Restart, Step::Demo, Step::Pause, Step::Options,
                                 Step::Resize};
        QStringList faults;
        std::map<QString, int> done;
        for (size_t g = 0; g < games.size(); ++g) {
            Player player(t, games[g], unsigned(games[g]) * 7919u, faults, done);
            // The deal animation of a game in four: it takes a while. Cards fly without pauses,
            // except in the second deal of a game in sixteen, which flies at the default speed.
            for (int d = 0; d < kDealsPerGame; ++d)
                player.play(d, std::to_string(1000003 * (d + 1) + games[g]),
                            specials[g % std::size(specials)], d == 0 && g % 4 == 0,
                            d == 1 && g % 16 == 5 ? kDefaultSpeed : 0);
        }
        QStringList counts;
        for (const auto& [kind, n] : done)
            counts << QStringLiteral("%1 %2").arg(n).arg(kind);
        qInfo().noquote() << "compared:" << counts.join(QStringLiteral(", "));
        for (const QString& f : faults)
            qInfo().noquote() << f;
        // Every kind of step ran and was compared.
        if (!qEnvironmentVariableIsSet("KESTROVA_REDRAW_GAMES"))
            for (int k = 0; k <= int(Step::Resize); ++k)
                QVERIFY2(done[stepName(Step(k))] > 0, stepName(Step(k)));
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1 steps differ from a fresh drawing").arg(faults.size())));
    }
};

QTEST_MAIN(TableRedrawTest)
#include "table_redraw_guitest.moc"
