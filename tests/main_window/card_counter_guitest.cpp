// The card counter: which cells show which picture for the options, and its window height.
#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/history.h"
#include "engine/player_moves.h"
#include "main_window/card_counter.h"
#include "main_window/main_menu.h"
#include "support/started_window.h"

using namespace kst;

namespace {

// Every cell picture a plain colour, so a pixel tells which picture a cell shows.
const QColor kNone(200, 200, 200), kUp(0, 200, 0), kDown(200, 0, 0);

QImage cell(const QColor& c) {
    QImage img(13, 17, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

PictureLookup probePictures() {
    return [](const std::string& name) {
        if (name == "Card_None") return cell(kNone);
        if (name.size() > 3 && name.substr(name.size() - 3) == "_Up") return cell(kUp);
        if (name.rfind("Card_", 0) == 0) return cell(kDown);
        return QImage();
    };
}

// The colour of a card's cell: column rank x 14 + 2, row 3 + 18 x (deck x 4 + suit).
QColor cellColour(const TfrmCardCounter& w, int code) {
    const int rank = (code - 1) % 13 + 1, row = (code - 1) / 13;
    return w.grid().pixelColor(rank * 14 + 2 + 5, 3 + 18 * row + 5);
}

std::string codes(std::initializer_list<int> cards) {
    std::string s;
    for (int c : cards) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%03d", c);
        s += buf;
    }
    return s;
}

} // namespace

class CardCounterTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    SharedState st;

    void setUpGame(int cards) {
        fnGlobalsCreate(st, (dir.path() + "/").toStdString());
        QDir(dir.path()).mkpath("DATA");
        st.CardTable.assign(104, std::string(20, ' '));
        for (int c = 1; c <= 104; ++c)
            st.CardTable[c - 1][19] = '1';
        st.StockPiles = {codes({1, 2}), codes({3, 4}), ""};
        st.FoundationPiles.assign(16, "");
        st.TableauPiles.assign(28, "");
        st.ReservePiles.assign(8, "");
        st.TableauPiles[0] = codes({14, 15});
        st.CardTable[13][19] = '0'; // card 14 face down
        st.ReservePiles[0] = codes({40});
        st.CardTable[39][19] = '0'; // a reserve card always counts as seen
        st.GameDef[gd::CardCount] = static_cast<int16_t>(cards);
        st.GameDef[gd::TableauCount] = 1;
        st.GameDef[gd::ReserveCount] = 1;
        st.GameDef[gd::FoundationCount] = 4;
        st.GameDef[gd::StockOnTable] = 0;
        st.GameDef[gd::WasteOnTable] = 1;
    }

  private slots:
    void cellsFollowThePilesAndTheOptions() {
        setUpGame(52);
        TfrmCardCounter w(st, probePictures());
        w.gameRunning = [] { return true; };
        w.fnCardCounterUpdate();
        struct Want {
            int code;
            QColor colour;
        };
        for (Want c : {Want{1, kDown}, Want{2, kDown}, Want{3, kDown}, Want{4, kUp},
                       Want{14, kDown}, Want{15, kUp}, Want{40, kUp}, Want{52, kNone}})
            QCOMPARE(cellColour(w, c.code), c.colour);

        // Tableau only: the stock group stays unaccounted for, and stock reports are ignored.
        w.findChild<QMenuBar*>()->actions()[0]->menu()->actions()[0]->trigger();
        QVERIFY(w.tableauOnly());
        QCOMPARE(cellColour(w, 1), kNone);
        QCOMPARE(cellColour(w, 15), kUp);
        w.fnCardCounterSetCard(2, CounterStock, CounterShow, true);
        QCOMPARE(cellColour(w, 2), kNone);

        // Stock only unticks tableau only; the tableau cells stay empty.
        w.findChild<QMenuBar*>()->actions()[0]->menu()->actions()[1]->trigger();
        QVERIFY(w.stockOnly() && !w.tableauOnly());
        QCOMPARE(cellColour(w, 15), kNone);
        QCOMPARE(cellColour(w, 1), kDown);

        // Inverted swaps up and down but not the empty cells.
        w.findChild<QMenuBar*>()->actions()[0]->menu()->actions()[3]->trigger();
        QCOMPARE(cellColour(w, 1), kUp);
        QCOMPARE(cellColour(w, 4), kDown);

        // Once the game has ended, an option or closing the window shows no card of it, as the
        // window shown afresh would not.
        w.gameRunning = [] { return false; };
        for (int option : {3, 0}) {
            w.findChild<QMenuBar*>()->actions()[0]->menu()->actions()[option]->trigger();
            for (int code : {1, 4, 15, 40})
                QCOMPARE(cellColour(w, code), kNone);
        }
        w.fnCardCounterUpdate();
        w.close();
        QCOMPARE(cellColour(w, 15), kNone);
    }

    void heightFollowsTheDecksAndOptionsPersist() {
        setUpGame(104);
        {
            TfrmCardCounter w(st, probePictures());
            w.fnCardCounterPrepare();
            QCOMPARE(w.grid().height(), TfrmCardCounter::gridHeightFor(104));
            QVERIFY(TfrmCardCounter::gridHeightFor(104) > TfrmCardCounter::gridHeightFor(52));
            QCOMPARE(TfrmCardCounter::gridHeightFor(7), TfrmCardCounter::gridHeightFor(52));
            w.findChild<QMenuBar*>()->actions()[0]->menu()->actions()[3]->trigger(); // saves
        }
        TfrmCardCounter again(st, probePictures());
        bool shown = false;
        again.fnCardCounterLoadPrefs([&] { shown = true; });
        QVERIFY(again.inverted());
        QVERIFY(!shown);
    }

    // Whatever the options, the counter after a new deal, an undo or a redo shows what a full
    // rebuild from the piles shows: never the blank or stale grid of the position before.
    void aNewDealUndoAndRedoRebuildTheCounterUnderEveryOption() {
        for (const char* option : {"", "CardCounter_Tableau", "CardCounter_Stock"}) {
            test::StartedWindow win({{"Game", "2"},
                                     {"Game_Name", "Klondike"},
                                     {"CardCounter_Visible", "Y"},
                                     {option[0] ? option : "CardCounter_Inverse", "Y"}});
            TfrmCardCounter* counter = win.w->cardCounter();
            QVERIFY2(counter->isVisible(), option);
            const auto rebuiltBy = [&](const char* what, const std::function<void()>& action) {
                counter->fnCardCounterPrepare(); // a blank grid: only a rebuild fills it again
                action();
                const QImage shown = counter->grid().copy();
                counter->fnCardCounterUpdate();
                if (shown == counter->grid()) return true;
                qWarning() << "option" << option << "after" << what;
                return false;
            };
            win.ui.answer = Answer::Ok;
            QVERIFY(rebuiltBy("a new deal", [&] { win.w->runCommand(Command::NewGame); }));
            std::string reason;
            QVERIFY(fnClickStock(win.st, reason));
            QVERIFY(rebuiltBy("an undo", [&] { fnUndoRedo(win.st, true, false); }));
            QVERIFY(rebuiltBy("a redo", [&] { fnUndoRedo(win.st, false, false); }));
        }
    }
};

QTEST_MAIN(CardCounterTest)
#include "card_counter_guitest.moc"
