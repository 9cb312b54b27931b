// The deal-number entry, the tip of the day, the About window and the newsletter: what they
// accept and refuse, what they save, and the links they open.
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/about.h"
#include "dialogs/deal_number.h"
#include "dialogs/tips.h"
#include "platform/profile_file.h"
#include "support/program_folder.h"

using namespace kst;

namespace {

// Every test builds its own Program, so settings saved by one never reach the next. st keeps the
// address of ui, which lives in the same object, so a Program must not be copied or moved once
// built.
struct Program {
    test::ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    Program() {
        // CFG.DAT lies in DATA, so the folder is made before the globals are created on this path.
        QDir().mkpath(folder.qfile("DATA"));
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
    }
    std::string cfg() const { return folder.file("DATA/CFG.DAT"); }
    std::string pref(const char* key) const {
        return profileReadString(cfg(), "Preference", key, "<none>");
    }
};

// Does nothing unless KESTROVA_SHOT_DIR is set. The folder must already exist, as saving a picture
// does not create it, and a failed save does not fail the test.
void saveShot(QWidget* w, const char* name) {
    const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
    if (!out.isEmpty()) w->grab().save(out + "/" + name);
}

} // namespace

// Takes the links the dialogs open instead of the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
  public:
    // Links in the order they were opened. One catcher serves the whole run, so a test that counts
    // links clears the list first.
    QList<QUrl> urls;
  public slots:
    // Has to stay a slot with this name and a single QUrl: QDesktopServices finds it by the string
    // "open" at run time, not through the compiler.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// rest. links is a member so that the handlers registered there have a live receiver for every
// test.
class SmallDialogsTest : public QObject {
    Q_OBJECT
    LinkCatcher links;

