// kestrova-gamesdat OUTPUT FOLDER...: compiles the game definitions of the folders into the
// game-definition file OUTPUT. Any fault is reported as "file:line: field: what" and nothing is
// written. kestrova-gamesdat --words prints the table of names for data/games/README.md.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "games_dat_writer.h"
#include "word_names.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--words") {
        std::cout << kst::gamesdat::wordTableMarkdown();
        return 0;
    }
    if (argc < 3) {
        std::cerr << "usage: kestrova-gamesdat OUTPUT FOLDER...\n";
        return 2;
    }
    std::vector<std::string> folders(argv + 2, argv + argc);
    std::vector<std::string> errors;
    auto bytes = kst::gamesdat::compileGameFolders(folders, errors);
    if (!bytes) {
        for (const auto& e : errors)
            std::cerr << e << '\n';
        std::cerr << "GAMES.DAT not written: " << errors.size() << " fault(s)\n";
        return 1;
    }
    // Written beside the target and renamed over it, so a failed build never leaves half a file.
    const std::filesystem::path out = argv[1];
    const std::filesystem::path temporary = out.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << *bytes;
        if (!file.flush()) {
            std::cerr << "cannot write " << temporary << '\n';
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, out, ec);
    if (ec) {
        std::cerr << "cannot write " << out << ": " << ec.message() << '\n';
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    return 0;
}
