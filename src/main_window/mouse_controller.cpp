#include "main_window/mouse_controller.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <tuple>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "drawing/erase_cards.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "engine/autoplay.h"
#include "engine/card_press.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/grid_checks.h"
#include "engine/move_executor.h"
#include "engine/pairing_press.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/stock_actions.h"
#include "layout/card_positions.h"
#include "layout/drop_targets.h"
#include "layout/hit_test.h"
#include "main_window/main_panels.h"
#include "main_window/main_window.h"
#include "platform/gui/logical_pixels.h"
#include "platform/ticks.h"

namespace kst {

namespace {

constexpr int kGolf = 2, kEddy = 12, kGolfWrap = 15;
constexpr int kScrollStep = 50;

int word(const SharedState& st, int n) {
    return st.GameDef[size_t(n)];
}

int flightPause(const SharedState& st) {
    return prefInt(st, pref::SpeedMoveCard, pref::SpeedMoveCardW, 10);
}

bool golfType(int type) {
    return type == kGolf || type == kEddy || type == kGolfWrap;
}

} // namespace

MouseController::MouseController(TfrmMain& window)
    : QObject(&window), w_(window), st(window.state()) {
    w_.setMouseController(this);
}

MouseController::~MouseController() {
    if (w_.table() && w_.table()->mouse() == this) w_.setMouseController(nullptr);
}

void MouseController::endGameIfWon() {
    if (st.GameWonFlag) w_.endFinishedGame();
}

void MouseController::mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                QPoint at) {
    st.LastMouseMoveTick = -1;
    if (w_.panels().pnlPilesSize) w_.panels().pnlPilesSize->hide();
    if (st.DemoMode) {
        st.ui->beep(0);
        return;
    }
    if (!st.GameRunning || card_ != 0) return;
    st.PlayState[ps::MovedWhileDragging] = 0;
    if (w_.flags.SwallowNextClick) {
        w_.flags.SwallowNextClick = false;
        return;
    }
    w_.fnRefreshClockAndPaint();
    st.PlayState[ps::MouseDownX] = int16_t(at.x());
    st.PlayState[ps::MouseDownY] = int16_t(at.y());
    const PileHit hit = fnPileAtPoint(st, at.x(), at.y());
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);

    if (button == Qt::RightButton && !ctrl) {
        if (hit.card > 0) autoMoveCard(false, at);
        return;
    }
    if (fnIsSelectionPairingGame(st)) {
        // Only left presses count: on a tableau card they select, on the stock some games deal.
        std::string reason;
        if (button == Qt::LeftButton && hit.pile.kind == PileKind::Tableau && hit.card > 0)
            fnPressCard(st, hit.card, reason);
        else if (button == Qt::LeftButton && hit.pile.kind == PileKind::Stock)
            fnPairingStockPress(st);
        return;
    }
    if (button != Qt::LeftButton) {
        // A fanned reserve shows a covered card whole too; a squared one has nothing to show.
        const int reserveSpread = fnSpreadStyle(st, PileKind::Reserve);
        const bool fanned =
            hit.pile.kind == PileKind::Tableau ||
            (hit.pile.kind == PileKind::Reserve &&
             (reserveSpread == spread::VerticalFan || reserveSpread == spread::HorizontalFan));
        if (button == Qt::RightButton && hit.card > 0 && !fnIsCardFaceDown(st, hit.card) && fanned)
            peek(hit.card, hit.rect);
        else
            st.ui->beep(0);
        return;
    }
    if (hit.pile.kind == PileKind::Stock && hit.pile.index == 0) {
        std::string reason;
        fnStockPress(st, reason);
        // A deal may complete the win as any move may (the golf games' last stock card).
        endGameIfWon();
        return;
    }
    if (!hit.hit()) return;
    bool single = true;
    if (!pressOnCard(hit, single)) return;
    if (liftOnPress_)
        startDrag(hit.card, single, at, hit.rect);
    else
        fnEndDrag(st);
}

