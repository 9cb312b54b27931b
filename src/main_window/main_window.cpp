// The main window's life: creation with the start-up of the settings, the first activation, and
// the two-step close.
#include "main_window/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "app/asset_names.h"
#include "app/game_catalogue.h"
#include "app/housekeeping.h"
#include "app/program_paths.h"
#include "app/settings_check.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "dialogs/msg_advice.h"
#include "drawing/table_prefs.h"
#include "engine/cards.h"
#include "engine/deal_number.h"
#include "engine/demo_replay.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "main_window/card_counter.h"
#include "main_window/input_filter.h"
#include "main_window/main_table_view.h"
#include "main_window/table_surface.h"
#include "platform/file_system.h"
#include "platform/gui/display.h"
#include "platform/gui/logical_pixels.h"
#include "platform/missing_file.h"
#include "platform/outside_text.h"
#include "records/record_file.h"
#include "records/record_journal.h"
#include "window_kit/window_place.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

// How often the first activation looks again whether the start's message has been answered.
constexpr int kFirstActivationRetryMs = 50;

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

} // namespace

TfrmMain::RunningLoop::RunningLoop(TfrmMain& window) : w_(window) {
    ++w_.runningLoops_;
    if (w_.filter_) w_.filter_->hold();
}

TfrmMain::RunningLoop::~RunningLoop() {
    // Input that came meanwhile is handed on first: it was given before the close was asked.
    if (w_.filter_) w_.filter_->release();
    if (--w_.runningLoops_ == 0 && w_.closePending_) {
        // The close waited for this loop; ask again once the loop's caller has returned.
        w_.closePending_ = false;
        QTimer::singleShot(0, &w_, [w = &w_] { w->close(); });
    }
}

TfrmMain::TfrmMain(SharedState& state, QWidget* parent)
    : QMainWindow(parent), st(state), gfx_(state), view_(std::make_unique<MainTableView>(*this)) {
    setObjectName("frmMain");
    setWindowTitle(QString::fromLatin1(kProgramName));
    resize(622, 424);

    // The card-image library: without it there is nothing to draw the table with. A screen of
    // device pixel ratio 2 gets its twins, and the table's canvases take the same scale.
    const std::string library = fnProgramPath(st, "KST.RGF");
    if (!library_.load(QString::fromLocal8Bit(library.c_str()), fnScreenPictureScale())) {
        // A library that is there is damaged: looking for it would not help the player.
        if (fnFileExists(library)) {
            fnStopForDamagedImagesFile(*st.ui, library);
        } else {
            // The path as it is: on a file system that tells case apart, another spelling would
            // send the player looking for a file of another name.
            st.ui->showStop("Can't find/load " + fnOutsideText(library), "");
            st.ui->terminate(kExitMissingFile);
        }
    }
    // A picture found damaged when first drawn stops the program the same way, once, rather than
    // leave blank cards or stock icons in its place.
    library_.onDamaged = [this, library] { fnStopForDamagedImagesFile(*st.ui, library); };
    gfx_.scale = library_.scale();
    buildWindow();
    wireDrawing();
    panels_.lblTempo->setText("0:00:00");
    panels_.lblScore->setText("0");
    fnInitProgram();
}

TfrmMain::~TfrmMain() {
    if (st.view == view_.get()) st.view = previousView_;
}

void TfrmMain::setMouseController(TableMouse* mouse) {
    surface_->setMouse(mouse);
}

