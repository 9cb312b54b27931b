// A program folder for the settings benchmarks, whose settings file holds the usual settings and,
// after them, a section of lines of about 32 bytes up to the size asked for (0: the usual
// settings alone), as a hand-edited or damaged CFG.DAT can grow.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "platform/file_system.h"

namespace kst::bench {

inline constexpr int64_t kManyColours = 999999999;

struct SettingsFolder {
    std::string folder, file, grown;
    SharedState st;
    RecordingUi ui;

    explicit SettingsFolder(int64_t bytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kst-settings-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern + "/";
        std::filesystem::create_directory(folder + "DATA");
        fnGlobalsCreate(st, folder);
        st.ui = &ui;
        file = fnSettingsFile(st).path();
        for (int run = 0; run < kRunCountLimit; ++run)
            fnLoadPreferences(st, kManyColours); // the usual settings, and no more start to count
        grown = *fnReadWholeFile(file);
        if (bytes > 0) grown += "\r\n[Notes]\r\n";
        char line[64];
        for (int n = 0; int64_t(grown.size()) < bytes; ++n) {
            std::snprintf(line, sizeof line, "Note%07d=a line of the notes\r\n", n);
            grown += line;
        }
        putInPlace();
    }
    ~SettingsFolder() { std::filesystem::remove_all(folder); }

    // The grown file, as a new file: nothing read of it before counts.
    void putInPlace() const { fnWriteFileAtomic(file, grown); }
};

} // namespace kst::bench
