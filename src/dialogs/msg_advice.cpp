#include "dialogs/msg_advice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include "app/settings_file.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/qt_text.h"
#include "window_kit/qt_ui.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

// A small monitor; the screen shows colour bands (page 0) or a resolution label (page 1).
QPixmap advicePicture(int page) {
    QPixmap pm = fnScreenPixmap(QSize(64, 64));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(200, 200, 195));
    p.drawRoundedRect(QRectF(4, 6, 56, 42), 4, 4);
    p.drawRect(QRectF(26, 48, 12, 6));
    p.drawRoundedRect(QRectF(16, 54, 32, 5), 2, 2);
    QRectF screen(9, 11, 46, 32);
    if (page == 0) {
        const QColor bands[] = {Qt::red,  QColor(255, 160, 0), Qt::yellow, Qt::green, Qt::cyan,
                                Qt::blue, QColor(160, 0, 200)};
        qreal w = screen.width() / 7;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i)
            p.fillRect(QRectF(screen.left() + i * w, screen.top(), w + 0.5, screen.height()),
                       bands[i]);
    } else {
        p.fillRect(screen, QColor(0, 96, 0));
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.drawText(screen, Qt::AlignCenter, QStringLiteral("640x480"));
    }
    return pm;
}

} // namespace

TfrmMsgAdvice::TfrmMsgAdvice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    fnCentreOnScreen(this);
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(418, 161);

    notebook = new QStackedWidget(this);
    notebook->setGeometry(8, 10, 64, 64);
    for (int page = 0; page < 2; ++page) {
        auto* picture = new QLabel;
        picture->setObjectName(page == 0 ? QStringLiteral("Color") : QStringLiteral("640x480"));
        picture->setPixmap(advicePicture(page));
        notebook->addWidget(picture);
    }

    lblMessage = new QLabel(this);
    lblMessage->setGeometry(83, 10, 326, 77);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkNotDisplay = new QCheckBox(QStringLiteral("&Don't show this message box again"), this);
    chkNotDisplay->move(11, 96);
    chkNotDisplay->adjustSize();

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(172, 126, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmMsgAdvice::setMessage(const QString& text) {
    lblMessage->setText(text);
    int extra = qMax(0, lblMessage->heightForWidth(lblMessage->width()) - 77);
    lblMessage->resize(lblMessage->width(), 77 + extra);
    chkNotDisplay->move(11, 96 + extra);
    btnOK->move(btnOK->x(), 126 + extra);
    setFixedSize(418, 161 + extra);
}

void fnShowAdvice(SharedState& st, std::string_view text, std::string_view adviceKey, int page,
                  QWidget* parent) {
    if (fnAdviceSilenced(st, adviceKey)) return;
    TfrmMsgAdvice box(fnMessageBoxOwner(parent));
    fnRaiseWhenShown(&box);
    box.setMessage(fnQtMessage(text));
    box.notebook->setCurrentIndex(page == 1 ? 1 : 0);
    box.exec();
    QCoreApplication::processEvents();
    if (parent) parent->update();
    if (box.chkNotDisplay->isChecked()) fnSilenceAdvice(st, adviceKey);
}

} // namespace kst