void TfrmMain::buildWindow() {
    surface_ = new TableSurface(gfx_, this);
    setCentralWidget(surface_);
    menu_.build(menuBar(), this, [this](Command c) { runCommand(c); });

    panel1_ = new QFrame(surface_);
    panel1_->setObjectName("Panel1");
    panel1_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    panel1_->setLineWidth(1);
    pnlTB_ = new ToolbarPanel(true, surface_);
    pnlTB1_ = new ToolbarPanel(false, surface_);
    for (ToolbarPanel* bar : {pnlTB_, pnlTB1_}) {
        bar->onCommand = [this](Command c) { toolbarCommand(c); };
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) { menu_.popTB->popup(bar->mapToGlobal(at)); });
    }
    pnlTB1_->hide();
    const PictureLookup glyphs = [this](const std::string& name) { return library_.bitmap(name); };
    pnlTB_->setGlyphs(glyphs);
    pnlTB1_->setGlyphs(glyphs);

    panels_ = fnCreateMainPanels(surface_);
    for (auto [panel, popup] : {std::pair{panels_.pnlTempo, menu_.popTime},
                                std::pair{panels_.pnlScore, menu_.popScore}}) {
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
                [panel, popup](const QPoint& at) { popup->popup(panel->mapToGlobal(at)); });
    }
    // The table's pointer belongs to the table: over the controls on it the arrow shows.
    for (QWidget* control :
         {static_cast<QWidget*>(pnlTB_), static_cast<QWidget*>(pnlTB1_), panels_.pnlTempo,
          panels_.pnlScore, panels_.pnlStatusBar, static_cast<QWidget*>(panels_.pnlDemo),
          static_cast<QWidget*>(panels_.scrBarMain)})
        control->setCursor(Qt::ArrowCursor);
    connect(panels_.scrBarMain, &QScrollBar::valueChanged, this,
            [this] { fnApplyTableScroll(true); });

    surface_->resized = [this] { fnMainFormResized(); };
    panels_.pnlDemo->demoGoto = [this](int from, int to) {
        RunningLoop busy(*this);
        fnDemoGoto(st, from, to);
    };
    panels_.pnlDemo->toggleDemo = [this] { runCommand(Command::Demo); };
    panels_.pnlDemo->canPlayNow = [this] {
        return !closed_ && runningLoops_ == 0 && !QApplication::activeModalWidget() &&
               !QApplication::activePopupWidget();
    };
    panels_.pnlDemo->playNext = [this] {
        if (closed_) return false;
        // Input that comes while the cards fly waits for the whole position, not one move.
        RunningLoop busy(*this);
        return fnDemoPlayNext(st);
    };
    surface_->guarded = [this](const std::function<void()>& input) {
        if (closed_) return;
        RunningLoop busy(*this);
        input();
    };
    surface_->keyTyped = [this] {
        if (panels_.pnlPilesSize->isVisible()) panels_.pnlPilesSize->hide();
    };

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    timer1_->start();

    filter_ = new InputFilter(this);
    filter_->setHeldWindow(this);
    filter_->onEndPause = [this] { fnSetPause(false); };
    filter_->onStopAnimation = [this] { st.VictoryAnimationRunning = false; };

    for (Command c : {Command::Pause, Command::QuitGame})
        setItemEnabled(c, false);
    for (auto& [c, item] : menu_.items)
        if (!commandAvailable(c)) item->setEnabled(false);
    for (ToolbarPanel* bar : {pnlTB_, pnlTB1_})
        for (Command c : kToolbarCommands)
            if (!commandAvailable(c)) bar->button(c)->setEnabled(false);
}

