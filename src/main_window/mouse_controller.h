// The table's mouse: a press picks up a card or run, turns a face-down top card, acts on the
// stock or plays a card as the game's rules say; a drag carries the picture under the pointer;
// the release drops it on the best of the overlapped piles or flies it back; right and double
// clicks send a card to its best pile. Every move goes through the engine's checks and executor.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <string>

#include "app/pile_geometry.h"
#include "drawing/card_flight.h"
#include "engine/drop_checks.h"
#include "layout/hit_test.h"
#include "main_window/table_surface.h"

namespace kst {

class TfrmMain;
struct SharedState;

class MouseController final : public QObject, public TableMouse {
    Q_OBJECT
  public:
    // Attaches itself to the window's table; a child of the window.
    explicit MouseController(TfrmMain& window);
    ~MouseController() override;

    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) override;
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint at) override;
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) override;
    void doubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) override;

    bool dragging() const { return card_ != 0; }
    bool delivers(int card) const override { return card != 0 && delivering_ == card; }
    // Where the held picture shows on the window, its shadow included; null when none shows.
    QRect pictureShown() const { return picture_.shown; }

  private:
    bool pressOnCard(const PileHit& hit, bool& single);
    void flyToSecondWaste(int card, const PileRect& from);
    void liftPicture(int card, bool single, const PileRect& hit, bool shadow);
    void startDrag(int card, bool single, QPoint at, const PileRect& hit);
    bool dropOnBestTarget(const PileRect& dragged);
    bool targetTakes(const DropRequest& request);
    bool flyAndDrop(const DropRequest& request);
    void flyBack();
    void endDrag();
    bool autoMoveCard(bool doubleClick, QPoint at);
    void peek(int card, const PileRect& hit);
    void scrollNearEdges(int y);
    void showPointer(bool dragging);
    void endGameIfWon();

    TfrmMain& w_;
    SharedState& st;
    int card_ = 0; // the dragged card; 0 when no drag
    bool single_ = true;
    bool dragPointer_ = false; // the dragging form of the pointer shows
    bool liftOnPress_ = true;  // off for the press that a double click stands in for
    QPoint grab_;              // pointer minus the picture's top-left corner
    QPoint origin_;            // where the picture was picked up
    MovingPicture picture_;
    int delivering_ = 0; // the card whose drop the engine is carrying out
};

} // namespace kst
