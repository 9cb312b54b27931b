// Keys of section "Preference" that a window keeps for itself (its options, its place): it notes
// each value as it took it from the settings file and later writes a key only when its own value
// differs from that, so that a key its player left alone keeps what another running copy, or an
// outside edit, wrote meanwhile.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/settings_file.h"

namespace kst {

class PreferencesAsRead {
  public:
    // The value the window took, as it would write it back.
    void note(std::string_view key, std::string value) { values_[std::string(key)] = value; }

    // Whether the value differs from the one noted, or none was: what write would write.
    bool differs(std::string_view key, const std::string& value) const {
        const auto it = values_.find(key);
        return it == values_.end() || it->second != value;
    }

    // Writes the value when it differs from the one noted, or when none was; it is noted then.
    void write(IniFile& ini, std::string_view key, const std::string& value) {
        if (!differs(key, value)) return;
        ini.writeString(kSectionPreference, key, value);
        note(key, value);
    }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace kst