void TfrmMain::fnInitProgram() {
    QApplication::setApplicationDisplayName(QString());
    menu_.applyProgramName();

    // The table pointers, by their ids.
    for (const PointerName& p : kPointerNames)
        if (auto cursor = library_.pointer(p.name)) pointers_[p.id] = *cursor;

    st.PlayState[ps::DraggedCard] = 0;
    st.PlayState[ps::DraggedRunTop] = 0;
    st.LastMouseMoveTick = -1;
    flags = MainWindowFlags{};
    st.GameRunning = false;

    previousView_ = st.view;
    st.view = view_.get();
    fnEnsureDataFolder(st);
    fnRemoveOrphanedTempFiles(st);
    // The pointers were decoded above: a name is usable when its picture was.
    const auto decodedPointer = [this](std::string_view name) {
        return std::any_of(kPointerNames.begin(), kPointerNames.end(), [&](const PointerName& p) {
            return p.name == name && pointers_.count(p.id) > 0;
        });
    };
    PreferenceLoad load = fnLoadAndCheckPreferences(
        st, fnColorCount(this),
        {[this](std::string_view name) { return library_.hasBitmap(name); }, decodedPointer});
    fnSetToolbarLarge(load.toolbarLarge, false);
    fnSetToolbarFlat(load.toolbarFlat, false);
    if (load.colourAdvice) fnShowAdvice(st, kColourAdviceText, kColourAdviceKey, 0, this);
    if (auto it = pointers_.find(load.cursor); it != pointers_.end())
        surface_->setCursor(it->second);
    fnShowTime(load.showTime, false);
    fnShowScore(load.showScore, false);
    st.PlayState[ps::SmallScreenState] = 2;

    const bool autoplay = fnSettingsFile(st).readString(kSectionPreference, "AutoPlay", "Y") == "Y";
    keptAsRead_.note("AutoPlay", autoplay ? "Y" : "N");
    if (autoplay) runCommand(Command::Autoplay);
    fnClearPrefCounters(st.prefs);

    panels_.pnlStatusBar->setVisible(prefNotN(st, pref::StatusBar, pref::StatusBarW));
    gfx_.flags.ShadowOffset =
        prefText(st, pref::CardsShadowed, pref::CardsShadowedW) == "N" ? 0 : 9;

    fnBuildCardTable(st.CardTable);
    fnAddEmptyPiles(st);
    if (!fnStartupReadCatalogue(st)) return;

    loadTablePictures();
    fnApplyUndoAvailability(st);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) m_AppActivate();
    });
    fnSeedRandom(st);
    fnInstallationHousekeeping(st);
    st.PlayState[ps::SmallScreenNoticeShown] = 0;
    st.PlayState[ps::StockHintShown] = 0;
}

void TfrmMain::fnRestoreMainWindowState() {
    const IniFile ini = fnSettingsFile(st);
    const QSize screen = screenSize();
    const QSize byDefault(screen.width() - 150, screen.height() - 150);
    const QSize size = fnUsableWindowSize(
        {ini.readInteger(kSectionPreference, "MainWindowState_Width", byDefault.width()),
         ini.readInteger(kSectionPreference, "MainWindowState_Height", byDefault.height())},
        byDefault);
    QPoint place(ini.readInteger(kSectionPreference, "MainWindowState_Left", 50),
                 ini.readInteger(kSectionPreference, "MainWindowState_Top", 50));
    if (!fnReachablePlace(place.x(), place.y(), size.width())) place = QPoint(50, 50);
    move(place);
    resize(size);
    const bool maximized =
        ini.readString(kSectionPreference, "MainWindowState_Maximized", "Y") == "Y";
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
    keptAsRead_.note("MainWindowState_Maximized", maximized ? "Y" : "N");
    keptAsRead_.note("MainWindowState_Left", std::to_string(place.x()));
    keptAsRead_.note("MainWindowState_Top", std::to_string(place.y()));
    keptAsRead_.note("MainWindowState_Width", std::to_string(size.width()));
    keptAsRead_.note("MainWindowState_Height", std::to_string(size.height()));
}

void TfrmMain::fnCreateCardCounter() {
    if (counter_) return;
    counter_ = new TfrmCardCounter(
        st, [this](const std::string& name) { return library_.bitmap(name); }, this);
    counter_->gameRunning = [this] { return st.GameRunning; };
    fnPlacesItself(counter_);
    counter_->onClosed = [this] {
        menu_[Command::CardCounter]->setChecked(false);
        fnRefreshMainWindow();
    };
    counter_->hide();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstShown_) return;
    firstShown_ = true;
    if (flags.FirstActivationPending) {
        fnRedrawTable();
        update();
    }
    // The platform may never report the application active (no window manager, an offscreen
    // screen): the first activation then follows the first showing.
    QTimer::singleShot(0, this, [this] {
        if (flags.FirstActivationPending) m_AppActivate();
    });
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        flags.FirstActivationPending)
        m_AppActivate();
}

