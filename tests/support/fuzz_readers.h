// Every reader of outside input, fed the bytes of one file in a program folder of its own: the
// settings file, "GAMES.DAT", the customised games, a saved game, a demonstration, the four
// statistics files and the journal of their changes, the help topic list, the card-image library
// and a picture's chunks. The libFuzzer targets
// of tests/fuzz run them on generated inputs; the core tests run them on the inputs that once
// crashed them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kst::fuzz {

struct Reader {
    const char* name;
    // Where the bytes go, relative to the program folder.
    const char* file;
    // Reads the file the way the program does, and goes on with what was read.
    void (*read)();
    // Files whose contents start its corpus: relative to the source folder ("tests/...") or to
    // the built program folder (any other path; a folder stands for the files in it).
    std::vector<std::string> seeds;
    // The file's bytes from an input (and back, for the seeds); the identity when null.
    std::string (*toFile)(std::string_view input) = nullptr;
    std::string (*toInput)(std::string_view file) = nullptr;
};

const std::vector<Reader>& fnFuzzReaders();
// The files a reader's corpus starts from: its seeds found in the source folder and in the built
// program folder, at most a few of the smallest of each folder.
std::vector<std::string> fnFuzzSeedFiles(const Reader& reader, const std::string& sourceDir,
                                         const std::string& assets);
// Nothing when there is no reader of that name.
const Reader* fnFindFuzzReader(std::string_view name);

// Runs one input through the reader in a fresh program state. The first call prepares a program
// folder of its own (removed when the process ends) that borrows the pictures, the games and the
// demonstrations of `assets`, the built program folder.
void fnRunFuzzReader(const Reader& reader, std::string_view input, const std::string& assets);

// Runs the reader on whatever place puts at the reader's file (given its path): a named pipe, a
// device, a file of any size. What the player was told.
std::vector<std::string> fnRunFuzzReaderOn(const Reader& reader,
                                           const std::function<void(const std::string&)>& place,
                                           const std::string& assets);

} // namespace kst::fuzz
