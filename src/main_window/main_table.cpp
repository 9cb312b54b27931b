// The main window's table: wiring the drawing to the window, the pictures it draws with, the
// full redraw, the resize step and the table's scroll bar.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/program_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "drawing/card_images.h"
#include "drawing/card_places.h"
#include "drawing/overlays.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "engine/poker_grid.h"
#include "layout/pile_layout.h"
#include "layout/table_setup.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"
#include "platform/gui/logical_pixels.h"
#include "platform/outside_text.h"

namespace kst {

namespace {

// The game type that deals its stock in rounds of 20 and shows the round's count.
constexpr int kStockRoundGame = 23;

QSize primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

} // namespace

void TfrmMain::wireDrawing() {
    gfx_.windowChanged = [this](const QRect& r) { surface_->update(r); };
    // A hidden or minimised window has nothing to show now; it paints when shown.
    // The display server is waited for too: a step is on the screen, not in its queue, before
    // the next is drawn, and a fast flight never leaves the screen behind.
    gfx_.windowShowNow = [this](const QRect& r) {
        if (!surface_->isVisible()) return surface_->update(r);
        surface_->repaint(r);
        QGuiApplication::sync();
    };
    gfx_.imageFile = [this](const std::string& name) {
        QImage picture;
        fnLoadImageFile(st, picture, name, gfx_.scale);
        return picture;
    };
    gfx_.customBackgroundFile = [this] {
        return fnSettingsFile(st).readString(kSectionPreference, "Customized_Background", "");
    };
    gfx_.customBackgroundMissing = [this](const std::string& file) {
        st.ui->showInfo("Customized background image not found: " + fnOutsideText(file));
        IniFile ini = fnSettingsFile(st);
        const IniFile::Batch once = ini.batch();
        ini.writeString(kSectionPreference, "Customized_Background", "");
        ini.writeString(kSectionPreference, "Background_Def", "Y");
    };
    gfx_.updateScrollBar = [this] { fnUpdateTableScrollBar(); };
    gfx_.scrollToTop = [this] {
        const QSignalBlocker quiet(panels_.scrBarMain);
        panels_.scrBarMain->setValue(0);
        fnApplyTableScroll(false);
    };
    gfx_.drawOverlays = [this](TableGfx& g) {
        const int type = st.GameDef[gd::GameType];
        if (type == 9) {
            fnDrawPokerPanel(g, library_.bitmap("Panel_pk"));
            fnDrawPokerTotal(g, fnPokerGridTotal(st));
        } else if (type == 10) {
            fnDrawFoundationRankHints(g);
        } else if (type == kStockRoundGame) {
            fnDrawStockRoundCounter(g);
        }
    };
    const QSize screen = primaryScreenSize();
    fnSizeBuffers(gfx_, screen + QSize(30, 30), QSize(1, 1));
}

QCursor TfrmMain::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? QCursor() : it->second;
}

void TfrmMain::loadTablePictures() {
    fnApplyCardSize(gfx_, [this](const std::string& name) { return library_.bitmap(name); });
}

void TfrmMain::fnLayoutTable() {
    // The table area: below the first visible of the demo panel and the toolbars, as wide as the
    // window less its scroll bar.
    TableArea area;
    area.width = width() - panels_.scrBarMain->width();
    area.windowHeight = height();
    area.bottom = surface_->height() - 1;
    area.top = tableTop();
    const QSize screen = primaryScreenSize();
    area.screenWidth = screen.width();
    area.screenHeight = screen.height();
    area.scrollPosition = panels_.scrBarMain->value();
    area.shadowOffset = gfx_.flags.ShadowOffset;
    kst::fnLayoutTable(st, area);
}

int TfrmMain::tableTop() const {
    for (const QWidget* panel :
         {static_cast<const QWidget*>(panels_.pnlDemo), static_cast<const QWidget*>(pnlTB_),
          static_cast<const QWidget*>(pnlTB1_)})
        if (panel && panel->isVisibleTo(this)) return panel->y() + panel->height();
    return TableArea().top;
}

QRect TfrmMain::freeTableArea() const {
    const QRect table(surface_->mapToGlobal(QPoint(0, 0)), surface_->size());
    return table.adjusted(0, tableTop(), 0, 0);
}

void TfrmMain::prepareTable() {
    const SmallScreenOutcome small = fnApplySmallScreenRule(st, primaryScreenSize().width());
    if (!small.notice.empty()) st.ui->showInfo(small.notice);
    if (small.refreshWindow) fnRefreshMainWindow();
    if (small.cardSizeChanged) loadTablePictures();
    // The reduced card set leaves no choice of cards to the options.
    setItemEnabled(Command::Customize, small.customizeEnabled);
    fnSetPilesAbsent(st.geometry);
    fnSetAutoplayEnabled(st.GameDef[gd::AutoPlayAvailable] != 0);
    fnSetFanSpacing(st);
    fnLayoutTable();
}

