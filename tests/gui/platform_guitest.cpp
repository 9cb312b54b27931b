// The window side of the platform layer: gradient, waits, links, the advice box, text edges.
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/msg_advice.h"
#include "platform/gui/display.h"
#include "platform/gui/open_link.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/url_launcher.h"
#include "platform/gui/waits.h"
#include "window_kit/qt_ui.h"
#include "window_kit/window_placement.h"

using namespace kst;

namespace {

class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class PlatformGuiTest : public QObject {
    Q_OBJECT
    QList<QUrl> opened;

  public slots:
    void openUrl(const QUrl& url) { opened.append(url); }

  private slots:
    void initTestCase() {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void gradientRunsFromBottomToTopColour() {
        // Below 256 rows some bands are empty, so the end rows show neighbouring bands.
        for (int height : {256, 600, 10}) {
            QImage img(4, height, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            QPainter p(&img);
            fnGradientFill(p, img.rect(), kColorBtnFace, fnRGB(0, 0, 0));
            p.end();
            if (height >= 256) {
                QCOMPARE(img.pixelColor(0, height - 1), QColor(0, 0, 0));
                QColor top = img.pixelColor(3, 0);
                QColor face = fnQColor(kColorBtnFace);
                QVERIFY2(qAbs(top.red() - face.red()) <= 1 &&
                             qAbs(top.green() - face.green()) <= 1 &&
                             qAbs(top.blue() - face.blue()) <= 1,
                         qPrintable(top.name()));
            }
            for (int y = 0; y < height; ++y) // no row is left out
                QCOMPARE(img.pixelColor(1, y).alpha(), 255);
        }
    }

    void colourCountFollowsTheDisplayDepth() {
        QWidget w;
        QCOMPARE(fnColorCount(&w), fnColorCountFor(w.screen()->depth()));
    }

    // Both waits keep the screen painting. (That fnDelay holds input back is Qt's own
    // ExcludeUserInputEvents; only window-system input can show it, which tests cannot inject.)
    void delaysKeepTheScreenPainting() {
        PaintCounter canvas;
        canvas.resize(50, 50);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        for (auto wait : {fnDelay, fnDelay2, fnDelayProcessMessages}) {
            int before = canvas.paints;
            canvas.update();
            wait(20);
            QVERIFY(canvas.paints > before);
        }
    }

    void linksOpenOnlyWebPagesAndMail() {
        RecordingUi ui;
        opened.clear();
        QVERIFY(fnOpenLink(ui, "http", "www.example.org/index.htm"));
        QVERIFY(fnOpenLink(ui, "EMAIL", "news@example.org"));
        QVERIFY(fnOpenLink(ui, "HTTP", "HTTPS://example.org/a b"));
        QVERIFY(!fnOpenLink(ui, "file", "/etc/passwd"));
        QVERIFY(!fnOpenUrl(QUrl("file:///etc/passwd")));
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened[0], QUrl("http://www.example.org/index.htm"));
        QCOMPARE(opened[1].scheme(), QString("mailto"));
        QCOMPARE(opened[1].path(), QString("news@example.org"));
        QCOMPARE(opened[2].host(), QString("example.org"));
        QCOMPARE(ui.infos, std::vector<std::string>{"Error in parameters"});
    }

    // The player learns when the desktop's opener could not open an address, and only then.
    void anAddressNoProgramCouldOpenIsTold() {
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        const auto opener = [&](const char* script) {
            QFile f(bin.filePath("xdg-open"));
            if (!script) return f.remove();
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray("#!/bin/sh\n") + script + "\n");
            f.close();
            return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        struct Case {
            const char* script; // nullptr: no opener at all
            const char* url;
            std::vector<std::string> told;
        };
        const Case cases[] = {
            {"exit 0", "http://example.org/a", {}},
            {"echo no method available >&2; exit 3",
             "http://example.org/a",
             {"No web browser could open the address:\rhttp://example.org/a"}},
            {"exit 4",
             "mailto:news@example.org",
             {"No mail program could open the address:\rmailto:news@example.org"}},
            {nullptr,
             "https://example.org/",
             {"No web browser could open the address:\r"
              "https://example.org/"}},
        };
        qputenv("PATH", bin.path().toLocal8Bit());
        for (const Case& c : cases) {
            opener(c.script);
            RecordingUi ui;
            UrlLauncher launcher(ui);
            QPointer<QProcess> process = launcher.launch(QUrl(c.url));
            if (process) process->waitForFinished(5000);
            QCOMPARE(ui.infos, c.told);
        }
        qputenv("PATH", path);
    }

    // A launcher that goes lets go of the links it opened, without a word from the toolkit.
    void aLauncherUnregistersItsLinksWhenItGoes() {
        QTest::failOnWarning(QRegularExpression(".*"));
        {
            RecordingUi ui;
            UrlLauncher launcher(ui);
            launcher.install();
        }
        initTestCase(); // this test's own handlers again
    }

    void textCrossesTheEdgeByteForByte() {
        QCOMPARE(fnQtText("\x80 caf\xE9"), QString::fromUtf8("\u20AC caf\u00E9"));
        QCOMPARE(fnBytesText(QString::fromUtf8("\u20AC\u4E2D\u00E9")), std::string("\x80?\xE9"));
        QCOMPARE(fnQtMessage("one\rtwo\r\nthree"), QString("one\ntwo\nthree"));
        // A message is never cut, however long its lines or many its lines.
        const std::string longText = std::string(5000, 'b') + std::string(100, '\r') + "c";
        QCOMPARE(fnQtMessage(longText), fnQtText(longText).replace('\r', '\n'));
    }

    void adviceBoxCanBeSilenced() {
        QTemporaryDir dir;
        RecordingUi ui;
        SharedState st;
        fnGlobalsCreate(st, dir.path().toStdString() + "/");
        st.ui = &ui;
        QDir(dir.path()).mkdir("DATA");

        int shown = 0;
        QString caption, message;
        auto answer = [&](bool tick) {
            QTimer::singleShot(0, [&, tick] {
                auto* box = qobject_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget());
                if (!box) return;
                ++shown;
                caption = box->windowTitle();
                message = box->lblMessage->text();
                QCOMPARE(box->notebook->currentIndex(), 1);
                QVERIFY(box->chkNotDisplay->geometry().bottom() < box->btnOK->geometry().top());
                box->chkNotDisplay->setChecked(tick);
                QTest::mouseClick(box->btnOK, Qt::LeftButton);
            });
        };
        answer(false);
        fnShowAdvice(st, kColourAdviceText, "Screen_Small", 1, nullptr);
        QCOMPARE(shown, 1);
        QCOMPARE(caption, QString("Information"));
        QVERIFY(message.contains("\nIf your video driver"));
        QVERIFY(!fnAdviceSilenced(st, "Screen_Small"));

        answer(true);
        fnShowAdvice(st, "Short text", "Screen_Small", 1, nullptr);
        QCOMPARE(shown, 2);
        QVERIFY(fnAdviceSilenced(st, "Screen_Small"));

        answer(false); // would answer a box; none may come
        fnShowAdvice(st, "Short text", "Screen_Small", 1, nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(shown, 2);
    }

    void questionsShowTheIconOfTheirIntentAndTheirCaptionWhole() {
        QApplication::setApplicationName("Kestrova 2000");
        struct Case {
            Buttons buttons;
            BoxIcon icon;
            QMessageBox::Icon shown;
        };
        for (Case c : {Case{Buttons::OkCancel, BoxIcon::Question, QMessageBox::Question},
                       Case{Buttons::YesNo, BoxIcon::Warning, QMessageBox::Warning},
                       Case{Buttons::OkCancel, BoxIcon::Warning, QMessageBox::Warning},
                       Case{Buttons::OkCancel, BoxIcon::Information, QMessageBox::Information},
                       Case{Buttons::Ok, BoxIcon::Question, QMessageBox::Information}}) {
            QtUi ui;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            int width = 0;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                icon = box->icon();
                width = box->width();
                box->reject();
            });
            ui.ask("Quit this game?", "", c.buttons, c.icon);
            QCOMPARE(icon, c.shown);
            // The short question alone would make a box too narrow for "Kestrova 2000".
            QVERIFY(width >= fnWidthForCaption("Kestrova 2000"));
        }
    }
};

QTEST_MAIN(PlatformGuiTest)
#include "platform_guitest.moc"
