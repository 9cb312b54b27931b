// The commands behind the menu items and toolbar buttons, the toolbars' looks and the enabling of
// items by the game's state.
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <array>

#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/sound_service.h"
#include "app/text_utils.h"
#include "dialogs/customize_rules.h"
#include "dialogs/options_dialog.h"
#include "drawing/table_prefs.h"
#include "engine/autoplay.h"
#include "engine/demo_replay.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "engine/saved_games.h"
#include "main_window/card_counter.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"
#include "platform/gui/open_link.h"

namespace kst {

namespace {

// Commands whose window or engine step is not part of the program yet: their items stay
// disabled whatever the game's state says.
constexpr std::array<Command, 0> kNotYetAvailable{};

// The product's web site; the "Web_Site" key of section "Parameters" may name another.
constexpr const char* kDefaultWebSite = "https://kestrova.example.org/";

// A switch the player turned from the menu, kept for the next start.
void keepSwitch(SharedState& st, const char* key, bool on) {
    const PlayersAction choice(st);
    fnSettingsFile(st).writeString(kSectionPreference, key, on ? "Y" : "N");
}

} // namespace

// Both the running of a command and the enabling of its item ask here, so a command put in the
// list above is shut off in both ways. With the list empty, every command passes.
bool TfrmMain::commandAvailable(Command c) {
    for (Command missing : kNotYetAvailable)
        if (missing == c) return false;
    return true;
}

// Keeps the menu item and the buttons of both toolbars in step. A command that has no menu item,
// or no button on one of the bars, is simply passed over there.
void TfrmMain::setItemEnabled(Command c, bool enabled) {
    enabled = enabled && commandAvailable(c);
    if (auto it = menu_.items.find(c); it != menu_.items.end()) it->second->setEnabled(enabled);
    // The hidden item's shortcut answers exactly while the item would be enabled.
    if (c == Command::Demo && menu_.demoShortcut) menu_.demoShortcut->setEnabled(enabled);
    for (ToolbarPanel* bar : {pnlTB_, pnlTB1_})
        if (QToolButton* b = bar->button(c)) b->setEnabled(enabled);
}

void TfrmMain::toolbarCommand(Command c) {
    // The button's press shows at once; the table repaints before the command runs.
    repaint();
    runCommand(c);
}

void TfrmMain::runCommand(Command c) {
    // Checked again here because not every caller comes from an enabled item. Once the window is
    // closed no command starts.
    if (!commandAvailable(c) || closed_) return;
    // Waits inside a command process events: a close asked meanwhile waits for the command.
    RunningLoop busy(*this);
    const auto openPage = [this](const char* page) {
        // The page name is joined on directly, so a site named in the settings has to end with a
        // slash, as the default does.
        const std::string site =
            fnSettingsFile(st).readString(kSectionParameters, "Web_Site", kDefaultWebSite);
        fnOpenLink(*st.ui, "HTTP", site + page);
    };
    switch (c) {
    case Command::NewGame:
        // The order matters: the player is asked only if the current game can be dealt, and the
        // running game is ended only after the player agrees. A refusal returns with nothing
        // changed.
        if (!fnCanDealCurrentGame(st) || !fnConfirmQuitGame(st, "")) return;
        fnGameOver(st);
        fnPlaySoundWait(st, "New", fnSoundSwitch(st, pref::SoundsNewGame));
        fnStartNewGame(st, true, true, 2, false);
        return;
    case Command::RestartGame:
        // The second argument chooses between the two jobs: false restarts the present game, while
        // the game chooser passes true to open a saved one.
        fnLoadOrRestartGame(st, false, false);
        return;
    case Command::Save:
        fnSaveGame(st);
        return;
    case Command::Demo:
        fnToggleDemo(st);
        return;
    case Command::OpenGame:
        openGameChooser();
        return;
    case Command::Exit:
        close();
        return;
    case Command::Undo:
    case Command::Redo:
        // One call serves both commands: the second argument is true for undo and false for redo.
        fnUndoRedo(st, c == Command::Undo, false);
        return;
    case Command::Pause:
        // The menu item ticks itself when chosen; the pause keeps its own state.
        menu_[Command::Pause]->setChecked(pauseOn_);
        fnSetPause(!pauseOn_);
        return;
    case Command::QuitGame:
        if (fnConfirmQuitGame(st, "")) fnQuitGame(st);
        return;
    case Command::Autoplay: {
        autoplayOn_ = !autoplayOn_;
        // The switch is synced before autoplay runs, so that the shared state already says it is
        // on when the first automatic move is looked for.
        syncAutoplaySwitch();
        if (autoplayOn_) runAutoplay();
        return;
    }
    case Command::RandomGame:
        fnPlayRandomGame();
        return;
    case Command::Rules:
        fnShowRules(st, -1, "");
        return;
    case Command::Contents:
        st.ui->showHelp(0, HelpWindow::Proc);
        return;
    case Command::CardCounter:
        fnToggleCardCounter();
        return;
    case Command::Customize:
        return fnRunOptionsDialog(*this);
    case Command::CustomizeRules:
        return fnRunCustomizeRulesDialog(*this);
    case Command::ProductNews:
        return openPage("whatsnew.htm");
    case Command::ProgramUpdate:
        return openPage("download.htm");
    case Command::Champions:
        return openPage("champion.htm");
    case Command::HomePage:
        return openPage("index.htm");
    case Command::LargeIcons:
        return fnSetToolbarLarge(true, true);
    case Command::SmallIcons:
        return fnSetToolbarLarge(false, true);
    case Command::FlatButton:
        return fnSetToolbarFlat(true, true);
    case Command::NoFlatButton:
        return fnSetToolbarFlat(false, true);
    case Command::ShowTime:
        return fnShowTime(true, true);
    case Command::ShowScore:
        return fnShowScore(true, true);
    case Command::HideTime:
        return fnShowTime(false, true);
    case Command::HideScore:
        return fnShowScore(false, true);
    default:
        // The record commands are tried first; only a command they report as not theirs goes on to
        // the dialogs, where an unknown one is ignored.
        if (!runRecordCommand(c)) runDialogCommand(c);
        return;
    }
}

// Exactly one of the two toolbars is shown. Their visibility is set first because
// fnArrangeToolbarButtons reads it to place the buttons, and the panels are laid out only after
// the bars have their new size. With save false the look changes but the settings file is left
// alone.
void TfrmMain::fnSetToolbarLarge(bool large, bool save) {
    pnlTB_->setVisible(large);
    pnlTB1_->setVisible(!large);
    menu_[Command::LargeIcons]->setChecked(large);
    menu_[Command::SmallIcons]->setChecked(!large);
    fnSizeTimeAndScore(panels_, large);
    fnArrangeToolbarButtons();
    placePanels();
    fnRefreshMainWindow();
    fnMainFormResized();
    if (save) keepSwitch(st, "ToolBar_Large", large);
}

void TfrmMain::fnSetToolbarFlat(bool flat, bool save) {
    menu_[Command::FlatButton]->setChecked(flat);
    menu_[Command::NoFlatButton]->setChecked(!flat);
    // The property is where the flat look is remembered: fnArrangeToolbarButtons reads it from the
    // action, so it has to be set before that call.
    menu_[Command::FlatButton]->setProperty("flat", flat);
    fnArrangeToolbarButtons();
    const bool hints = prefText(st, pref::ShowToolTips, pref::ShowToolTipsW) == "Y";
    // Tool tips are set anew on each call, so a changed hint preference shows on the buttons only
    // after this method has run again. With hints off the texts are emptied.
    for (ToolbarPanel* bar : {pnlTB_, pnlTB1_})
        for (QToolButton* b : bar->buttons())
            b->setToolTip(hints ? b->text() : QString());
    placePanels();
    if (save) keepSwitch(st, "ToolBar_Flat", flat);
}

void TfrmMain::fnArrangeToolbarButtons() {
    const bool flat = menu_[Command::FlatButton]->property("flat").toBool();
    // isVisibleTo gives the right answer even before the main window itself is on screen, when
    // isVisible would still be false. The buttons start at 1 if the small bar alone is shown,
    // otherwise at 2.
    const int top = pnlTB1_->isVisibleTo(this) && !pnlTB_->isVisibleTo(this) ? 1 : 2;
    const int width = surface_->width();
    // Both bars get their geometry, the hidden one too. Flat buttons make the small bar 24 high
    // instead of 25, but the large one 46 instead of 45.
    pnlTB1_->setGeometry(0, 2, width, flat ? 24 : 25);
    pnlTB_->setGeometry(0, 2, width, flat ? 46 : 45);
    pnlTB1_->arrange(top, flat);
    pnlTB_->arrange(top, flat);
}

void TfrmMain::fnShowTime(bool show, bool save) {
    // The panel is not shown or hidden here: "wanted" records the choice, and placePanels hands it
    // to the layout. Calling this with save false changes neither the preference in memory nor the
    // one in the file.
    panels_.pnlTempo->setProperty("wanted", show);
    menu_[Command::ShowTime]->setEnabled(!show);
    if (save) {
        fnSetPrefField(st.prefs, pref::ShowTime, pref::ShowTimeW, show ? "Y" : "N");
        keepSwitch(st, "Show_Time", show);
    }
    placePanels();
}

void TfrmMain::fnShowScore(bool show, bool save) {
    panels_.pnlScore->setProperty("wanted", show);
    menu_[Command::ShowScore]->setEnabled(!show);
    if (save) {
        fnSetPrefField(st.prefs, pref::ShowScore, pref::ShowScoreW, show ? "Y" : "N");
        keepSwitch(st, "Show_Score", show);
    }
    placePanels();
}

void TfrmMain::placePanels() {
    // Calls that come before the status panels are built do nothing.
    if (!panels_.pnlTempo) return;
    fnLayoutStatusPanel(panels_, pnlTB_, pnlTB1_, surface_->width(), st.DemoMode,
                        panels_.pnlTempo->property("wanted").toBool(),
                        panels_.pnlScore->property("wanted").toBool());
    panel1_->setGeometry(0, 0, surface_->width(), 2);
}

void TfrmMain::fnSetUndoRedoEnabled(bool enabled) {
    const QImage undo = library_.bitmap(enabled ? "TB_UNDO" : "TB_UNDO_DIS");
    const QImage redo = library_.bitmap(enabled ? "TB_REDO" : "TB_REDO_DIS");
    // A picture missing from the library leaves the button with the icon it had; the enabling
    // below happens all the same.
    if (!undo.isNull()) pnlTB1_->button(Command::Undo)->setIcon(QPixmap::fromImage(undo));
    if (!redo.isNull()) pnlTB1_->button(Command::Redo)->setIcon(QPixmap::fromImage(redo));
    setItemEnabled(Command::Undo, enabled);
    setItemEnabled(Command::Redo, enabled);
}

void TfrmMain::fnSetAutoplayEnabled(bool enabled) {
    const QImage glyph = library_.bitmap(enabled ? "TB_AUTOPLAY" : "TB_AUTOPLAY_DIS");
    if (!glyph.isNull()) pnlTB1_->button(Command::Autoplay)->setIcon(QPixmap::fromImage(glyph));
    setItemEnabled(Command::Autoplay, enabled);
    // Has to follow setItemEnabled, because the shared autoplay flag is worked out from whether
    // the menu item is enabled.
    syncAutoplaySwitch();
}

void TfrmMain::syncAutoplaySwitch() {
    menu_[Command::Autoplay]->setChecked(autoplayOn_);
    for (ToolbarPanel* bar : {pnlTB_, pnlTB1_})
        bar->button(Command::Autoplay)->setChecked(autoplayOn_);
    // The player's choice and what the engine sees are kept apart. If autoplay is switched on and
    // its item gets disabled, autoplayOn_ stays true and the buttons stay checked, but the engine
    // sees false; enabling the item again through fnSetAutoplayEnabled brings it back.
    st.AutoplayOn = autoplayOn_ && menu_[Command::Autoplay]->isEnabled();
}

void TfrmMain::runAutoplay() {
    // A stop left from an earlier run is cleared first.
    st.AutoplayStop = false;
    fnAutoplayUntilStill(st);
}

// Switches the commands that need a current game. Opening, random choice and exit are not among
// them, so a player without a game can still pick one.
void TfrmMain::fnEnableGameControls(bool enabled) {
    for (Command c : {Command::NewGame, Command::RestartGame, Command::Save, Command::Rules,
                      Command::SelectGameNumber, Command::QuitGame, Command::Pause, Command::Demo,
                      Command::CustomizeRules})
        setItemEnabled(c, enabled);
    fnSetUndoRedoEnabled(enabled);
    fnSetAutoplayEnabled(enabled);
}

void TfrmMain::fnToggleCardCounter() {
    if (!counter_) return;
    // Read before the window is hidden, since the counter is hidden in either case while it is
    // prepared. It comes back only if it was not visible before, which makes the toggle.
    const bool wasVisible = counter_->isVisible();
    counter_->hide();
    update();
    counter_->fnCardCounterPrepare();
    counter_->fnCardCounterRefreshIfVisible();
    if (!wasVisible) {
        if (!counter_->hasPlace) {
            // Shown for the first time: in the table's bottom right corner, where the piles
            // seldom reach, clear of the menu and the toolbars.
            const QRect table = freeTableArea();
            // The 24 is added to the height before placing. With a table ending at x 799 and y 599
            // and a counter of 200 by 300, the frame goes to x 799 - 200 - 10 = 589 and y 599 -
            // 324 - 10 = 265.
            const QSize frame = counter_->frameGeometry().size() + QSize(0, 24);
            counter_->setFramePlace(
                QPoint(table.right() - frame.width() - 10, table.bottom() - frame.height() - 10));
            counter_->hasPlace = true;
        }
        counter_->show();
    }
    // The tick is taken from the window itself, not from the wish, so the two agree after each
    // toggle.
    menu_[Command::CardCounter]->setChecked(counter_->isVisible());
}

void TfrmMain::fnRefreshMainWindow() {
    // Painting happens before this returns, not at the next turn of the event loop. The counter is
    // repainted separately, and only while it is visible.
    repaint();
    if (counter_ && counter_->isVisible()) counter_->repaint();
}

} // namespace kst
