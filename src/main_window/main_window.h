// The main window: the card table and everything around it (menus, both toolbars, the time and
// score panels, the status bar, the table's scroll bar). Its creation runs the start-up of the
// settings and the installation housekeeping; its close ends the game and releases the shared
// state. The table is drawn into off-screen images (TableGfx) and the window copies them.
#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "app/preferences_as_read.h"
#include "drawing/table_gfx.h"
#include "main_window/main_menu.h"
#include "main_window/main_panels.h"
#include "platform/gui/card_library.h"

class QFrame;
class QTimer;

namespace kst {

struct SharedState;
class InputFilter;
class MainTableView;
class TableView;
class TableMouse;
class TableSurface;
class TfrmCardCounter;
class TfrmOpenGame;
class ToolbarPanel;
struct RecordWindowHost;

// The window's own flags that the drawing and the mouse controller read and set. Whether a game
// runs or is won, the clock, the winning animation and automatic play's switches live in the
// shared state for the engine.
struct MainWindowFlags {
    bool SwallowNextClick = false;
    bool FirstActivationPending = true;
    QPoint PeekPos;
};

class TfrmMain final : public QMainWindow {
    Q_OBJECT
  public:
    // The shared state must already be created (fnGlobalsCreate) on the program folder. A
    // missing card-image library ends the program here, through st.ui.
    explicit TfrmMain(SharedState& st, QWidget* parent = nullptr);
    ~TfrmMain() override;

    SharedState& state() { return st; }
    TableGfx& gfx() { return gfx_; }
    MainMenu& menus() { return menu_; }
    MainPanels& panels() { return panels_; }
    ToolbarPanel* toolbar(bool large) const { return large ? pnlTB_ : pnlTB1_; }
    TableSurface* table() const { return surface_; }
    InputFilter& inputFilter() { return *filter_; }
    const CardLibrary& cardLibrary() const { return library_; }
    // The table pointers by id (10 to 15, their dragging forms 20 to 25); empty when missing.
    QCursor pointer(int id) const;
    TfrmCardCounter* cardCounter() const { return counter_; }
    MainWindowFlags flags;

    // The mouse controller; the window does not own it. Null: the table ignores the mouse.
    void setMouseController(TableMouse* mouse);
    // The winning animation in style 1 or 2; it ends when st.VictoryAnimationRunning clears.
    std::function<void(int style)> victoryAnimation;

    // Start-up, in the order the main block runs them.
    void fnRestoreMainWindowState();
    void fnCreateCardCounter();
    // The first activation of the application (once) and the later ones.
    void m_AppActivate();

    // Commands of the menus and toolbars.
    void runCommand(Command c);
    // Whether the command has its window or engine yet; items without stay disabled.
    static bool commandAvailable(Command c);
    // The main window's commands as the record windows run them.
    RecordWindowHost recordHost();

    // Menus and toolbars.
    void fnSetToolbarLarge(bool large, bool save);
    void fnSetToolbarFlat(bool flat, bool save);
    void fnArrangeToolbarButtons();
    void fnShowTime(bool show, bool save);
    void fnShowScore(bool show, bool save);
    void fnSetUndoRedoEnabled(bool enabled);
    void fnSetAutoplayEnabled(bool enabled);
    void fnEnableGameControls(bool enabled);
    void fnBuildFavoriteGamesMenu();
    void fnFavoriteGameMenuClick(const QString& caption);
    void fnPlayRandomGame();
    void fnShowPileSizeHint();
    void fnToggleCardCounter();
    // The dialogs of games and help (main_dialogs.cpp); the chooser lives as long as the window.
    void runDialogCommand(Command c);
    void fnStartupDialogs();
    TfrmOpenGame* gameChooser();
    void redrawPairSelection();
    // The chooser's customised and favourite games and the favourites of the game menu, as the
    // files now hold them.
    void refreshGameLists();

    // Drawing and repainting.
    void fnRedrawTable();
    // The table below the menu bar and the toolbars, in global coordinates: where other windows
    // may lie without covering a command.
    QRect freeTableArea() const;
    void fnRefreshMainWindow();
    void fnLayoutTable();
    // The current game's definition is loaded: fit the card size to the screen, lay it out.
    void prepareTable();
    void fnMainFormResized();
    void fnPaintEmptyTable();

    // The table's scroll bar.
    void fnUpdateTableScrollBar();
    void fnApplyTableScroll(bool repaint);
    void fnHideTableScrollBar();
    void fnPlaceTableScrollBar();

    // The pause, the clock and the caption.
    void fnSetPause(bool on);
    bool paused() const;
    // Automatic play is switched on (the menu item's tick), whether or not the game allows it.
    bool autoplayOn() const { return autoplayOn_; }
    // The empty stock's pressed look (armed) and its normal redeal sign.
    void fnDrawStockMark(bool armed);
    void Timer1Timer();
    void fnRefreshClockAndPaint();
    void fnUpdateMainCaption();
    void fnShowScoreLabel(int score);

    // A game's life as the window shows it.
    void showNewDeal(bool animate);
    void gameRunningChanged(bool running);
    // The rules end the running game (it is won, or its last place is filled): its last
    // position stays on the table until a new deal or a clearing of the table.
    void endFinishedGame();
    void celebrateWin(int style, bool sound);
    void showGameWon();
    void openGameChooser();
    void closeFromEngine();
    void demoModeChanged();
    void showDemoPosition(int position, int last);

    // Held by every loop that processes window messages (the pause, the waits of animations):
    // a close asked while one runs is carried out when the last one ends.
    class RunningLoop {
      public:
        explicit RunningLoop(TfrmMain& window);
        ~RunningLoop();
        RunningLoop(const RunningLoop&) = delete;
        RunningLoop& operator=(const RunningLoop&) = delete;

      private:
        TfrmMain& w_;
    };
    bool closePending() const { return closePending_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fnInitProgram();
    void buildWindow();
    void wireDrawing();
    void loadTablePictures();
    void setItemEnabled(Command c, bool enabled);
    void toolbarCommand(Command c);
    bool runRecordCommand(Command c);
    bool closeQuery();
    void fnFormClose();
    void placePanels();
    // The first table row below the demo panel and the toolbars.
    int tableTop() const;
    void runAutoplay();
    void syncAutoplaySwitch();

    SharedState& st;
    TableGfx gfx_;
    CardLibrary library_;
    MainMenu menu_;
    MainPanels panels_;
    TableSurface* surface_ = nullptr;
    QFrame* panel1_ = nullptr;
    ToolbarPanel* pnlTB_ = nullptr;
    ToolbarPanel* pnlTB1_ = nullptr;
    QTimer* timer1_ = nullptr;
    InputFilter* filter_ = nullptr;
    TfrmCardCounter* counter_ = nullptr;
    std::unique_ptr<MainTableView> view_;
    TableView* previousView_ = nullptr;
    std::map<int, QCursor> pointers_;
    int runningLoops_ = 0;
    bool closePending_ = false;
    bool closed_ = false;
    bool redrawing_ = false;
    bool firstShown_ = false;
    bool redrawAgain_ = false;
    bool pauseOn_ = false;
    bool autoplayOn_ = false;
    // The keys the window keeps for itself (its place, automatic play) as it read them: closing
    // writes only those the player changed.
    PreferencesAsRead keptAsRead_;
};

} // namespace kst
