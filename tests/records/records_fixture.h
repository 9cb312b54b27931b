// A program folder of its own for each test, with an empty DATA folder and a shared state whose
// settings record names a current game, player and deal.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/record_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"

namespace kst::testing {

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fixture file of tests/fixtures/records.
inline std::string fixture(const std::string& name) {
    return readBytes(std::string(KESTROVA_FIXTURES) + "/records/" + name);
}

// Lines joined with CR LF, each one ended by it.
inline std::string crlf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

class RecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kst-records-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        std::filesystem::create_directory(folder + "DATA");
        fnGlobalsCreate(st, folder);
        st.ui = &ui;
        st.recordLock.waitMs = 100;
        setCurrent(1, "FreeCell", "Player 1");
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, "0");
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "0000000012345");
        fnClearPrefCounters(st.prefs);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void setCurrent(int gameId, const std::string& gameName, const std::string& player) {
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(gameId));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, gameName);
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, player);
        // A game is recorded only for one of the players.
        IniFile ini = fnSettingsFile(st);
        const ProfileSectionValues users = ini.readSectionValues("Users");
        for (const auto& [key, name] : users)
            if (name == player) return;
        ini.writeString("Users", "User" + std::to_string(1001 + users.size()).substr(1), player);
    }
    void setScore(int score) {
        fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, std::to_string(score));
    }

    std::string path(const char* relative) const { return fnProgramPath(st, relative); }
    std::string read(const char* relative) const { return readBytes(path(relative)); }
    void write(const char* relative, const std::string& bytes) const {
        writeBytes(path(relative), bytes);
    }
    bool exists(const char* relative) const { return std::filesystem::exists(path(relative)); }
    // Files in DATA other than the statistics files, their lock and the settings: stray
    // temporary files.
    int strayFiles() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "DATA")) {
            std::string name = entry.path().filename().string();
            if (name.rfind("STAT", 0) != 0 && name != "CFG.DAT") ++n;
        }
        return n;
    }

    std::string folder;
    SharedState st;
    RecordingUi ui;
};

} // namespace kst::testing
