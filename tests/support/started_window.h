// The main window started on a program folder of its own, as a player starts the program: for
// tests that drive a menu command and the dialog it opens.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/shared_state.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "platform/profile_file.h"
#include "support/program_folder.h"

namespace kst::test {

struct StartedWindow {
    ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    std::unique_ptr<TfrmMain> w;
    bool exposed = false;

    // Settings of section "Preference" written before the start; automatic play is off.
    explicit StartedWindow(std::initializer_list<std::pair<const char*, const char*>> keys = {}) {
        QDir().mkpath(folder.qfile("DATA"));
        profileWriteString(cfg(), "Preference", "AutoPlay", "N");
        for (auto [key, value] : keys)
            profileWriteString(cfg(), "Preference", key, value);
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        w = fnStartProgram(st);
        exposed = QTest::qWaitForWindowExposed(w.get());
        QCoreApplication::processEvents();
    }
    std::string cfg() const { return folder.file("DATA/CFG.DAT"); }
};

} // namespace kst::test