  private slots:
    void initTestCase() {
        // A scheme left out of this list would go to the real desktop and start a browser or mail
        // program during the run.
        for (const char* scheme : {"mailto", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &links, "open");
    }

    // Three outcomes are told apart: a number padded with zeros to 13 digits (123 gets ten in
    // front), an empty string when the entry is blank or zero, and no value at all when it is
    // refused.
    void typedDealNumbers() {
        for (auto [typed, wanted] : {std::pair{"123", "0000000000123"},
                                     {"9999999999999", "9999999999999"},
                                     {"0", ""},
                                     {"0000", ""},
                                     {"", ""}})
            QCOMPARE(fnTypedDealNumber(typed), std::optional<std::string>(wanted));
        // One character that is not a digit refuses the whole entry, even a leading space or a
        // sign; nothing is trimmed or cut short.
        for (const char* bad : {"12a", " 12", "-5", "1.5"})
            QCOMPARE(fnTypedDealNumber(bad), std::optional<std::string>());
    }

    void dealNumberDialogRefusesBadNumbersAndDealsGoodOnes() {
        Program p;
        IniFile ini = fnSettingsFile(p.st);
        ini.writeString("Game_Numbers", "Game001", "0000000000777");
        // Game002 is left out on purpose. The list must step over the gap: three entries, with the
        // number of Game003 at index 1.
        ini.writeString("Game_Numbers", "Game003", "0000000000042");
        ini.writeString("Game_Numbers", "Game004", "1010088617241");
        // This number is in none of the Game entries, so it must appear in the edit field without
        // being added to the list, whose count stays 3.
        fnSetPrefField(p.st.prefs, pref::DealNumber, pref::DealNumberW, "0000000012345");
        std::vector<std::string> dealt;
        int closed = 0;
        TfrmSelectGameNumber dialog(p.st);
        dialog.dealGame = [&](const std::string& n) { dealt.push_back(n); };
        dialog.onClosed = [&] { ++closed; };
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.cboNumber->count(), 3);
        QCOMPARE(dialog.cboNumber->itemText(1), QString("0000000000042"));
        QCOMPARE(dialog.cboNumber->currentText(), QString("0000000012345"));
        saveShot(&dialog, "deal_number.png");

        QLineEdit* edit = dialog.cboNumber->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, "12a");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(p.ui.infos, std::vector<std::string>{"Numbers only are required."});
        QVERIFY(dialog.isVisible());
        // Zero is made of digits only, yet it names no deal: the dialog stays open and dealGame is
        // not called.
        edit->setText("0000");
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(dealt.empty());
        // Never more than 13 digits.
        edit->clear();
        // 17 keys are typed and the last four must be dropped.
        QTest::keyClicks(edit, "12345678901234567");
        QCOMPARE(edit->text().size(), 13);
        // The start of a recent number deals the number typed, not the recent one. (Completion
        // works only in the focused field, so the dialog takes the focus as a player's would.)
        QApplication::setActiveWindow(&dialog);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        edit->clear();
        // These are the first digits of the recent number 1010088617241. If completion filled in
        // the rest, Return would deal that game instead.
        QTest::keyClicks(edit, "1010");
        QCOMPARE(edit->text(), QString("1010"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // The number arrives padded, nine zeros before 1010, and just once. The single close shows
        // that the refused entries before it did not report one.
        QCOMPARE(dealt, std::vector<std::string>{"0000000001010"});
        QCOMPARE(closed, 1);
    }

    // Tips_Num holds the page last shown, and a new dialog opens on the page after it. Each dialog
    // has its own block so that it has saved and gone before the file is read.
    void tipsRotateAndRememberTheStartUpSwitch() {
        Program p;
        {
            // A fresh installation shows the second tip.
            TfrmTips tips(p.st);
            QCOMPARE(tips.page(), 1);
            QVERIFY(!tips.chkStartup->isChecked());
            tips.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tips));
            saveShot(&tips, "tips.png");
            // The tips are the only words in the frame: no heading above them.
            for (const QLabel* label : tips.findChildren<QLabel*>())
                QVERIFY2(label->text().isEmpty() || label->parentWidget() == tips.Notebook1,
                         qPrintable(label->text()));
            // The cast is unchecked, so it relies on the notebook's pages being plain labels.
            QCOMPARE(static_cast<QLabel*>(tips.Notebook1->widget(3))->text(),
                     QString("You can press Ctrl+Z and Ctrl+Y to move to the next and previous "
                             "move of the current game."));
            // Two steps back from page 1 go to 0 and then round to the last page; one step on
            // returns to 0. Both ends of the wrap are covered.
            QTest::mouseClick(tips.btnPrevious, Qt::LeftButton);
            QTest::mouseClick(tips.btnPrevious, Qt::LeftButton);
            QCOMPARE(tips.page(), kTipCount - 1);
            QTest::mouseClick(tips.btnNext, Qt::LeftButton);
            QCOMPARE(tips.page(), 0);
            tips.chkStartup->setChecked(true);
            QTest::mouseClick(tips.btnClose, Qt::LeftButton);
        }
        QCOMPARE(p.pref("Tips_Num"), std::string("0"));
        QCOMPARE(p.pref("Tips_StartUp"), std::string("Y"));
        {
            // The saved page was 0, so this dialog opens on 1, and the box comes back checked from
            // the saved "Y".
            TfrmTips tips(p.st);
            QCOMPARE(tips.page(), 1);
            QVERIFY(tips.chkStartup->isChecked());
            tips.chkStartup->setChecked(false);
            tips.reject(); // Esc and the close box save as well
        }
        QCOMPARE(p.pref("Tips_StartUp"), std::string("N"));
        // After the last tip comes the first; a stored index out of range starts over.
        for (auto [stored, page] : {std::pair{24, 0}, {99, 0}, {-7, 0}, {12, 13}}) {
            // Written straight to the file after p was built, so the dialog has to read the index
            // when it is constructed. 12 opens page 13, while 99 and -7 fall back to 0.
            profileWriteInt(p.cfg(), "Preference", "Tips_Num", stored);
            TfrmTips tips(p.st);
            QCOMPARE(tips.page(), page);
        }
    }

    void aboutShowsTheVersionAndOpensItsLinks() {
        Program p;
        links.urls.clear();
        TfrmAbout about(p.st);
        QCOMPARE(about.windowTitle(), QString("About Kestrova 2000"));
        QCOMPARE(about.lblVersion->text(), QString("Kestrova 2000 - Version 4.1 - Apr 21, 1999"));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        saveShot(&about, "about.png");
        // The signal is emitted by hand, in place of a click. "#" carries no address, so the one
        // that is opened must come from the dialog itself.
        emit about.lblWeb->linkActivated("#");
        emit about.lblSales->linkActivated("#");
        QCOMPARE(links.urls.size(), 2);
        QCOMPARE(links.urls[0].scheme(), QString("https"));
        QCOMPARE(links.urls[1].scheme(), QString("mailto"));
        QCOMPARE(links.urls[1].path(), QString("sales@kestrova.example.org"));
    }

    void newsletterNeedsThreeCharactersAndEncodesTheSubject() {
        Program p;
        links.urls.clear();
        TfrmNews news(p.st);
        QVERIFY(news.lblDesc1->text().startsWith("If you'd like to be informed of Kestrova 2000 "));
        news.show();
        QVERIFY(QTest::qWaitForWindowExposed(&news));
        saveShot(&news, "newsletter.png");

        TfrmNews2 second(p.st);
        // The checks follow the click directly, so the dialog is given no busy time.
        second.busyMs = 0;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        saveShot(&second, "newsletter2.png");
        // Two characters, one short of the minimum: a message appears, the dialog stays open and
        // no link is opened.
        QTest::keyClicks(second.edtWhere, "ab");
        QTest::mouseClick(second.btnOK, Qt::LeftButton);
        QCOMPARE(p.ui.infos, std::vector<std::string>{"Please enter at least 3 characters."});
        QVERIFY(second.isVisible());
        QVERIFY(links.urls.isEmpty());
        // Text that would add recipients or headers stays inside the subject.
        QTest::keyClicks(second.edtWhere, "c&cc=x@y ");
        QTest::mouseClick(second.btnOK, Qt::LeftButton);
        QVERIFY(!second.isVisible());
        QCOMPARE(links.urls.size(), 1);
        const QUrl mail = links.urls[0];
        QCOMPARE(mail.scheme(), QString("mailto"));
        QCOMPARE(mail.path(), QString("news@kestrova.example.org"));
        // Left unencoded, the "&" would end the subject at "News (abc" and start a separate cc
        // item, which is what the last check rules out.
        QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
                 QString("News (abc&cc=x@y)"));
        QVERIFY(!QUrlQuery(mail).hasQueryItem("cc"));
    }
};

// Supplies main with the application object that widgets need. The moc include below it is
// required because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(SmallDialogsTest)
#include "small_dialogs_guitest.moc"
