// A program folder of its own for one test: a temporary folder, the shared state created on it,
// and a recording stand-in for message boxes.
#pragma once

#include <string>

#include "app/shared_state.h"
#include "support/temp_dir.h"

namespace kst::test {

struct TestProgram {
    TempDir dir;
    RecordingUi ui;
    SharedState st;

    TestProgram() {
        fnGlobalsCreate(st, dir.path());
        st.ui = &ui;
    }
    std::string field(int position, int width) const {
        return fnGetPrefField(st.prefs, position, width);
    }
};

} // namespace kst::test