// The press's meaning for the card under it; true when a drag of it starts.
bool MouseController::pressOnCard(const PileHit& hit, bool& single) {
    const int card = hit.card;
    const std::string& pileName = hit.name;
    const int type = word(st, gd::GameType);
    const PileId pile = fnParsePileName(pileName);
    std::string reason;
    const bool tableauOrReserve = pile.kind == PileKind::Tableau || pile.kind == PileKind::Reserve;
    if (card <= 0) {
        // An empty waste serves as the redeal button of some games.
        const bool stockEmpty = fnPileCards(st, PileId{PileKind::Stock, 0}).empty();
        if (pile.kind == PileKind::Stock && pile.index == 1 && stockEmpty &&
            word(st, gd::RedealKind) > 0)
            fnExecuteMove(st, 0, "Mazzo_Redeal");
        return false;
    }
    if (tableauOrReserve && golfType(type)) {
        // A covered card: Eddy refuses it aloud, the other golf games ignore it.
        if (!fnFindCardPile(st, card)) {
            if (type == kEddy) st.ui->beep(0);
            return false;
        }
        if (!fnCanPlayToSecondWaste(st, card, reason)) {
            st.ui->beep(0);
            return false;
        }
        flyToSecondWaste(card, hit.rect);
        delivering_ = card;
        fnPlayToSecondWaste(st, card, reason);
        delivering_ = 0;
        endGameIfWon();
        return false;
    }
    // A press that chooses the card (the pairs games) or turns a face-down top card where it
    // lies lifts nothing, nor does a refused choice.
    if (fnPressCard(st, card, reason) != CardPress::NotAChoice) return false;
    const PickUp taken = fnPickUpCard(st, card, reason);
    if (taken == PickUp::Nothing) return false;
    single = taken == PickUp::Single;
    return true;
}

// Takes the picture of the card (and of the run above it unless single) off the table: the table
// buffer and the window lose the cards, the picture keeps them. The picture is not shown yet.
void MouseController::liftPicture(int card, bool single, const PileRect& hit, bool shadow) {
    TableGfx& g = w_.gfx();
    const int where = fnWhereIsCard(st, card);
    int height = st.CardHeight;
    if (!single) {
        height = std::max(st.CardHeight,
                          fnPileBottom(st, PileId{PileKind::Tableau, where - 1}) - hit.top);
    }
    const QRect body(hit.left, hit.top, st.CardWidth, height);
    // A covered card taken alone (a fanned reserve's) shows whole in its picture.
    if (single && (loc::isReserve(where) || loc::isTableau(where)) && !fnFindCardPile(st, card) &&
        !fnIsCardFaceDown(st, card))
        fnDrawCard(g, card, hit.left, hit.top, 0, Canvas::Window, false);
    picture_ = MovingPicture{};
    picture_.image = g.windowPicture(body);
    picture_.shadow = shadow;
    g.flags.DragRectHeight = height;
    fnDrawTableWithoutCard(g, card, single);
    // Where piles overlap, the table was drawn again whole and a neighbour may have moved up
    // into the gap: the window shows all of it.
    fnPaintTableFromBuffer(g);
    origin_ = body.topLeft();
}

// A golf-type play: the card is picked up as a drag would (lifted on its shadow, with its
// sound) and flies at once from there onto the second waste before it goes there.
void MouseController::flyToSecondWaste(int card, const PileRect& from) {
    const PileId waste{PileKind::Stock, 2};
    const bool shadow = prefNotN(st, pref::CardsShadowed, pref::CardsShadowedW);
    if (!prefNotN(st, pref::CardsAnimate, pref::CardsAnimateW) || !fnPilePlaced(st, waste)) {
        if (shadow)
            st.view->playSound("card_up.wav", prefYes(st, pref::SoundsCardUp, pref::SoundsCardUpW));
        return;
    }
    const TfrmMain::RunningLoop busy(w_);
    liftPicture(card, true, from, shadow);
    const int lift = shadow ? w_.gfx().flags.ShadowOffset - 2 : 0;
    const QPoint lifted = origin_ - QPoint(lift, lift);
    picture_.moveTo(w_.gfx(), lifted);
    if (shadow)
        st.view->playSound("card_up.wav", prefYes(st, pref::SoundsCardUp, pref::SoundsCardUpW));
    // Shadows never fly.
    picture_.shadow = false;
    const QPoint to(fnCardLeftInPile(st, waste, 0, false), fnCardTopInPile(st, waste, 0, false));
    fnFlyPicture(w_.gfx(), picture_, lifted, to, flightPause(st), false,
                 shadow ? w_.gfx().flags.ShadowOffset : 0);
    picture_ = MovingPicture{};
}

