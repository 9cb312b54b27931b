#include "platform/links.h"

#include "platform/profile_file.h"

namespace kst {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && profileNamesEqual(text.substr(0, prefix.size()), prefix);
}

} // namespace

std::string fnLinkAddress(std::string_view kind, std::string_view target) {
    if (profileNamesEqual(kind, "EMAIL")) return "mailto:" + std::string(target);
    if (profileNamesEqual(kind, "HTTP")) {
        if (startsWithNoCase(target, "http://") || startsWithNoCase(target, "https://"))
            return std::string(target);
        return "http://" + std::string(target);
    }
    return {};
}

bool fnLinkSchemeAllowed(std::string_view scheme) {
    return profileNamesEqual(scheme, "http") || profileNamesEqual(scheme, "https") ||
           profileNamesEqual(scheme, "mailto");
}

} // namespace kst
