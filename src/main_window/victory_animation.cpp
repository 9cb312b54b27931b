#include "main_window/victory_animation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <random>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "main_window/main_menu.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"
#include "platform/gui/waits.h"

namespace kst {

namespace {

struct Pace {
    int cards = 0;
    uint32_t waitMs = 0;
};

// Smaller cards need more of them to fill the table.
Pace paceFor(const std::string& size, int mode) {
    if (mode == 1) return size == "M" ? Pace{3000, 7} : size == "L" ? Pace{4000, 9} : Pace{2000, 5};
    return size == "M" ? Pace{2500, 22} : size == "L" ? Pace{3500, 25} : Pace{1500, 18};
}

// The pause between bursts of cards; the display server catches up first, so that the screen
// never runs behind the drawing and whatever follows the animation shows at once.
void waitForScreen(uint32_t ms) {
    QGuiApplication::sync();
    fnDelayProcessMessages(ms);
}

} // namespace

void fnVictoryAnimation(TfrmMain& w, int mode) {
    SharedState& st = w.state();
    if (!prefYes(st, pref::WinningAnimation, pref::WinningAnimationW)) return;
    TableGfx& g = w.gfx();
    // The game-over step set the flag and lets input clear it; a direct call runs until done.
    bool& running = st.VictoryAnimationRunning;
    running = true;
    const TfrmMain::RunningLoop loop(w);

    int top = 5;
    if (w.toolbar(true)->isVisible())
        top = w.toolbar(true)->y() + w.toolbar(true)->height();
    else if (w.toolbar(false)->isVisible())
        top = w.toolbar(false)->y() + w.toolbar(false)->height();
    const int width = w.table()->width(), height = w.table()->height();
    const int cw = st.CardWidth, ch = st.CardHeight;
    const Pace pace = paceFor(prefText(st, pref::CardSize, pref::CardSizeW), mode);
    auto random = [&st](int n) { // 0 .. n-1, as the old Random(n)
        return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(st.Random));
    };
    auto draw = [&](int x, int y) {
        // The king of spades never shows: the faces come from codes 1 to 51.
        const int card = random(51) + 1;
        fnDrawCard(g, card, x, y, 0, Canvas::Window, false);
        fnDrawCard(g, card, x, y, 0, Canvas::Table, false);
    };

    if (mode == 1) {
        for (int i = 0; i <= pace.cards && running; ++i) {
            const int y = random(height + ch / 2) - ch / 2;
            const int x = random(width + cw / 2) - cw / 2;
            draw(x, y);
            if (!running) break;
            if (i % 15 == 0) waitForScreen(pace.waitMs);
            QCoreApplication::processEvents();
        }
    } else {
        int x = -20, y = top, row = 0, rowStart = 0;
        for (int i = 1; i <= pace.cards && running; ++i) {
            draw(x, y);
            if (!running) break;
            if (i % 20 == 0) waitForScreen(pace.waitMs);
            QCoreApplication::processEvents();
            x += int(cw / 5.8);
            auto restartRow = [&] { x = row % 2 == 0 ? -(cw / 4) : -(cw / 3); };
            if (x >= width) {
                ++row;
                restartRow();
                fnDelayProcessMessages(700);
                y += 35;
            }
            if (height <= y + ch) {
                restartRow();
                rowStart += 35;
                y = rowStart;
                if (height <= rowStart) rowStart = top + 35;
            }
        }
    }
    QGuiApplication::sync();
    running = false;
}

} // namespace kst