void MouseController::startDrag(int card, bool single, QPoint at, const PileRect& hit) {
    card_ = card;
    single_ = single;
    liftPicture(card, single, hit, prefNotN(st, pref::CardsShadowed, pref::CardsShadowedW));
    // A shadowed card is lifted off the table as it is picked up: up and left, its shadow below.
    const int lift = picture_.shadow ? w_.gfx().flags.ShadowOffset - 2 : 0;
    grab_ = at - (origin_ - QPoint(lift, lift));
    picture_.moveTo(w_.gfx(), origin_ - QPoint(lift, lift));
    if (picture_.shadow)
        st.view->playSound("card_up.wav", prefYes(st, pref::SoundsCardUp, pref::SoundsCardUpW));
}

void MouseController::mouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) {
    st.LastMouseMoveTick = -1;
    if (card_ != 0) {
        st.PlayState[ps::MovedWhileDragging] = 1;
        showPointer(true);
        scrollNearEdges(at.y());
        picture_.moveTo(w_.gfx(), at - grab_);
        return;
    }
    if (st.PlayState[ps::StockHintShown] == 1) {
        // Leaving the pressed empty stock (or waste) drops the redeal that waited for the release.
        const PileId pressed{PileKind::Stock, word(st, gd::StockOnTable) == 1 ? 0 : 1};
        const int x = fnPileX(st, pressed), y = fnPileY(st, pressed);
        if (at.x() < x || at.x() > x + st.CardWidth || at.y() < y || at.y() > y + st.CardHeight) {
            st.view->stockRedealMark(false);
            st.PlayState[ps::StockHintShown] = 0;
        }
        return;
    }
    if (!st.GameRunning) return;
    st.LastMouseMoveTick = int32_t(fnGetTickCount());
    const QPoint hover(st.PlayState[ps::HoverX], st.PlayState[ps::HoverY]);
    if (hover != at && w_.panels().pnlPilesSize) w_.panels().pnlPilesSize->hide();
    st.PlayState[ps::HoverX] = int16_t(at.x());
    st.PlayState[ps::HoverY] = int16_t(at.y());
}

// The player's table pointer, or its dragging form; a pointer the library lacks changes nothing.
void MouseController::showPointer(bool dragging) {
    if (dragging == dragPointer_) return;
    dragPointer_ = dragging;
    const int id = prefInt(st, pref::Cursor, pref::CursorW, 11) + (dragging ? 10 : 0);
    const QCursor pointer = w_.pointer(id);
    if (pointer.shape() == Qt::BitmapCursor) w_.table()->setCursor(pointer);
}

void MouseController::scrollNearEdges(int y) {
    QScrollBar* bar = w_.panels().scrBarMain;
    if (!bar || !bar->isVisible()) return;
    const QWidget* line = w_.panels().pnlLineaNera;
    const int top = line && line->isVisible() ? line->y() : 0;
    const int before = bar->value();
    if (before > 0 && y - 5 < top)
        bar->setValue(before - kScrollStep);
    else if (y + 5 > w_.table()->height() && before < bar->maximum())
        bar->setValue(before + kScrollStep);
    if (bar->value() == before) return;
    const QSignalBlocker quiet(bar);
    w_.fnApplyTableScroll(true);
    picture_.shown = QRect();
}

