// The panels of the main window around the table: time and score, the lines under the toolbar,
// the status bar, the pile-size hint, the demo panel and the table's scroll bar.
#pragma once

#include <QStyle>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QButtonGroup;
class QLabel;
class QScrollBar;
class QTimer;
class QToolButton;

namespace kst {

class ToolbarPanel;

// The row of replay controls shown while a demonstration runs.
class DemoPanel final : public QWidget {
    Q_OBJECT
  public:
    explicit DemoPanel(QWidget* parent);
    QToolButton *btnDemoPlay, *btnDemoStop, *btnDemoFirst, *btnDemoPrior, *btnDemoNext,
        *btnDemoLast, *btnDemoClose;
    QScrollBar* scbDemoMove;
    QLabel* pnlDemoCount;
    QButtonGroup* playStop;

    // Replays the demo from one move position to another; the demo player provides it.
    std::function<void(int from, int to)> demoGoto;
    // Switches the demonstration off (and hides this panel).
    std::function<void()> toggleDemo;
    // While Play is down the replay plays by itself, a position at a time: playNext plays the
    // next one with its moves shown (false when there was none), and canPlayNow tells whether the
    // window is free for it (no command, flight or dialog under way).
    std::function<bool()> playNext;
    std::function<bool()> canPlayNow;

    void fnDemoReleasePlayStop();
    void showCount();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void step(int to);
    void playTick();
    QTimer* play_;
    int trackStart_ = 0;
    std::vector<std::pair<QToolButton*, QStyle::StandardPixmap>> icons_; // set when first shown
};

struct MainPanels {
    QWidget* pnlTempo = nullptr;
    QLabel* lblTempo2 = nullptr;
    QLabel* lblTempo = nullptr;
    QWidget* pnlScore = nullptr;
    QLabel* lblScore2 = nullptr;
    QLabel* lblScore = nullptr;
    QWidget* pnlLineaGrigia = nullptr;
    QWidget* pnlLineaNera = nullptr;
    QWidget* pnlStatusBar = nullptr;
    QLabel* pnl_sb_giocatori = nullptr;
    QLabel* pnl_sb_livello = nullptr;
    QWidget* pnlPilesSize = nullptr;
    QLabel* lblPilesSize = nullptr;
    QWidget* pnlLineUpDemo = nullptr;
    DemoPanel* pnlDemo = nullptr;
    QScrollBar* scrBarMain = nullptr;
};

// Creates every panel as a child of the table surface, hidden where the design hides them.
MainPanels fnCreateMainPanels(QWidget* surface);

// Sets the time and score panels' heights and label tops for the large or small toolbar.
void fnSizeTimeAndScore(MainPanels& p, bool largeToolbar);

// Places the time and score panels, the demo panels and the lines under the visible toolbar.
void fnLayoutStatusPanel(MainPanels& p, const ToolbarPanel* large, const ToolbarPanel* small,
                         int windowWidth, bool demoMode, bool showTime, bool showScore);

} // namespace kst
