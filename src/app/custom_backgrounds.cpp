#include "app/custom_backgrounds.h"

#include "app/settings_file.h"
#include "app/text_utils.h"

namespace kst {

namespace {

std::string keyOf(int index) {
    return "Background" + fnIntToZeroPadStr(index, 3);
}

} // namespace

std::string fnBackgroundPathToText(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name + " (" + folder + ")";
}

std::string fnBackgroundTextToPath(const std::string& text) {
    std::string t = fnTrimRight(text);
    if (!t.empty()) t.pop_back();
    // A file name never holds a separator, so the first " (/" is where the folder begins.
    size_t open = t.find(" (/");
    if (open == std::string::npos) open = t.find(" (");
    if (open == std::string::npos) return t;
    return t.substr(open + 2) + t.substr(0, open);
}

bool fnStorableBackgroundPath(const std::string& path) {
    if (path.empty()) return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

std::vector<std::string> fnReadCustomizedBackgrounds(const IniFile& ini) {
    std::vector<std::string> out;
    for (int i = 0; i < kMaxCustomizedBackgrounds; ++i) {
        std::string value = fnTrimRight(ini.readString(kSectionCustomBackgrounds, keyOf(i), ""));
        if (value.empty()) break;
        out.push_back(std::move(value));
    }
    return out;
}

bool fnAddCustomizedBackground(IniFile& ini, const std::string& text) {
    if (!fnStorableBackgroundPath(text)) return false;
    for (int i = 0; i < kMaxCustomizedBackgrounds; ++i)
        if (ini.readString(kSectionCustomBackgrounds, keyOf(i), "").empty())
            return ini.writeString(kSectionCustomBackgrounds, keyOf(i), text);
    return false;
}

void fnDeleteCustomizedBackground(IniFile& ini, const std::string& text) {
    const std::vector<std::string> entries = fnReadCustomizedBackgrounds(ini);
    // The later entries move up, in one write of the file.
    const IniFile::Batch once = ini.batch();
    const std::string gone = fnTrimRight(text);
    int next = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == gone) continue;
        if (int(i) != next) ini.writeString(kSectionCustomBackgrounds, keyOf(next), entries[i]);
        ++next;
    }
    for (int i = next; i < int(entries.size()); ++i)
        ini.deleteKey(kSectionCustomBackgrounds, keyOf(i));
}

} // namespace kst