void MouseController::mouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    showPointer(false);
    if (st.PlayState[ps::StockHintShown] == 1) fnStockRelease(st);
    if (card_ != 0) {
        const QPoint corner = picture_.shown.topLeft();
        const PileRect dragged{corner.x(), corner.y(), corner.x() + st.CardWidth,
                               corner.y() + fnLogicalSize(picture_.image).height()};
        const bool moved = st.PlayState[ps::MovedWhileDragging] != 0 && dropOnBestTarget(dragged);
        if (moved)
            endDrag();
        else
            flyBack();
        endGameIfWon();
    }
    if (!w_.flags.PeekPos.isNull()) {
        fnCopyTableToWindow(w_.gfx(), QRect(w_.flags.PeekPos, QSize(st.CardWidth, st.CardHeight)));
        w_.flags.PeekPos = QPoint();
    }
    if (!st.GameRunning) return;
    fnAutoFillEmptyTableaus(st);
    // Automatic play, when it is switched on, goes on from whatever the release left.
    fnAutoplayUntilStill(st);
}

bool MouseController::dropOnBestTarget(const PileRect& dragged) {
    std::vector<DropCandidate> targets = fnFindDropTargets(st, dragged);
    if (targets.empty()) return false;
    if (word(st, gd::FirstMoveToFoundation) != 0 && st.PlayState[ps::MovesSinceDeal] == 0) {
        int kinds[4] = {65535, 65535, 65535, 65535};
        for (size_t i = 0; i < targets.size(); ++i)
            kinds[i] = targets[i].targetKind;
        if (!fnRestrictToFoundation(st, card_, "", kinds, int(targets.size()))) return false;
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i].targetKind = kinds[i];
    }
    for (const DropCandidate& c : targets)
        if (c.targetKind != 65535 && flyAndDrop(DropRequest{card_, c.targetKind, c.index, false}))
            return true;
    return false;
}

// Whether the foundation, tableau pile or reserve takes the moving card; the waste is judged by
// the drop itself.
bool MouseController::targetTakes(const DropRequest& r) {
    const char* group = r.targetKind == kind::Foundation ? "Dest"
                        : r.targetKind == kind::Tableau  ? "Fila"
                        : r.targetKind == kind::Reserve  ? "Appogg"
                                                         : nullptr;
    return !group || fnCanDropOn(st, r.card, group + std::to_string(r.index + 1));
}

// Only a legal drop flies: the checks are asked before the picture moves. A tableau pile takes
// the picture where its next card goes, the other piles on their top card.
bool MouseController::flyAndDrop(const DropRequest& r) {
    if (!targetTakes(r)) return false;
    const bool animate = prefNotN(st, pref::CardsAnimate, pref::CardsAnimateW);
    if (animate && !picture_.shown.isNull() && r.targetKind != kind::Waste) {
        const PileKind group = r.targetKind == kind::Foundation ? PileKind::Foundation
                               : r.targetKind == kind::Tableau  ? PileKind::Tableau
                                                                : PileKind::Reserve;
        const PileId target{group, r.index};
        const bool onTop = group == PileKind::Tableau && !fnPileCards(st, target).empty();
        const QPoint to(fnCardLeftInPile(st, target, 0, onTop),
                        fnCardTopInPile(st, target, 0, onTop));
        // A card carried on its shadow flies lifted and drops onto its place; shadows never fly.
        const bool shadow = picture_.shadow;
        const int lift = shadow ? w_.gfx().flags.ShadowOffset : 0;
        picture_.shadow = false;
        fnFlyPicture(w_.gfx(), picture_, picture_.shown.topLeft(), to, flightPause(st), false,
                     lift);
        picture_.shadow = shadow;
    }
    delivering_ = r.card;
    const bool moved = fnDropOnTarget(st, r);
    delivering_ = 0;
    return moved;
}

void MouseController::flyBack() {
    TableGfx& g = w_.gfx();
    if (prefNotN(st, pref::CardsAnimate, pref::CardsAnimateW) && !picture_.shown.isNull()) {
        picture_.shadow = false;
        fnFlyPicture(g, picture_, picture_.shown.topLeft(), origin_, flightPause(st));
    }
    // The table buffer lacks the picked-up cards: the table is drawn whole again.
    picture_.shown = QRect();
    w_.fnRedrawTable();
    if (prefNotN(st, pref::CardsShadowed, pref::CardsShadowedW))
        st.view->playSound("card_down.wav",
                           prefYes(st, pref::SoundsCardDown, pref::SoundsCardDownW));
    endDrag();
}

