// Every GUI test program: the main window's first activation opens the game chooser modally, and
// a window test takes the game it offers the way a player would, with OK (Cancel when OK finds no
// game). Only a chooser that belongs to a main window is answered: the chooser's own tests drive
// theirs themselves.
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "dialogs/game_chooser.h"
#include "main_window/main_window.h"

namespace {

void answerChoosersOfMainWindows() {
    QTimer::singleShot(0, qApp, [] {
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* chooser = qobject_cast<kst::TfrmOpenGame*>(w);
                if (!chooser || !chooser->isVisible() ||
                    !qobject_cast<kst::TfrmMain*>(chooser->parentWidget()))
                    continue;
                chooser->btnOK->click();
                if (chooser->isVisible()) chooser->reject();
            }
        });
        timer->start();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(answerChoosersOfMainWindows)
