// The help window: topics by context number, the contents, links and going back, and the page
// filling the window below its buttons.
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include "platform/gui/help_viewer.h"

using namespace kst;

namespace {

const QString kHelp = QStringLiteral(KESTROVA_SOURCE_DIR "/data/help");

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void rulesPageOpensByItsContextAndNamesTheWindow() {
        HelpViewer v(kHelp);
        QVERIFY(v.showContext(3001));
        QCOMPARE(v.windowTitle(), QStringLiteral("FreeCell - Kestrova 2000 Help"));
        QVERIFY(v.browser()->toPlainText().contains(QStringLiteral("free cell")));
        QVERIFY(!v.note()->isVisibleTo(&v));
        QVERIFY(v.showContext(1000));
        QCOMPARE(v.windowTitle(), QStringLiteral("Choosing a game - Kestrova 2000 Help"));
    }

    void topicWithoutPageShowsTheContentsWithANote() {
        HelpViewer v(kHelp);
        QVERIFY(!v.showContext(3999));
        QCOMPARE(v.windowTitle(), QStringLiteral("Kestrova 2000 help - Kestrova 2000 Help"));
        QVERIFY(v.note()->isVisibleTo(&v));
        QVERIFY(v.showContext(3002)); // a page found again hides the note
        QVERIFY(!v.note()->isVisibleTo(&v));
    }

    // The page reaches the window's sides and bottom: no strip of the window runs beside or
    // below it.
    void thePageFillsTheWindowBelowItsButtons() {
        HelpViewer v(kHelp);
        v.showContext(3001);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QRect page(v.browser()->mapTo(&v, QPoint()), v.browser()->size());
        QCOMPARE(page.left(), 0);
        QCOMPARE(page.right(), v.rect().right());
        QCOMPARE(page.bottom(), v.rect().bottom());
    }

    void linksAreFollowedAndBackReturns() {
        HelpViewer v(kHelp);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.showContents();
        v.browser()->setFocus();
        // The first link of the contents is the page on playing; the keyboard follows it.
        QTest::keyClick(v.browser(), Qt::Key_Tab);
        QTest::keyClick(v.browser(), Qt::Key_Return);
        QTRY_COMPARE(v.windowTitle(), QStringLiteral("Playing a game - Kestrova 2000 Help"));
        v.browser()->backward();
        QCOMPARE(v.windowTitle(), QStringLiteral("Kestrova 2000 help - Kestrova 2000 Help"));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_guitest.moc"
