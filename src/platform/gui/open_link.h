// Opening web pages and new mail messages with the desktop's own programs. Only http, https and
// mailto addresses are opened, built as URLs; nothing is ever passed to a shell.
#pragma once

#include <QUrl>
#include <string_view>

#include "platform/ui_services.h"

namespace kst {

// Opens the address with the desktop (the busy pointer shows meanwhile); false when the scheme
// is not one of the three or the desktop could not open it.
bool fnOpenUrl(const QUrl& url);

// kind "HTTP": the target as a web page ("http://" put in front when it has no scheme); kind
// "EMAIL": a new mail message to the target. Any other kind shows "Error in parameters" and
// opens nothing.
bool fnOpenLink(UiServices& ui, std::string_view kind, std::string_view target);

} // namespace kst
