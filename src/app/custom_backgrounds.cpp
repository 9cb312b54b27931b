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

namespace {

// The entries from index 000 on, up to the first missing or empty one, trailing blanks removed.
std::vector<std::string> entriesOf(const ProfileSectionValues& values) {
    std::vector<std::string> out;
    for (int i = 0; i < kMaxCustomizedBackgrounds; ++i) {
        const std::string* value = profileSectionValue(values, keyOf(i));
        std::string entry = value ? fnTrimRight(*value) : std::string();
        if (entry.empty()) break;
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace

std::vector<std::string> fnReadCustomizedBackgrounds(const IniFile& ini) {
    return entriesOf(ini.readSectionValues(kSectionCustomBackgrounds));
}

bool fnAddCustomizedBackground(IniFile& ini, const std::string& text) {
    if (!fnStorableBackgroundPath(text)) return false;
    if (fnReadCustomizedBackgrounds(ini).size() >= size_t(kMaxCustomizedBackgrounds)) return false;
    // Under the first free index of the list as it is when written.
    return ini.editSection(kSectionCustomBackgrounds, [text](const ProfileSectionValues& values) {
        std::vector<ProfileKeyChange> keys;
        for (int i = 0; i < kMaxCustomizedBackgrounds && keys.empty(); ++i) {
            const std::string* value = profileSectionValue(values, keyOf(i));
            if (!value || value->empty()) keys.push_back({keyOf(i), text});
        }
        return keys;
    });
}

void fnDeleteCustomizedBackground(IniFile& ini, const std::string& text) {
    // The later entries move up, in one write of the file, on the list as it is then.
    ini.editSection(kSectionCustomBackgrounds,
                    [gone = fnTrimRight(text)](const ProfileSectionValues& values) {
                        const std::vector<std::string> entries = entriesOf(values);
                        std::vector<ProfileKeyChange> keys;
                        int next = 0;
                        for (size_t i = 0; i < entries.size(); ++i) {
                            if (entries[i] == gone) continue;
                            if (int(i) != next) keys.push_back({keyOf(next), entries[i]});
                            ++next;
                        }
                        for (int i = next; i < int(entries.size()); ++i)
                            keys.push_back({keyOf(i), std::nullopt});
                        return keys;
                    });
}

} // namespace kst
