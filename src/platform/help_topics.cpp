#include "platform/help_topics.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "platform/outside_file.h"

namespace kst {

namespace {

// A page name must stay inside the help folder: no folders, no hidden files, ".md" only.
bool isPageName(const std::string& name) {
    if (name.size() < 4 || name.front() == '.' || name.compare(name.size() - 3, 3, ".md") != 0)
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool pageExists(const std::string& helpDir, const std::string& name) {
    std::error_code ec;
    return isPageName(name) &&
           std::filesystem::is_regular_file(std::filesystem::path(helpDir) / name, ec);
}

// The page the topic list names for the context; "" when the list has no usable line for it.
std::string listedPage(const std::string& helpDir, int context) {
    constexpr uint64_t kLongestList = 1 << 20;
    const auto list =
        fnReadOutsideFile((std::filesystem::path(helpDir) / "topics.txt").string(), kLongestList);
    std::istringstream in(list.value_or(""));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const auto blank = line.find(' ');
        if (blank == std::string::npos) continue;
        int number = 0;
        const auto [end, err] = std::from_chars(line.data(), line.data() + blank, number);
        if (err != std::errc() || end != line.data() + blank || number != context) continue;
        const auto start = line.find_first_not_of(' ', blank);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

} // namespace

std::string fnHelpTopicFile(const std::string& helpDir, int context) {
    const std::string listed = listedPage(helpDir, context);
    if (pageExists(helpDir, listed)) return listed;
    const std::string own = std::to_string(context) + ".md";
    return context >= 0 && pageExists(helpDir, own) ? own : std::string();
}

} // namespace kst
