/*
 * Paints small extras over a table that is already drawn: text boxes, a score panel and inverted
 * cards. Boxes and panel go onto both the window and the table buffer, each moved by that canvas's
 * scroll shift, and the unshifted rectangle is then reported through windowChanged. The panel
 * picture has to be drawn before its text, because the text takes its place from the play state
 * words the picture leaves there. Highlights work by inversion, so the number of calls on the same
 * pixels decides whether they show.
 */
#include "drawing/overlays.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "drawing/card_places.h"
#include "drawing/table_drawing.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "engine/stock_round.h"
#include "platform/gui/logical_pixels.h"

namespace kst {

namespace {

QFont overlayFont() {
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    return f;
}

// A white box with black centred text, on the window and at the same place in the table buffer.
void drawBox(TableGfx& g, const QRect& box, const QString& text) {
    const QFontMetrics fm(overlayFont());
    // Half of the free width goes to the left of the text: a 7 pixel text in a 21 pixel box starts
    // 7 - 1 = 6 pixels from the left edge.
    const int textX = box.left() - 1 + (box.width() - fm.horizontalAdvance(text)) / 2;
    for (Canvas c : {Canvas::Window, Canvas::Table}) {
        QPainter p(&g.canvas(c));
        const int shift = g.scrollShift(c);
        p.fillRect(box.translated(0, shift), Qt::white);
        p.setFont(overlayFont());
        p.setPen(Qt::black);
        p.drawText(QPoint(textX, box.top() + shift + fm.ascent() + 1), text);
    }
    if (g.windowChanged) g.windowChanged(box);
}

} // namespace

// Foundation 0 builds in steps of one, foundation 1 in steps of two, and so on. A rank 5 on top of
// foundation 2 gives 5 + 2 + 1 = 8.
std::string fnFoundationNextRankText(const SharedState& st, int foundation) {
    const std::string_view pile = fnPile(st.FoundationPiles, foundation);
    const int count = static_cast<int>(pile.size() / 3);
    if (count == 0 || count >= st.GameDef[gd::MaxFoundationCards]) return "";
    int next = fnCardRank(fnPileTopCard(pile)) + foundation + 1;
    // 13 itself must stay, since the remainder would make it 0. Rank 12 on foundation 3 gives 16,
    // which wraps to 3.
    if (next > 13) next %= 13;
    return fnRankName(next);
}

// The box is 21 wide and starts 10 left of the card's middle, so its centre pixel lies on the
// middle.
void fnDrawFoundationRankHint(TableGfx& g, int foundation, int y) {
    const int x = g.st.geometry.FoundationX[foundation] + g.st.CardWidth / 2 - 10;
    const QRect box(x, y, 21, 14);
    const std::string text = fnFoundationNextRankText(g.st, foundation);
    // With no rank to show, the background is put back over the box, or the last hint would stay
    // on the table.
    if (text.empty()) {
        fnCopyBackgroundRect(g, Canvas::Window, box);
        fnCopyBackgroundRect(g, Canvas::Table, box);
        return;
    }
    drawBox(g, box, QString::fromStdString(text));
}

void fnDrawFoundationRankHints(TableGfx& g) {
    // One height, taken from foundation 0, serves the four hints. The box is 14 high, so 4 pixels
    // stay free above the card.
    const int y = fnFoundY(g.st, 0) - 18;
    for (int f = 0; f < 4; ++f)
        fnDrawFoundationRankHint(g, f, y);
}

void fnDrawStockRoundCounter(TableGfx& g) {
    SharedState& st = g.st;
    bool complete = false;
    const int remaining = fnStockRoundRemaining(st, complete);
    const QRect box(st.CardWidth / 2 + stockBaseX(st, 1) - 20,
                    stockBaseYScrolled(st, 1) + st.CardHeight + 10, 40, 14);
    // The helper gives the rounds left and the text shows the rounds done: 5 remaining reads
    // "15/20".
    drawBox(g, box, QString("%1/20").arg(20 - remaining));
}

// The window is not touched, so the card stays visible there until the buffer is painted onto it.
bool fnEraseGridCard(TableGfx& g, int code) {
    int x = -1, y = -1;
    if (!fnGridCardPosition(g.st, code, x, y)) return false;
    fnCopyBackgroundRect(g, Canvas::Table, QRect(x, y, g.st.CardWidth, g.st.CardHeight));
    return true;
}

void fnDrawPokerPanel(TableGfx& g, const QImage& panel) {
    SharedState& st = g.st;
    // Without a picture the play state keeps the panel's earlier place.
    if (panel.isNull()) return;
    const QSize size = fnLogicalSize(panel);
    // Under the waste's layout place: the waste's thickness does not move the panel.
    const int x = stockBaseX(st, 1) - (size.width() - st.CardWidth) / 2;
    // The panel is centred on the card row of tableau pile 10: with cards 96 high and a panel of
    // 120, it starts 12 pixels above the row.
    const int y = fnTableauTop(st, 10) + (st.CardHeight - size.height()) / 2;
    for (Canvas c : {Canvas::Window, Canvas::Table}) {
        QPainter p(&g.canvas(c));
        p.drawImage(x, y + g.scrollShift(c), panel);
    }
    if (g.windowChanged) g.windowChanged(QRect(QPoint(x, y), size));
    st.PlayState[ps::PokerPanelX] = static_cast<int16_t>(x);
    st.PlayState[ps::PokerPanelY] = static_cast<int16_t>(y);
    st.PlayState[ps::PokerPanelW] = static_cast<int16_t>(size.width());
    // This word takes the panel's top edge with the scroll offset added, not y plus the height.
    st.PlayState[ps::PokerPanelBottom] =
        static_cast<int16_t>(y + st.PlayState[ps::VertScrollOffset]);
}

void fnDrawPokerPanelText(TableGfx& g, const std::string& hand, const std::string& points,
                          const std::string& totalLabel, const std::string& totalText) {
    const auto& ps = g.st.PlayState;
    const int x = ps[ps::PokerPanelX] + 7, y = ps[ps::PokerPanelY];
    const int right = ps[ps::PokerPanelX] + ps[ps::PokerPanelW] - 10;
    QFont bold = overlayFont();
    bold.setBold(true);
    const QFontMetrics fm(overlayFont());
    // Each written line is cleared to the panel's edge, so a shorter text replaces a longer one.
    const auto line = [&](int top, const std::string& boldPart, const std::string& plainPart) {
        for (Canvas c : {Canvas::Window, Canvas::Table}) {
            QPainter p(&g.canvas(c));
            const int shift = g.scrollShift(c);
            // The width is held at zero or more, so a panel narrower than the two margins gives an
            // empty rectangle rather than a negative one.
            p.fillRect(QRect(x, top + shift, std::max(0, right - x), fm.height()), Qt::white);
            p.setPen(Qt::black);
            p.setFont(bold);
            const QString b = QString::fromStdString(boldPart);
            p.drawText(QPoint(x, top + shift + fm.ascent()), b);
            // The plain part starts where the bold part ends, so the width is measured with the
            // bold font.
            const int after = x + QFontMetrics(bold).horizontalAdvance(b);
            p.setFont(overlayFont());
            p.drawText(QPoint(after, top + shift + fm.ascent()), QString::fromStdString(plainPart));
        }
        if (g.windowChanged) g.windowChanged(QRect(x, top, std::max(0, right - x), fm.height()));
    };
    // A skipped line is not cleared either and keeps its earlier text, while the total is written
    // on each call.
    if (!hand.empty()) line(y + 5, hand, "");
    if (!points.empty()) line(y + 21, "", points);
    line(y + 41, totalLabel, totalText);
}

void fnDrawPokerTotal(TableGfx& g, int total) {
    fnDrawPokerPanelText(g, "", "", "Total", ": " + std::to_string(total) + " points");
}

void fnHighlightPokerHand(TableGfx& g, const std::array<int, 5>& piles) {
    for (int pile : piles) {
        // Numbers outside the tableau are passed over, so an entry of -1 is harmless.
        if (pile < 0 || pile >= kTableauPiles) continue;
        const int x = g.st.geometry.TableauX[pile], y = fnTableauTop(g.st, pile);
        fnHighlightCard(g, Canvas::Table, false, x, y, x + g.st.CardWidth, y + g.st.CardHeight);
    }
    fnPaintTableFromBuffer(g);
}

void fnHighlightSelection(TableGfx& g, Canvas c, bool onWindow) {
    const SharedState& st = g.st;
    const int type = st.GameDef[gd::GameType];
    // In other games foundation 0 is an ordinary pile, and its cards must not be inverted.
    if (type != 3 && type != 4 && st.GameDef[gd::PairSum] == 0) return;
    const std::string selection(fnPile(st.FoundationPiles, 0));
    // Cards take three characters each; an incomplete group at the end is ignored.
    for (size_t i = 0; i + 3 <= selection.size(); i += 3) {
        int l = 0, t = 0, r = 0, b = 0;
        const int code = fnCardAt(selection, i);
        if (code > 0 && fnFindCardRect(st, code, l, t, r, b))
            fnHighlightCard(g, c, onWindow, l, t, r, b);
    }
}

} // namespace kst
