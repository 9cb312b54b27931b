// A program for a window test: its own program folder with the shipped catalogue and the
// card-image library loaded, and a recording of the messages it would show.
#pragma once

#include <QDir>

#include "app/game_def_file.h"
#include "app/shared_state.h"
#include "platform/gui/card_library.h"
#include "support/program_folder.h"

namespace kst::test {

struct CatalogueProgram {
    ProgramFolder folder;
    RecordingUi recorded;
    SharedState st;
    CardLibrary library;

    CatalogueProgram() {
        QDir().mkpath(folder.qfile("DATA"));
        fnGlobalsCreate(st, folder.path());
        st.ui = &recorded;
        fnLoadGameCatalogue(st);
        library.load(folder.qfile("KST.RGF"));
    }
};

} // namespace kst::test
