#include "platform/gui/url_launcher.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <memory>

#include "platform/gui/qt_text.h"

namespace kst {

namespace {

// The opener that finds no program fails at once; a browser it became may end any time later,
// with whatever code it likes, and is no failure to open the address.
constexpr qint64 kOpenerFailsWithinMs = 10'000;

constexpr const char* kSchemes[] = {"http", "https", "mailto"};

} // namespace

UrlLauncher::~UrlLauncher() {
    if (!installed_) return;
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlLauncher::install() {
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
    installed_ = true;
}

QProcess* UrlLauncher::launch(const QUrl& url) {
    // No parent: a browser the opener became outlives the program rather than ending with it.
    auto* opener = new QProcess;
    opener->setProgram("xdg-open");
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    connect(opener, &QProcess::errorOccurred, this, [this, opener, url](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        report(url);
        opener->deleteLater();
    });
    connect(opener, &QProcess::finished, this,
            [this, opener, url, started](int code, QProcess::ExitStatus status) {
                if ((status != QProcess::NormalExit || code != 0) &&
                    started->elapsed() < kOpenerFailsWithinMs)
                    report(url);
                opener->deleteLater();
            });
    opener->start();
    return opener;
}

void UrlLauncher::report(const QUrl& url) {
    const bool mail = url.scheme().compare("mailto", Qt::CaseInsensitive) == 0;
    ui_.showInfo(std::string(mail ? "No mail program" : "No web browser") +
                 " could open the address:\r" + fnBytesText(url.toDisplayString()));
}

} // namespace kst