void TfrmMain::m_AppActivate() {
    if (closed_) return;
    // A message the start has shown (a missing background, a damaged file) is answered first:
    // the windows of the first activation would open above it and hold the input it waits for.
    if (flags.FirstActivationPending && QApplication::activeModalWidget()) {
        QTimer::singleShot(kFirstActivationRetryMs, this, [this] {
            if (flags.FirstActivationPending) m_AppActivate();
        });
        return;
    }
    if (flags.FirstActivationPending) {
        RunningLoop busy(*this);
        fnUpdateMainCaption();
        update();
        fnBuildFavoriteGamesMenu();
        flags.FirstActivationPending = false;
        fnFinishPendingRecordChange(st);
        fnUpgradeStatScrFile(st);
        fnStartupDialogs();
        openGameChooser();
        if (counter_) counter_->fnCardCounterLoadPrefs([this] { fnToggleCardCounter(); });
    }
    // Displays of 256 colours or fewer are history: the low-colour repaint never applies.
}

bool TfrmMain::closeQuery() {
    IniFile ini = fnSettingsFile(st);
    const bool confirm = ini.readString(kSectionPreference, "ConfirmQuit", "N") != "N";
    // Only what the player changed of the window: another copy's place stays otherwise.
    if (isMaximized()) {
        keptAsRead_.write(ini, "MainWindowState_Maximized", "Y");
    } else {
        keptAsRead_.write(ini, "MainWindowState_Maximized", "N");
        keptAsRead_.write(ini, "MainWindowState_Left", std::to_string(x()));
        keptAsRead_.write(ini, "MainWindowState_Top", std::to_string(y()));
        keptAsRead_.write(ini, "MainWindowState_Width", std::to_string(width()));
        keptAsRead_.write(ini, "MainWindowState_Height", std::to_string(height()));
    }
    if (st.VictoryAnimationRunning) {
        st.VictoryAnimationRunning = false;
        filter_->restore();
        st.PlayState[ps::ExitRequested] = 1;
        return false;
    }
    if (confirm) {
        const Answer a =
            st.ui->ask(std::string("Exit ") + kProgramName + "?", "", Buttons::OkCancel);
        if (a != Answer::Ok) {
            st.PlayState[ps::ExitRequested] = 0;
            return false;
        }
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    // A loop that processes messages (the pause, an animation's wait) is running below us: end
    // the pause, let the loop return, and close afterwards. Nothing is freed under it.
    if (runningLoops_ > 0) {
        closePending_ = true;
        event->ignore();
        if (paused()) fnSetPause(false);
        st.VictoryAnimationRunning = false;
        return;
    }
    // The window's place and what the close keeps, in one write of the settings file.
    IniFile ini = fnSettingsFile(st);
    const IniFile::Batch once = ini.batch();
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    fnFormClose();
    event->accept();
}

void TfrmMain::fnFormClose() {
    panels_.pnlDemo->fnDemoReleasePlayStop();
    fnGameOver(st);
    hide();
    // Written with the window's place, in the close's one write of the settings file.
    IniFile ini = fnSettingsFile(st);
    keptAsRead_.write(ini, "AutoPlay", menu_[Command::Autoplay]->isChecked() ? "Y" : "N");
    timer1_->stop();
    fnGlobalsFree(st);
    if (counter_) counter_->fnCardCounterSavePrefs();
    library_.unload();
    // No resize or engine event may reach the released state while the window goes away.
    surface_->resized = nullptr;
    surface_->setMouse(nullptr);
    if (st.view == view_.get()) st.view = previousView_;
    closed_ = true;
}

} // namespace kst
