#include "app/player_names.h"

#include "app/text_utils.h"
#include "platform/cp1252.h"

namespace kst {

std::string fnPlayerKey(int n) {
    return "User" + fnIntToZeroPadStr(n, 3);
}

namespace {

constexpr const char* kOutsideCodePage =
    "A player name can only hold characters of the Western European (Windows-1252) character set.";

// Bytes that Windows-1252 leaves without a character.
bool isUndefinedInCodePage(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

std::string fnPlayerNameProblem(std::string_view name) {
    if (name.empty()) return "Please enter at least 1 character.";
    if (name.size() > size_t(kPlayerNameMaxLength))
        return "A player name can have at most " + std::to_string(kPlayerNameMaxLength) +
               " characters.";
    if (name.front() == ' ' || name.back() == ' ')
        return "A player name cannot begin or end with a blank.";
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return "A player name cannot contain control characters.";
        if (ch == '=' || ch == '[' || ch == ']')
            return "A player name cannot contain the characters \"=\", \"[\" and \"]\".";
        if (isUndefinedInCodePage(c)) return kOutsideCodePage;
    }
    return {};
}

std::string fnPlayerNameProblem(std::u32string_view typed, std::string& name) {
    name.clear();
    for (char32_t cp : typed) {
        int byte = fnUnicodeToCp1252(cp);
        if (byte < 0) {
            name.clear();
            return kOutsideCodePage;
        }
        name += char(byte);
    }
    std::string problem = fnPlayerNameProblem(name);
    if (!problem.empty()) name.clear();
    return problem;
}

} // namespace kst
