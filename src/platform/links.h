// Which addresses the program may hand to the desktop. Only web pages and new mail messages are
// opened, and never through a command line.
#pragma once

#include <string>
#include <string_view>

namespace kst {

// The address for a link of a kind: "EMAIL" gives "mailto:" + target; "HTTP" gives the target,
// with "http://" in front unless it already starts with "http://" or "https://" (in any case).
// The kind is compared in upper case. Empty for any other kind.
std::string fnLinkAddress(std::string_view kind, std::string_view target);
// True for the schemes the program opens: http, https and mailto, in any case.
bool fnLinkSchemeAllowed(std::string_view scheme);

} // namespace kst
