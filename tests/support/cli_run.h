// Runs the headless driver of the built program folder, as tests and tools call it.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace kst::test {

struct CliRun {
    int status = -1;
    std::string out;
};

// kestrova-cli with the arguments; its standard error is dropped.
inline CliRun runCli(const std::string& args) {
    std::string command =
        std::string(KESTROVA_PROGRAM_DIR "/kestrova-cli ") + args + " 2>/dev/null";
    CliRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        r.out.append(buf, n);
    r.status = pclose(pipe);
    return r;
}

inline std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

} // namespace kst::test
