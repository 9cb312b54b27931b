// The application-wide input filter: what each mode eats, what it lets through, and that menu
// shortcuts stay silent while input is blocked.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <string>

#include "main_window/input_filter.h"

using namespace kst;

namespace {

// A window that counts the input reaching it and owns one menu shortcut.
class Probe : public QMainWindow {
  public:
    Probe() {
        auto* menu = menuBar()->addMenu("&Game");
        QAction* pause = menu->addAction("P&ause");
        pause->setShortcut(QKeySequence("Ctrl+P"));
        connect(pause, &QAction::triggered, this, [this] { ++shortcuts; });
        setCentralWidget(new QWidget(this));
        resize(300, 200);
    }
    int keys = 0, presses = 0, releases = 0, moves = 0, shortcuts = 0;
    std::string order; // 'k' key, 'p' press, 'r' release, in the order they came

  protected:
    void keyPressEvent(QKeyEvent*) override {
        ++keys;
        order += 'k';
    }
    void mousePressEvent(QMouseEvent*) override {
        ++presses;
        order += 'p';
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        ++releases;
        order += 'r';
    }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

} // namespace

class InputFilterTest : public QObject {
    Q_OBJECT
  private slots:
    void blockingEatsKeysShortcutsAndPressesButNotReleases() {
        Probe w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        InputFilter filter;
        filter.setMode(InputFilterMode::BlockInput);
        QTest::keyClick(&w, Qt::Key_A);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mousePress(&w, Qt::MiddleButton, {}, QPoint(50, 50));
        QCOMPARE(w.keys, 0);
        QCOMPARE(w.shortcuts, 0);
        QCOMPARE(w.presses, 1); // only the middle button
        QCOMPARE(w.releases, 1);

        filter.restore();
        QTest::keyClick(&w, Qt::Key_A);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(w.shortcuts, 1);
        QCOMPARE(w.keys, 2); // A and the Control key itself
        QCOMPARE(w.presses, 2);
    }

    void pauseEndsOnKeyOrButtonButNotOnSystemKey() {
        Probe w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        InputFilter filter;
        int ended = 0;
        filter.onEndPause = [&] { ++ended; };
        struct Case {
            const char* what;
            std::function<void()> input;
            int wantEnded;
        };
        const Case cases[] = {
            {"alt key passes", [&] { QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier); }, 0},
            {"plain key", [&] { QTest::keyClick(&w, Qt::Key_Space); }, 1},
            {"shortcut key", [&] { QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); }, 1},
            {"right button",
             [&] {
                 QTest::mousePress(&w, Qt::RightButton, {}, {9, 9});
             },
             1},
            {"middle button",
             [&] {
                 QTest::mousePress(&w, Qt::MiddleButton, {}, {9, 9});
             },
             1},
        };
        for (const Case& c : cases) {
            ended = 0;
            filter.setMode(InputFilterMode::EndPause);
            c.input();
            // A modifier's own key press already counts as a key press.
            QVERIFY2((ended > 0) == (c.wantEnded > 0), c.what);
        }
        QCOMPARE(w.shortcuts, 0);
        QCOMPARE(w.keys, 2); // only Alt and Alt+F went through
        QCOMPARE(w.presses, 0);
    }

    void animationStopsOnSystemKeyToo() {
        Probe w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        InputFilter filter;
        int stopped = 0;
        filter.onStopAnimation = [&] { ++stopped; };
        filter.setMode(InputFilterMode::StopAnimation);
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTest::mousePress(&w, Qt::RightButton, {}, {9, 9});
        QTest::mouseMove(&w, {20, 20});
        QCOMPARE(stopped, 3); // Alt, F and the right button
        QCOMPARE(w.presses, 0);
    }

    void aBusyWindowsInputWaitsInOrder();

    void runBlockedDiscardsInputQueuedDuringTheStretch() {
        Probe w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        InputFilter filter;
        filter.runBlocked([&] {
            // Input that arrives while the stretch waits without processing messages.
            QCoreApplication::postEvent(w.windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier));
        });
        QCOMPARE(filter.mode(), InputFilterMode::Pass);
        QCoreApplication::processEvents();
        QCOMPARE(w.keys, 0);
    }
};

// While the held window is busy its input waits, in order, for the outermost hold to end;
// another window's input goes through; a suspended hold lets the window take input again and
// forgets what it held.
void InputFilterTest::aBusyWindowsInputWaitsInOrder() {
    Probe busy, other;
    busy.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&busy));
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    InputFilter filter;
    filter.setHeldWindow(&busy);
    {
        const InputHold outer(filter);
        {
            const InputHold inner(filter);
            QTest::mousePress(busy.centralWidget(), Qt::LeftButton, {}, QPoint(20, 20));
            QTest::keyClick(&busy, Qt::Key_A);
            QTest::mouseRelease(busy.centralWidget(), Qt::LeftButton, {}, QPoint(20, 20));
            QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(20, 20));
        }
        QCOMPARE(busy.order, std::string());
        QCOMPARE(other.presses, 1);
    }
    QCOMPARE(busy.order, std::string("pkr"));

    {
        const InputHold hold(filter);
        QTest::mousePress(busy.centralWidget(), Qt::LeftButton, {}, QPoint(20, 20));
        {
            const InputHoldSuspended open(filter);
            QTest::mousePress(busy.centralWidget(), Qt::LeftButton, {}, QPoint(30, 30));
            QCOMPARE(busy.presses, 2);
        }
    }
    QCOMPARE(busy.presses, 2);
}

QTEST_MAIN(InputFilterTest)
#include "input_filter_guitest.moc"
