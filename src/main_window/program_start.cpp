#include "main_window/program_start.h"

#include <QApplication>
#include <QFontDatabase>
#include <thread>

#include "app/asset_names.h"
#include "app/program_paths.h"
#include "app/shared_state.h"
#include "app/sound_service.h"
#include "app/text_utils.h"
#include "main_window/deal_animation.h"
#include "main_window/main_window.h"
#include "main_window/mouse_controller.h"
#include "main_window/splash.h"
#include "main_window/victory_animation.h"
#include "platform/file_names.h"
#include "window_kit/button_style.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

// The font database is built once per process, from every font of the system, before the first
// text is measured: a good part of the whole start. It is built on a thread of its own while the
// splash, the card library and the settings are made; the first text to be measured waits for
// it only if it is not done by then.
class FontDatabaseWarmUp {
  public:
    FontDatabaseWarmUp() : thread_([] { QFontDatabase::families(); }) {}
    ~FontDatabaseWarmUp() { thread_.join(); }

  private:
    std::thread thread_;
};

} // namespace

std::unique_ptr<TfrmMain> fnStartProgram(SharedState& st) {
    FontDatabaseWarmUp fonts;
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    fnUseRoomyButtons();
    const std::string picture =
        fnFileNameAnyCase(fnProgramPath(st, "Images\\" + std::string(kSplashPictureFile)));
    auto splash = std::make_unique<TfrmSplashForm>(QString::fromLocal8Bit(picture.c_str()));
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fnPlaySplashSound(st);

    auto window = std::make_unique<TfrmMain>(st);
    fnInstallWindowPlacement(window.get(), [w = window.get()] { return w->freeTableArea(); });
    window->fnRestoreMainWindowState();
    window->fnCreateCardCounter();
    new MouseController(*window);
    window->victoryAnimation = [w = window.get()](int style) { fnVictoryAnimation(*w, style); };
    window->gfx().dealAnimation = [g = &window->gfx()](Canvas c) { fnDealAnimation(*g, c); };
    splash->repaint();

    splash->hide();
    splash.reset();
    QApplication::restoreOverrideCursor();
    window->show();
    return window;
}

} // namespace kst
