#include "platform/gui/open_link.h"

#include <QDesktopServices>
#include <QCursor>
#include <QGuiApplication>

#include "platform/gui/qt_text.h"
#include "platform/links.h"

namespace kst {

bool fnOpenUrl(const QUrl& url) {
    if (!url.isValid() || !fnLinkSchemeAllowed(url.scheme().toStdString())) return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool opened = QDesktopServices::openUrl(url);
    QGuiApplication::restoreOverrideCursor();
    return opened;
}

bool fnOpenLink(UiServices& ui, std::string_view kind, std::string_view target) {
    std::string address = fnLinkAddress(kind, target);
    if (address.empty()) {
        ui.showInfo("Error in parameters");
        return false;
    }
    return fnOpenUrl(QUrl(fnQtText(address), QUrl::TolerantMode));
}

} // namespace kst
