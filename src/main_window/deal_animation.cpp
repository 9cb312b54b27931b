#include "main_window/deal_animation.h"

#include <string>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/table_view.h"
#include "drawing/card_flight.h"
#include "drawing/table_drawing.h"
#include "engine/cards.h"
#include "engine/play_prefs.h"
#include "layout/card_positions.h"
#include "platform/gui/waits.h"

namespace kst {

namespace {

constexpr int kRowSpread = 4;
// The short waits of each card's way out of the deck; the flights themselves do not pause.
constexpr uint32_t kBeforeCardMs = 2, kFaceOnDeckMs = 2, kBeforeFlightMs = 1;
constexpr uint32_t kDeckShownMs = 100;

int cardsIn(const std::string& pile) {
    return int(pile.size() / 3);
}

const std::string& pileAt(const std::vector<std::string>& list, int i) {
    static const std::string none;
    return size_t(i) < list.size() ? list[size_t(i)] : none;
}

// Where the cards come from: the stock, else the waste, a nearly empty first reserve, the
// second waste or the first foundation, the first that lies on the table.
QPoint deckPlace(const SharedState& st, bool& skipFirstReserve) {
    skipFirstReserve = false;
    const PileId stock{PileKind::Stock, 0}, waste{PileKind::Stock, 1};
    const bool stockEmpty = fnCardsInPile(st, stock) == 0;
    const auto place = [&](PileId p) { return QPoint(fnPileX(st, p), fnPileY(st, p)); };
    if (fnPilePlaced(st, stock) && !(stockEmpty && fnCardsInPile(st, waste) > 0))
        return place(stock);
    if (fnPilePlaced(st, waste)) return place(waste);
    const PileId reserve{PileKind::Reserve, 0};
    if (fnPilePlaced(st, reserve) && fnCardsInPile(st, reserve) < 2) {
        skipFirstReserve = true;
        return place(reserve);
    }
    const PileId second{PileKind::Stock, 2};
    if (fnPilePlaced(st, second)) return place(second);
    return place(PileId{PileKind::Foundation, 0});
}

// The table as a plain full draw leaves it, shown on the window.
void plainDraw(TableGfx& g) {
    fnPaintBackgroundFromSettings(g, Canvas::Table);
    fnDrawTable(g, Canvas::Table, false);
    fnPaintTableFromBuffer(g);
}

} // namespace

void fnDealAnimation(TableGfx& g, Canvas c) {
    SharedState& st = g.st;
    const auto& geo = st.geometry;
    const auto used = [](int x) { return x > kPileAbsent; };

    // The piles' signs and the stock group come first; the cards then fly onto them.
    fnDrawStockAndFoundations(g, Canvas::Table, false, 0, 0, false);
    const bool signs = st.GameDef[gd::TableauSpread] != kRowSpread;
    bool anyCard = false;
    for (int r = 0; r < kReserveSlots; ++r)
        if (used(geo.ReserveX[size_t(r)])) {
            anyCard = anyCard || !pileAt(st.ReservePiles, r).empty();
            if (signs)
                fnDrawPileCard(g, "Appogg", "", r, 0, 0, 0, fnReserveX(st, r), fnReserveY(st, r),
                               false, Canvas::Table, true);
        }
    for (int t = 0; t < kTableauSlots; ++t)
        if (used(geo.TableauX[size_t(t)])) {
            anyCard = anyCard || !pileAt(st.TableauPiles, t).empty();
            if (signs)
                fnDrawPileCard(g, "Fila", "", t, 0, 0, 0, geo.TableauX[size_t(t)],
                               fnTableauTop(st, t), false, Canvas::Table, true);
        }
    fnPaintTableFromBuffer(g);
    if (!anyCard || c != Canvas::Window) {
        plainDraw(g);
        return;
    }

    bool skipFirstReserve = false;
    const QPoint deck = deckPlace(st, skipFirstReserve);
    fnDrawCardBack(g, deck.x(), deck.y(), st.CardHeight, Canvas::Table, true);
    fnPaintTableFromBuffer(g);
    g.showNow(QRect(QPoint(0, 0), g.WindowSize));
    fnDelay(kDeckShownMs);
    st.view->playSoundLoop("Shuffle", fnSwitchYes(st, pref::SoundsShuffle));

    // A card leaves the deck a little off its corner, flies fast and lands in the buffer.
    const QPoint start = deck + QPoint(st.CardWidth / 7, st.CardHeight / 7);
    const auto fly = [&](const std::string& kind, const std::string& pile, int index, int k,
                         PileId id, int pileX, int pileY) {
        const int code = fnCardAt(pile, size_t(k) * 3);
        MovingPicture card;
        if (code > 0) {
            const bool faceDown = fnIsCardFaceDown(st, code);
            card.image = faceDown ? g.pics.CardBackBitmap
                                  : g.pics.CardFaceBitmaps[size_t((code - 1) % 52)].image();
            const PileRect to = fnCardRectInPile(st, id, k);
            // A face-up card shows its face on the deck a moment before it leaves.
            fnDelay(kBeforeCardMs);
            if (!faceDown) {
                card.moveTo(g, deck);
                fnDelay(kFaceOnDeckMs);
            }
            card.moveTo(g, start);
            fnDelay(kBeforeFlightMs);
            fnFlyPicture(g, card, start, QPoint(to.left, to.top), 0, true);
        }
        fnDrawPileCard(g, kind, pile, index, k, 0, 0, pileX, pileY, false, Canvas::Table, true);
        // The card lands: the window shows it from the table buffer before the next one leaves.
        const PileRect at = fnCardRectInPile(st, id, k);
        const QRect landed = QRect(QPoint(at.left, at.top), QPoint(at.right, at.bottom))
                                 .adjusted(-2, -2, 2, 2)
                                 .united(card.shown);
        card.shown = QRect();
        fnCopyTableToWindow(g, landed);
        g.showNow(landed);
    };
    for (int r = skipFirstReserve ? 1 : 0; r < kReserveSlots; ++r) {
        if (!used(geo.ReserveX[size_t(r)])) continue;
        const std::string pile = pileAt(st.ReservePiles, r);
        for (int k = 0; k < cardsIn(pile); ++k)
            fly("Appogg", pile, r, k, PileId{PileKind::Reserve, r}, fnReserveX(st, r),
                fnReserveY(st, r));
    }
    int longest = 0;
    for (int t = 0; t < kTableauSlots; ++t)
        if (used(geo.TableauX[size_t(t)]))
            longest = std::max(longest, cardsIn(pileAt(st.TableauPiles, t)));
    const auto tableauCard = [&](int t, int k) {
        const std::string pile = pileAt(st.TableauPiles, t);
        if (!used(geo.TableauX[size_t(t)]) || k >= cardsIn(pile)) return;
        fly("Fila", pile, t, k, PileId{PileKind::Tableau, t}, geo.TableauX[size_t(t)],
            fnTableauTop(st, t));
    };
    if (st.GameDef[gd::DealOrder] != 0) {
        for (int t = 0; t < kTableauSlots; ++t)
            for (int k = 0; k < longest; ++k)
                tableauCard(t, k);
    } else {
        for (int k = 0; k < longest; ++k)
            for (int t = 0; t < kTableauSlots; ++t)
                tableauCard(t, k);
    }
    st.view->stopSound();
    // The deck is the stock group's (or a pile's) own picture again.
    plainDraw(g);
}

} // namespace kst
