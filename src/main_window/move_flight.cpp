#include "main_window/move_flight.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <string>
#include <tuple>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/table_view.h"
#include "drawing/card_flight.h"
#include "drawing/pile_redraw.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "engine/cards.h"
#include "layout/card_positions.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/waits.h"

namespace kst {

namespace {

// The pause before a card turned from the stock leaves it.
constexpr int kStockTurnPauseMs = 10;
// A card turned round within its pile: how far it hops, how long it stays up, and the pause
// after it is down again.
constexpr int kHop = 30, kHopPauseMs = 10, kTurnedRoundPauseMs = 50;

QRect cardRect(const SharedState& st, PileId pile, int k) {
    const PileRect r = fnCardRectInPile(st, pile, k);
    return QRect(r.left, r.top, st.CardWidth, st.CardHeight);
}

// Three pixels of each corner are clear, so that the flying card looks as round as a card lying
// on the table: whatever lies under it shows there.
void clearCorners(QImage& card, int scale) {
    const int w = card.width(), h = card.height();
    const auto clear = [&](int x, int y) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                card.setPixelColor(x * scale + dx, y * scale + dy, Qt::transparent);
    };
    const int right = w / scale - 1, bottom = h / scale - 1;
    for (const auto& [x, y, sx, sy] :
         {std::tuple{0, 0, 1, 1}, {right, 0, -1, 1}, {0, bottom, 1, -1}, {right, bottom, -1, -1}}) {
        clear(x, y);
        clear(x + sx, y);
        clear(x, y + sy);
    }
}

// The moving cards as the target pile shows them, each face or back as it lies there.
QImage flyingPicture(TableGfx& g, const CardMove& m, PileId to, int toSlot, const QRect& body) {
    const SharedState& st = g.st;
    QImage picture(body.size() * g.scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(g.scale);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const std::string_view cards = fnPileCards(st, to);
    for (int i = 0; i < std::max(m.cards, 1); ++i) {
        const int code = fnPileEntry(cards, toSlot + i);
        if (code <= 0) continue;
        QImage face = (m.asBack || fnIsCardFaceDown(st, code))
                          ? g.pics.CardBackBitmap
                          : g.pics.CardFaceBitmaps[size_t((code - 1) % 52)].image();
        if (face.isNull()) continue;
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        clearCorners(face, g.scale);
        face.setDevicePixelRatio(g.scale);
        p.drawImage(cardRect(st, to, toSlot + i).topLeft() - body.topLeft(), face);
    }
    return picture;
}

} // namespace

bool fnMoveFlies(TfrmMain& w, const CardMove& m) {
    const SharedState& st = w.state();
    switch (m.flight) {
    case Flight::None:
        return false;
    case Flight::Cards:
        if (!prefNotN(st, pref::CardsAnimate, pref::CardsAnimateW)) return false;
        break;
    case Flight::Redeal:
        if (!prefNotN(st, pref::RedealAnimation, pref::RedealAnimationW)) return false;
        break;
    }
    TableSurface* table = w.table();
    // A demonstration that plays by itself moves its cards as a game does.
    if (!table || !table->isVisible() || (!st.GameRunning && !st.DemoMode)) return false;
    if (table->mouse() && table->mouse()->delivers(m.card)) return false;
    const PileId from = fnParsePileName(m.from), to = fnParsePileName(m.to);
    return from.kind != PileKind::None && to.kind != PileKind::None && fnPilePlaced(st, from);
}

void fnFlyMove(TfrmMain& w, const CardMove& m) {
    SharedState& st = w.state();
    TableGfx& g = w.gfx();
    const TfrmMain::RunningLoop busy(w);
    const PileId from = fnParsePileName(m.from), to = fnParsePileName(m.to);
    std::string* toPile = fnPileString(st, to);
    std::string* fromPile = fnPileString(st, from);
    if (!toPile || !fromPile) return;
    const int n = std::max(m.cards, 1);

    // The position before the move, as far as this flight is concerned: the cards stood at
    // fromSlot of their pile and are not on the target yet.
    const std::string toNow = *toPile;
    const int toCount = int(toNow.size() / 3);
    const int toSlot =
        std::clamp(m.toSlot >= 0 ? m.toSlot : toCount - n, 0, std::max(toCount - n, 0));
    const std::string moved = toNow.substr(size_t(toSlot) * 3, size_t(n) * 3);
    std::string toWithout = toNow;
    toWithout.erase(size_t(toSlot) * 3, moved.size());
    const bool samePile = from == to;
    const std::string fromNow = samePile ? toWithout : *fromPile;
    const std::string fromBefore = fnSourceBeforeMove(fromNow, moved, m.fromSlot);

    *toPile = toWithout;
    *fromPile = fromBefore;
    QPoint start =
        cardRect(st, from, std::min(m.fromSlot, int(fromBefore.size() / 3) - 1)).topLeft();
    const bool turnedFromStock = m.from == "Mazzo" && (to.kind == PileKind::Stock && to.index > 0);
    if (turnedFromStock) start -= QPoint(g.flags.ShadowOffset, g.flags.ShadowOffset);
    *fromPile = fromNow;
    // The cards leave their place: the table buffer shows the table without them.
    const bool whole = fnMoveNeedsWholeTable(st, m);
    if (whole)
        w.fnRedrawTable();
    else
        fnRedrawMoveSource(g, m, fromNow, fromBefore);
    *toPile = toNow;

    QRect body;
    for (int i = 0; i < n; ++i)
        body |= cardRect(st, to, toSlot + i);
    QPoint end = body.topLeft();
    if (!fnPilePlaced(st, to)) end = QPoint(-3 * st.CardWidth, -3 * st.CardHeight);
    MovingPicture picture;
    picture.image = flyingPicture(g, m, to, toSlot, body);

    fnPaintTableFromBuffer(g);
    picture.moveTo(g, start);
    g.showNow(QRect(QPoint(0, 0), g.WindowSize));
    if (turnedFromStock) fnDelay(kStockTurnPauseMs);
    const int pause = prefInt(st, pref::SpeedMoveCard, pref::SpeedMoveCardW, 10);
    if (samePile) {
        // A card turned round within its pile hops off it, up and left, and back on.
        const QPoint hop = start - QPoint(kHop, kHop);
        fnFlyPicture(g, picture, start, hop, pause);
        fnDelay(kHopPauseMs);
        fnFlyPicture(g, picture, hop, end, pause);
    } else {
        fnFlyPicture(g, picture, start, end, pause);
    }

    // Put down: the target shows the cards, and the window shows the table buffer again.
    if (whole)
        w.fnRedrawTable();
    else
        fnRedrawPileOnTable(g, m.to);
    picture.shown = QRect();
    fnPaintTableFromBuffer(g);
    g.showNow(body.united(QRect(end, fnLogicalSize(picture.image))));
    if (samePile) fnDelay(kTurnedRoundPauseMs);
    // Without a pause between steps nothing was painted that the flights did not paint: a window
    // uncovered meanwhile is painted now, while input still waits.
    if (pause < 1) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kst
