#include "app/recent_deals.h"

#include <algorithm>

#include "app/settings_file.h"
#include "app/text_utils.h"

namespace kst {

namespace {

std::string recentKey(int n) {
    return "Game0" + fnIntToZeroPadStr(n, 2);
}

// The value of every key, and which keys are there. The first of keys spelt alike wins, as a key
// read would have it.
std::vector<std::string> numbersOf(const ProfileSectionValues& values, std::vector<bool>& present) {
    std::vector<std::string> numbers(kRecentDealNumbers);
    present.assign(kRecentDealNumbers, false);
    for (int n = 1; n <= kRecentDealNumbers; ++n)
        if (const std::string* value = profileSectionValue(values, recentKey(n))) {
            present[size_t(n - 1)] = true;
            numbers[size_t(n - 1)] = *value;
        }
    return numbers;
}

// The keys that change when the number goes to the front of the list as the section holds it.
std::vector<ProfileKeyChange> toFront(const ProfileSectionValues& values, const std::string& deal) {
    std::vector<bool> present;
    const std::vector<std::string> before = numbersOf(values, present);
    std::vector<std::string> numbers = before;
    auto same = std::find(numbers.begin(), numbers.end(), deal);
    if (same != numbers.end()) {
        numbers.erase(same);
        numbers.emplace_back();
    }
    numbers.insert(numbers.begin(), deal);
    std::vector<ProfileKeyChange> keys;
    for (int n = 1; n <= kRecentDealNumbers; ++n) {
        const std::string& value = numbers[size_t(n - 1)];
        if (!present[size_t(n - 1)] || value != before[size_t(n - 1)])
            keys.push_back({recentKey(n), value});
    }
    return keys;
}

} // namespace

std::vector<std::string> fnReadRecentGameNumbers(SharedState& st) {
    std::vector<bool> present;
    return numbersOf(fnSettingsFile(st).readSectionValues(kSectionGameNumbers), present);
}

void fnAddRecentGameNumber(SharedState& st, std::string_view dealNumber) {
    // The numbers move down one place in one write of the file, on the list as it is then.
    fnSettingsFile(st).editSection(
        kSectionGameNumbers, [deal = std::string(dealNumber)](const ProfileSectionValues& values) {
            return toFront(values, deal);
        });
}

} // namespace kst
