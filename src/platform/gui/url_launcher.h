// Web pages and new mail messages opened with the desktop's own opener, xdg-open, watched so that
// the player learns when no browser or mail program could open the address: the desktop
// services of the toolkit report success as soon as the opener has started.
#pragma once

#include <QObject>
#include <QProcess>
#include <QUrl>

#include "platform/ui_services.h"

namespace kst {

class UrlLauncher final : public QObject {
    Q_OBJECT
  public:
    explicit UrlLauncher(UiServices& ui, QObject* parent = nullptr) : QObject(parent), ui_(ui) {}
    // Lets go of the links it opens, so that none is handed to it once it is gone.
    ~UrlLauncher() override;
    // Opens the address for every http, https and mailto link the program opens from now on.
    void install();

    // Starts the opener for the address; the process ends itself (deleted later) when it ends.
    QProcess* launch(const QUrl& url);

  public slots:
    void open(const QUrl& url) { launch(url); }

  private:
    void report(const QUrl& url);
    UiServices& ui_;
    bool installed_ = false;
};

} // namespace kst
