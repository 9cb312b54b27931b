#include <QApplication>

#include "app/shared_state.h"
#include "dialogs/custom_help.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "platform/gui/pulse_sound.h"
#include "platform/gui/url_launcher.h"
#include "platform/memory_release.h"
#include "platform/outside_text.h"
#include "platform/paths.h"
#include "window_kit/qt_ui.h"

int main(int argc, char** argv) {
    kst::fnReturnLargeBlocksToSystem();
    QApplication app(argc, argv);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    kst::QtUi ui;
    ui.setCustomRulesWindow(kst::fnShowCustomHelp);
    kst::PulseSoundOutput sound;
    kst::SharedState st;
    st.ui = &ui;
    st.sound = &sound;
    std::string folder = kst::fnProgramFolder();
    if (folder.empty() || !kst::fnGlobalsCreate(st, folder)) {
        QApplication::restoreOverrideCursor();
        ui.showStop("The program cannot run from this folder, as its path is empty or longer than "
                    "200 characters:\r" +
                        kst::fnOutsideText(folder) +
                        "\rMove the program to a folder with a shorter path.",
                    "Error");
        return 1;
    }
    kst::UrlLauncher links(ui);
    links.install();
    auto window = kst::fnStartProgram(st);
    ui.setParentWindow(window.get());
    return app.exec();
}