void TfrmMain::fnRedrawTable() {
    if (closed_) return;
    // Growing the scroll range inside a draw asks for another draw on the larger buffers.
    if (redrawing_) {
        redrawAgain_ = true;
        return;
    }
    redrawing_ = true;
    for (int pass = 0; pass < 3; ++pass) {
        redrawAgain_ = false;
        fnLayoutTable();
        fnDrawWholeTable(gfx_);
        if (!redrawAgain_) break;
    }
    surface_->update();
    redrawing_ = false;
}

void TfrmMain::fnPaintEmptyTable() {
    gfx_.keepsPositionWithoutGame = false;
    fnPaintBackgroundFromSettings(gfx_, Canvas::Table);
    fnPaintTableFromBuffer(gfx_);
}

void TfrmMain::fnMainFormResized() {
    if (closed_ || !panels_.pnlTempo) return;
    fnArrangeToolbarButtons();
    placePanels();
    fnUpdateTableScrollBar();
    // The buffers hold the screen and a margin; a window wider or taller than the primary screen
    // (one that spans two screens) widens them, so that no part of the table goes unpainted.
    const QSize normal = primaryScreenSize().expandedTo(surface_->size()) + QSize(30, 30);
    QSize buffer = gfx_.tableSize().expandedTo(QSize(normal.width(), 0));
    if (panels_.scrBarMain->isHidden())
        buffer = normal;
    else
        fnPlaceTableScrollBar();
    fnSizeBuffers(gfx_, buffer, surface_->size().expandedTo(QSize(1, 1)));
    if (!panels_.pnlStatusBar->isHidden())
        panels_.pnlStatusBar->setGeometry(0, surface_->height() - panels_.pnlStatusBar->height(),
                                          surface_->width(), panels_.pnlStatusBar->height());
    if (!flags.FirstActivationPending && !paused()) fnRedrawTable();
}

void TfrmMain::fnUpdateTableScrollBar() {
    QScrollBar* bar = panels_.scrBarMain;
    const int C = surface_->height();
    const int L = st.PlayState[ps::LowestCardY];
    const int H = st.CardHeight;
    const int spread = st.GameDef[gd::TableauSpread];
    const bool allowed = prefText(st, pref::VertScrollBar, pref::VertScrollBarW) == "Y" &&
                         (spread == 1 || spread == 8);
    const bool visible = !bar->isHidden();
    const bool moreRoom = (!visible && C < L) || (visible && gfx_.tableSize().height() - 2 * H < L);
    if (visible && (!allowed || C >= L)) {
        {
            const QSignalBlocker quiet(bar);
            bar->setValue(0);
            bar->setMaximum(100);
        }
        fnApplyTableScroll(false);
        bar->hide();
        gfx_.flags.ScrollBarVisible = false;
        fnMainFormResized();
        return;
    }
    if (moreRoom && allowed) {
        const int E = 2 * H + (L - C);
        fnSizeBuffers(gfx_, gfx_.tableSize() + QSize(0, E), gfx_.WindowSize);
        bar->setMaximum(bar->maximum() + E - 30);
        bar->show();
        gfx_.flags.ScrollBarVisible = true;
        fnPlaceTableScrollBar();
        fnRedrawTable();
    }
}

void TfrmMain::fnApplyTableScroll(bool repaint) {
    const int position = panels_.scrBarMain->value();
    st.PlayState[ps::VertScrollOffset] = static_cast<int16_t>(position);
    for (int i = 0; i < 3; ++i)
        stockBaseYScrolled(st, i) = stockBaseY(st, i) - position;
    st.PlayState[ps::PokerPanelY] =
        static_cast<int16_t>(st.PlayState[ps::PokerPanelBottom] - position);
    if (repaint) fnPaintTableFromBuffer(gfx_);
}

void TfrmMain::fnHideTableScrollBar() {
    {
        const QSignalBlocker quiet(panels_.scrBarMain);
        panels_.scrBarMain->setValue(0);
    }
    fnApplyTableScroll(false);
    panels_.scrBarMain->hide();
    gfx_.flags.ScrollBarVisible = false;
}

void TfrmMain::fnPlaceTableScrollBar() {
    QScrollBar* bar = panels_.scrBarMain;
    const ToolbarPanel* tb = !pnlTB_->isHidden() ? pnlTB_ : pnlTB1_;
    const int top = !tb->isHidden() ? tb->y() + tb->height() + 2 : 0;
    bar->setGeometry(surface_->width() - bar->width(), top, bar->width(), surface_->height() - top);
    bar->raise();
}

} // namespace kst
