#include "app/recent_deals.h"

#include <algorithm>

#include "app/settings_file.h"
#include "app/text_utils.h"

namespace kst {

namespace {

std::string recentKey(int n) {
    return "Game0" + fnIntToZeroPadStr(n, 2);
}

// One reading of the section: the value of every key, and which keys are there. The first of
// keys spelt alike wins, as a key read would have it.
std::vector<std::string> readNumbers(IniFile& ini, std::vector<bool>& present) {
    std::vector<std::string> numbers(kRecentDealNumbers);
    present.assign(kRecentDealNumbers, false);
    for (const auto& [key, value] : ini.readSectionValues(kSectionGameNumbers))
        for (int n = 1; n <= kRecentDealNumbers; ++n)
            if (!present[size_t(n - 1)] && profileNamesEqual(key, recentKey(n))) {
                present[size_t(n - 1)] = true;
                numbers[size_t(n - 1)] = value;
            }
    return numbers;
}

} // namespace

std::vector<std::string> fnReadRecentGameNumbers(SharedState& st) {
    IniFile ini = fnSettingsFile(st);
    std::vector<bool> present;
    return readNumbers(ini, present);
}

void fnAddRecentGameNumber(SharedState& st, std::string_view dealNumber) {
    IniFile ini = fnSettingsFile(st);
    // The numbers move down one place in one write of the file.
    const IniFile::Batch once = ini.batch();
    std::vector<bool> present;
    const std::vector<std::string> before = readNumbers(ini, present);
    std::vector<std::string> numbers = before;
    auto same = std::find(numbers.begin(), numbers.end(), dealNumber);
    if (same != numbers.end()) {
        numbers.erase(same);
        numbers.emplace_back();
    }
    numbers.insert(numbers.begin(), std::string(dealNumber));
    for (int n = 1; n <= kRecentDealNumbers; ++n) {
        const std::string& value = numbers[size_t(n - 1)];
        if (!present[size_t(n - 1)] || value != before[size_t(n - 1)])
            ini.writeString(kSectionGameNumbers, recentKey(n), value);
    }
}

} // namespace kst
