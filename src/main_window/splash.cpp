#include "main_window/splash.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QScreen>

#include "app/asset_names.h"
#include "platform/gui/picture_reader.h"

namespace kst {

TfrmSplashForm::TfrmSplashForm(const QString& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(fnReadPictureFile(picture).picture) {
    setObjectName("frmSplashForm");
    setFixedSize(kSplashWidth, kSplashHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(kSplashWidth / 2, kSplashHeight / 2));
    }
    qApp->installEventFilter(this);
}

bool TfrmSplashForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) hide();
    return false;
}

void TfrmSplashForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Without its picture the splash is the bare raised panel.
    p.fillRect(rect(), QColor(212, 208, 200));
    p.drawImage(0, 0, picture_);
}

} // namespace kst
