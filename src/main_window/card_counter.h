// The card counter: a small window floating above the table with one cell per card of the game,
// showing whether the card is face up somewhere, face down, or not yet accounted for. It reads
// the piles and the card table and has no logic of play.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

#include "app/preferences_as_read.h"
#include "drawing/picture_lookup.h"

class QAction;
class QLabel;
class QMenuBar;

namespace kst {

struct SharedState;

// Where a reported card lies: the stock group or anywhere else.
enum CardCounterArea { CounterElsewhere = 0, CounterStock = 1, CounterWaste = 2 };
enum CardCounterMode { CounterShow = 1, CounterNone = 2 };

class TfrmCardCounter final : public QWidget {
    Q_OBJECT
  public:
    TfrmCardCounter(SharedState& st, PictureLookup pictures, QWidget* parent = nullptr);

    // True while a game runs (the main window's flag); the counter only rebuilds then.
    std::function<bool()> gameRunning;
    // Closing the window from its frame: the main window unticks its menu item and repaints.
    std::function<void()> onClosed;
    // The window stands where the player left it (its saved place, or a place it was shown at).
    bool hasPlace = false;

    void fnCardCounterPrepare();
    void fnCardCounterUpdate();
    void fnCardCounterRefreshIfVisible();
    void fnCardCounterSetCard(int code, int area, int mode, bool faceUp);
    void fnCardCounterShowWasteTop(int area);
    void fnCardCounterDrawCell(int code, bool faceUp, int mode);
    // Writes and reads the six keys of the settings file. Loading runs the toggle through
    // `showCounter` when the window was left open. Saving writes only the keys whose values the
    // player changed since they were read (or last written): another copy's stay.
    void fnCardCounterSavePrefs();
    void fnCardCounterLoadPrefs(const std::function<void()>& showCounter);

    bool tableauOnly() const;
    bool stockOnly() const;
    bool inverted() const;
    const QImage& grid() const { return grid_; }
    // The client height the window takes for a game of `cards` cards.
    static int gridHeightFor(int cards);

    // The place of the window's frame, kept as the settings file holds it.
    void setFramePlace(QPoint place);

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void rebuildForTable();
    void optionClicked(QAction* which);
    void showGrid();
    int cellRowY(int code) const;

    SharedState& st_;
    PictureLookup pictures_;
    QMenuBar* menu_ = nullptr;
    QAction* mnuTableau_ = nullptr;
    QAction* mnuStock_ = nullptr;
    QAction* mnuInverted_ = nullptr;
    QLabel* imgBack_ = nullptr;
    QImage grid_;
    QPoint framePlace_{-1, -1};
    std::array<int, 16> rowY_{};
    PreferencesAsRead asRead_;
};

} // namespace kst