void MouseController::endDrag() {
    card_ = 0;
    picture_ = MovingPicture{};
    fnEndDrag(st);
}

void MouseController::doubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  QPoint at) {
    // The double click stands in for the second press of the pair. On the stock it is a second
    // stock click. Elsewhere a card sent to its best pile swallows the press; when nothing moved,
    // the press still plays, selects or turns a card, so quick clicks in golf and pairing games
    // all count, but it lifts nothing: the first click of the pair has just lifted that card and
    // let it fall back.
    if (button != Qt::LeftButton || card_ != 0 || !st.GameRunning || st.DemoMode) {
        mouseDown(button, modifiers, at);
        return;
    }
    const PileHit hit = fnPileAtPoint(st, at.x(), at.y());
    const bool onStock = hit.pile.kind == PileKind::Stock && hit.pile.index == 0;
    const bool allowed =
        prefYes(st, pref::DoubleClickToFoundations, pref::DoubleClickToFoundationsW) ||
        prefYes(st, pref::DoubleClickToTableaus, pref::DoubleClickToTableausW);
    if (!onStock && allowed && autoMoveCard(true, at)) return;
    const QScopedValueRollback noLift(liftOnPress_, false);
    mouseDown(button, modifiers, at);
}

// Sends the card under the point to its best pile by the road's switches; true when it moved.
bool MouseController::autoMoveCard(bool doubleClick, QPoint at) {
    const PileHit hit = fnPileAtPoint(st, at.x(), at.y());
    const int card = hit.card;
    if (card <= 0 || fnIsCardFaceDown(st, card)) return false;
    bool may = false, single = true;
    switch (hit.pile.kind) {
    case PileKind::Foundation: {
        const int back = word(st, gd::FoundationTakeBack);
        may = back == 1 || (back == 2 && fnCardsInPile(st, hit.pile) >= 2);
        break;
    }
    case PileKind::Stock:
        may = hit.pile.index == 1;
        break;
    case PileKind::Reserve:
        may = true;
        break;
    case PileKind::Tableau:
        if (word(st, gd::GridRows) > 0 && word(st, gd::GridColumns) > 0 &&
            !fnGridColumnFree(st, hit.name))
            break;
        if (word(st, gd::MaxRun) != 0 && fnFindCardPile(st, card)) {
            may = true;
        } else if (fnIsRunSizeAllowed(st, card, false)) {
            may = true;
            single = fnFindCardPile(st, card);
        }
        break;
    default:
        break;
    }
    if (!may) return false;
    const bool toFoundations =
        doubleClick ? prefYes(st, pref::DoubleClickToFoundations, pref::DoubleClickToFoundationsW)
                    : prefYes(st, pref::RightClickToFoundations, pref::RightClickToFoundationsW);
    const bool toTableaus =
        doubleClick ? prefYes(st, pref::DoubleClickToTableaus, pref::DoubleClickToTableausW)
                    : prefYes(st, pref::RightClickToTableaus, pref::RightClickToTableausW);
    if (!toFoundations && !toTableaus) return false;
    // The card flies to the first pile that takes it; it leaves its place only then.
    const bool animate = prefNotN(st, pref::CardsAnimate, pref::CardsAnimateW);
    bool lifted = false;
    const DropHandler flyThere = [&](SharedState&, const DropRequest& r) {
        if (animate && !lifted && r.targetKind != kind::Waste && targetTakes(r)) {
            liftPicture(card, single, hit.rect, false);
            picture_.moveTo(w_.gfx(), origin_);
            lifted = true;
        }
        return flyAndDrop(r);
    };
    const bool moved = fnSendCardToBestPile(st, card, toFoundations, toFoundations, toTableaus,
                                            false, single, flyThere);
    if (lifted) {
        picture_ = MovingPicture{};
        if (!moved) w_.fnRedrawTable();
    }
    endGameIfWon();
    return moved;
}

void MouseController::peek(int card, const PileRect& hit) {
    fnDrawCard(w_.gfx(), card, hit.left, hit.top, 0, Canvas::Window, false);
    w_.flags.PeekPos = QPoint(hit.left, hit.top);
}

} // namespace kst
