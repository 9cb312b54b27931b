// The options dialog: loading the settings into its tabs, OK, Cancel and Apply, the previews, the
// player's own backgrounds, the sound list, the pointer and advanced dialogs, and the command of
// the main window that opens it.
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/asset_names.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/card_type_picker.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_small_dialogs.h"
#include "main_window/main_window.h"
#include "main_window/program_start.h"
#include "platform/gui/card_library.h"
#include "platform/profile_file.h"
#include "support/options_keys.h"
#include "support/program_folder.h"
#include "support/started_window.h"

using namespace kst;
using kst::test::ProgramFolder;

namespace {

// Opens the options dialog over a settings file made for the test, works its controls and checks
// three places: the file, the preference record in memory and the calls made to the host. Setup
// writes the file first and loads it afterwards, then hands out dialogs whose host callbacks count
// redraws and applied window options. The tests hold the dialog to one pattern: Apply changes the
// record and the table, OK also writes the changed keys, and Cancel restores what was there. The
// last test goes through the main window and its real command instead of Setup.
struct Setup {
    ProgramFolder folder;
    RecordingUi ui;
    SharedState st;
    CardLibrary library;
    int redraws = 0;
    std::vector<std::string> redrawPaths; // "<saved>" when the table paints the saved picture
    int windowApplied = 0;

    // The keys are written before start(), which reads them. AutoPlay is there in each such test,
    // so the file exists and byte comparisons have something to compare, even when no keys are
    // given.
    explicit Setup(std::initializer_list<std::pair<const char*, const char*>> keys = {}) {
        QDir().mkpath(folder.qfile("DATA"));
        profileWriteString(cfg(), "Preference", "AutoPlay", "N");
        for (auto [k, value] : keys)
            profileWriteString(cfg(), "Preference", k, value);
        start();
    }
    // Over a settings file of these bytes.
    explicit Setup(const std::string& settings) {
        QDir().mkpath(folder.qfile("DATA"));
        QFile f(folder.qfile("DATA/CFG.DAT"));
        // Opened without text translation, so line ends reach the disk just as the test gave them.
        f.open(QIODevice::WriteOnly);
        f.write(settings.data(), qint64(settings.size()));
        // Closing flushes the bytes; start() reads the file straight afterwards.
        f.close();
        start();
    }
    // Shared by both constructors and run last in each, because the preferences are taken from the
    // file at this moment. Later changes to the file are not seen by st, which
    // anotherCopysChoiceSurvives uses.
    void start() {
        fnGlobalsCreate(st, folder.path());
        st.ui = &ui;
        fnLoadPreferences(st, 999999999);
        library.load(folder.qfile("KST.RGF"));
    }
    std::string cfg() const { return folder.file("DATA/CFG.DAT"); }
    // The raw bytes show changes that reading key by key would miss, such as a different order or
    // an added line. A file that cannot be opened gives an empty string.
    std::string cfgBytes() const {
        QFile f(QString::fromStdString(cfg()));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }
    std::string key(const char* name) const {
        return profileReadString(cfg(), "Preference", name, "<none>");
    }
    // Reads the record in memory, where key() reads the file. Comparing the two is how the tests
    // tell Apply from OK.
    std::string rec(int position, int width) const {
        return fnGetPrefField(st.prefs, position, width);
    }
    // The callbacks hold this Setup's address, so it must outlive the dialogs; the tests declare
    // it first.
    OptionsHost host() {
        OptionsHost h;
        h.picture = [this](const std::string& name) { return library.bitmap(name); };
        // The id is turned into a name through kPointerNames. Both an unknown id and a pointer
        // absent from the library give the default QCursor.
        h.pointer = [this](int id) {
            for (const PointerName& p : kPointerNames)
                if (p.id == id) return library.pointer(p.name).value_or(QCursor());
            return QCursor();
        };
        // A null path stands for the saved picture, and an empty one for a background without a
        // picture file. The text is copied because the caller's string need not live on.
        h.redrawTable = [this](const std::string* path) {
            ++redraws;
            redrawPaths.push_back(path ? *path : "<saved>");
        };
        h.applyWindowOptions = [this](const OptionsValues&) { ++windowApplied; };
        return h;
    }
    // Shown with show() and not run modally, so that the test keeps control and can work the
    // controls itself.
    std::unique_ptr<TfrmCustomize> open() {
        auto d = std::make_unique<TfrmCustomize>(st, host());
        d->show();
        return d;
    }
};

// Walks the whole tree, closed folders included, and returns the first item with exactly this
// text, or null.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

// A missing name fails the test with that name as the message. QVERIFY2 returns only from this
// helper, not from the test that called it.
void choose(QTreeWidget* tree, const QString& text) {
    QTreeWidgetItem* item = findNode(tree, text);
    QVERIFY2(item, qPrintable(text));
    tree->setCurrentItem(item);
}

// Every name of the tree, its folders open, shows whole: each row is wide enough for its icon and
// its name, and lies inside the tree's view.
bool showsEveryNameWhole(QTreeWidget* tree) {
    // Items in a closed folder have an empty rectangle, so the folders are opened and the layout
    // is allowed to settle before anything is measured.
    tree->expandAll();
    QCoreApplication::processEvents();
    const QFontMetrics fm(tree->font());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect row = tree->visualItemRect(*it);
        // The 6 pixels allow for the gaps around icon and text. With a 16 pixel icon and a name 60
        // pixels wide, the row must be at least 82 wide.
        const int needed = tree->iconSize().width() + fm.horizontalAdvance((*it)->text(0)) + 6;
        // right() is the last pixel inside the row. In a view 200 pixels wide a row ending at 199
        // fits, and one ending at 200 is already cut.
        if (row.width() < needed || row.right() >= tree->viewport()->width()) {
            qWarning() << (*it)->text(0) << row << needed << tree->viewport()->width();
            return false;
        }
    }
    return true;
}

// Gives null when no sound has this caption, since value(0) of an empty list is a null pointer.
QListWidgetItem* soundItem(TfrmCustomize& d, const char* caption) {
    return d.lstSounds->findItems(QString::fromLatin1(caption), Qt::MatchExactly).value(0);
}

void shot(QWidget* w, const QString& name) {
    const QString out = qEnvironmentVariable("KESTROVA_SHOT_DIR");
    if (!out.isEmpty()) w->grab().save(out + "/" + name + ".png");
}

// A small bitmap of one colour, saved where the player keeps pictures.
QString writePicture(const QString& path, QColor colour) {
    // A format without transparency, so the preview can be compared with the exact colour.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(colour);
    // The format is named outright, so it does not depend on the ending of the path.
    img.save(path, "BMP");
    return path;
}

} // namespace

// Each private slot runs as a separate test and makes its own Setup or window, so the order of the
// tests does not matter.
class OptionsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void loadingShowsTheSettings() {
        Setup s({{"ToolBar_Large", "Y"},
                 {"Show_Time", "N"},
                 {"Card", "3"},
                 {"Card_Size", "M"},
                 {"Background_Fixed_Col", "8388608"},
                 {"Background_bmp", "0"},
                 {"Fade_Background", "N"},
                 {"Sounds_Enabled", "N"},
                 {"Speed_Move_Card", "25"}});
        auto d = s.open();
        QVERIFY(d->chkLargeButtons->isChecked());
        // Flat buttons and the score are not among the keys above; they show the usual values used
        // for absent keys.
        QVERIFY(d->chkFlatButtons->isChecked());
        QVERIFY(!d->chkShowTime->isChecked());
        QVERIFY(d->chkShowScore->isChecked());
        // The picker has its own numbering: card set 3 in size M is picture 6, whereas picture 5
        // is card set 005.
        QCOMPARE(d->cardTypes->selected(), 6);
        QCOMPARE(d->trvBackGround->currentItem()->text(0), QString("Navy"));
        // Colours are stored with red in the lowest byte and blue in the highest: 8388608 is
        // 0x800000, which is blue 128 and nothing else, or navy.
        QCOMPARE(d->backgroundImage.pixelColor(10, 10), QColor(0, 0, 128));
        QVERIFY(d->chkFade->isEnabled());
        QVERIFY(!d->btnColors->isEnabled());
        QCOMPARE(d->speed->value(), 2);
        QVERIFY(d->chkDisableSounds->isChecked());
        QVERIFY(!d->lstSounds->isEnabled());
        QVERIFY(!d->btnPlaySound->isEnabled());
        QCOMPARE(d->notebook->currentIndex(), 0);
        QVERIFY(!d->btnClearValues->isEnabled()); // no clearing dialog offered here
        // The list is sorted by caption.
        QCOMPARE(d->lstSounds->item(0)->text(), QString("About form"));
        QCOMPARE(d->lstSounds->item(17)->text(), QString("Undo"));
    }

    void cancelSavesNothingAndOkSavesTheChanges() {
        Setup s;
        const std::string before = s.cfgBytes();
        // A copy, not a reference, so it keeps the values from before the dialog opened.
        const PreferenceSlots record = s.st.prefs;
        {
            auto d = s.open();
            d->chkShowScore->setChecked(false);
            choose(d->trvBackGround, "Blue");
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        }
        QCOMPARE(s.cfgBytes(), before);
        // Cancel must leave the record alone as well as the file, or the table would show a look
        // that was never saved.
        QCOMPARE(s.st.prefs.text, record.text);
        // Closing redraws the table once, with the saved look.
        QCOMPARE(s.redrawPaths, std::vector<std::string>{"<saved>"});
        QCOMPARE(s.windowApplied, 0);

        auto d = s.open();
        d->chkShowScore->setChecked(false);
        choose(d->trvBackGround, "Blue");
        d->chkFade->setChecked(false);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QVERIFY(s.ui.questions.empty());
        QCOMPARE(s.key("Show_Score"), std::string("N"));
        QCOMPARE(s.rec(pref::ShowScore, 1), std::string("N"));
        // 16711680 is 0xFF0000, and with blue in the highest byte that is full blue.
        QCOMPARE(s.key("Background_Fixed_Col"), std::string("16711680"));
        QCOMPARE(s.key("Fade_Background"), std::string("N"));
        // What the player left alone is not written.
        QCOMPARE(s.key("Card"), std::string("<none>"));
        QCOMPARE(s.key("Sounds_Splash"), std::string("<none>"));
        QCOMPARE(s.windowApplied, 1);
        // One redraw came from the cancelled dialog and one from this OK.
        QCOMPARE(s.redraws, 2);
        // The path is empty because a plain colour needs no picture file.
        QCOMPARE(s.redrawPaths.back(), std::string(""));
    }

    void applyShowsTheLookAndCancelPutsItBack() {
        Setup s;
        const std::string before = s.cfgBytes();
        auto d = s.open();
        d->notebook->setCurrentIndex(1);
        d->selectCardType(5);
        choose(d->trvBackGround, "Teal");
        d->chkIrregularPiles->setChecked(true);
        QTest::mouseClick(d->btnApply, Qt::LeftButton);
        // The record keeps the card number padded to its width, hence "005" for a choice of 5.
        QCOMPARE(s.rec(pref::Card, pref::CardW), std::string("005"));
        // 8421376 is 0x808000: blue 128, green 128 and red 0, which is teal.
        QCOMPARE(s.rec(pref::BackgroundFixedCol, pref::BackgroundFixedColW),
                 std::string("8421376"));
        QCOMPARE(s.rec(pref::PilesTT, 1), std::string("Y"));
        // Apply must not write the file. Only the record and the table change, so the close box
        // can still undo the whole of it.
        QCOMPARE(s.cfgBytes(), before);
        QCOMPARE(s.redraws, 1);
        QVERIFY(d->isVisible());
        d->reject(); // the close box
        QCOMPARE(s.rec(pref::Card, pref::CardW), std::string("001"));
        QCOMPARE(s.rec(pref::PilesTT, 1), std::string("N"));
        // 32768 is 0x008000, green 128, the colour in use before Apply.
        QCOMPARE(s.rec(pref::BackgroundFixedCol, pref::BackgroundFixedColW), std::string("32768"));
        QCOMPARE(s.cfgBytes(), before);
        QCOMPARE(s.redrawPaths.back(), std::string("<saved>"));
    }

    void smallCardsAreConfirmed() {
        Setup s;
        auto d = s.open();
        d->notebook->setCurrentIndex(1);
        // The click goes to the middle of the picture, using the picker's own rectangle, so the
        // test does not depend on the layout.
        QTest::mouseClick(d->cardTypes, Qt::LeftButton, {}, d->cardTypes->pictureRect(6).center());
        QCOMPARE(d->values().cardType, std::string("003M"));
        QVERIFY(!d->chkRandomCards->isEnabled());
        choose(d->trvCardBack, "Horse");
        // The answer is set before the click, because the recording ui answers while the click is
        // still being handled.
        s.ui.answer = Answer::Cancel;
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        QCOMPARE(s.ui.questions.size(), size_t(1));
        QVERIFY(s.ui.questions[0].find("small sized cards.\rYou will") != std::string::npos);
        QCOMPARE(s.ui.questionIcons[0], BoxIcon::Information);
        // Cancelling the question cancels only the saving: the dialog stays open with its choices
        // and the file has no new key. The second click can therefore save the same choices.
        QVERIFY(d->isVisible());
        QCOMPARE(s.key("Card_Size"), std::string("<none>"));
        s.ui.answer = Answer::Ok;
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(s.key("Card_Size"), std::string("M"));
        QCOMPARE(s.key("Back_Card"), std::string("6"));
        // The file holds the plain number 6, while the record pads it to three digits.
        QCOMPARE(s.rec(pref::BackCard, pref::BackCardW), std::string("006"));
    }

    void previewsFollowTheChoice() {
        Setup s;
        auto d = s.open();
        d->notebook->setCurrentIndex(3);
        // With fading on, a plain colour would not fill the preview evenly, and the exact pixel
        // comparisons below would fail.
        d->chkFade->setChecked(false);
        choose(d->trvBackGround, "White");
        QCOMPARE(d->backgroundImage.pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(d->grpBackground->title(), QString("White"));
        QVERIFY(d->btnColors->isEnabled() == false && d->chkFade->isEnabled());
        choose(d->trvBackGround, "Fractal 1");
        QVERIFY(d->backgroundImage.pixelColor(100, 100) != QColor(Qt::white));
        // Fading applies to plain colours, so the switch goes off for a picture and was on for
        // White.
        QVERIFY(!d->chkFade->isEnabled());
        // A folder changes nothing.
        const QImage fractal = d->backgroundImage;
        choose(d->trvBackGround, "Marbles");
        // QImage compares the pixels, so an equal picture painted again would pass too.
        QCOMPARE(d->backgroundImage, fractal);
        choose(d->trvBackGround, "(Custom color)");
        QVERIFY(d->btnColors->isEnabled());

        // The samples show the chosen set over the chosen background.
        choose(d->trvBackGround, "White");
        d->notebook->setCurrentIndex(1);
        QCOMPARE(d->sampleImage.size(), QSize(255, 215));
        // Close to the lower right corner of the 255 by 215 sample, where no card covers the
        // background.
        QCOMPARE(d->sampleImage.pixelColor(250, 210), QColor(Qt::white));
        const QImage set1 = d->sampleImage;
        // The right arrow moves from picture 1 to picture 2, which is card set 002 in size B.
        QTest::keyClick(d->cardTypes, Qt::Key_Right);
        QCOMPARE(d->values().cardType, std::string("002B"));
        QVERIFY(d->sampleImage != set1);

        d->notebook->setCurrentIndex(2);
        choose(d->trvCardBack, "Horse");
        QCOMPARE(d->grpDeck->title(), QString("Horse"));
        // The point in the middle has to hit the card back, and the one at (5, 5) the background
        // around it.
        QVERIFY(d->deckImage.pixelColor(127, 107) != QColor(Qt::white));
        QCOMPARE(d->deckImage.pixelColor(5, 5), QColor(Qt::white));

        d->notebook->setCurrentIndex(4);
        // click() acts as the player would and also emits clicked(), which setChecked() does not.
        d->chkShadowed->click();
        QCOMPARE(d->effects->currentIndex(), 0);
        d->chkAnimated->click();
        QCOMPARE(d->effects->currentIndex(), 1);
    }

    void theDeckNamesShowWhole() {
        Setup s;
        auto d = s.open();
        // The page is brought to the front before measuring, because a hidden page may not have
        // its final size yet.
        d->notebook->setCurrentIndex(2);
        QVERIFY(showsEveryNameWhole(d->trvCardBack));
    }

    void aVeryLongBackgroundNameScrollsRatherThanBeingCut() {
        Setup s;
        // Built the way the dialog names an entry, file name first and folder in brackets. The
        // folder has 200 letters and does not exist; the entry must be listed all the same.
        const QString text = "sky.bmp (/" + QString(200, 'f') + "/)";
        profileWriteString(s.cfg(), "Customized backgrounds", "Background000", text.toStdString());
        auto d = s.open();
        d->notebook->setCurrentIndex(3);
        QTreeWidget* tree = d->trvBackGround;
        tree->expandAll();
        QCoreApplication::processEvents();
        QTreeWidgetItem* item = findNode(tree, text);
        QVERIFY(item);
        const int needed =
            tree->iconSize().width() + QFontMetrics(tree->font()).horizontalAdvance(text);
        QVERIFY(tree->visualItemRect(item).width() >= needed);
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
        // Makes sure that the tree did not simply grow to fit the name; it has to stay narrower
        // and scroll.
        QVERIFY(tree->width() < needed);
    }

    void customizedBackgrounds() {
        Setup s;
        QTemporaryDir pictures;
        const QString broken = pictures.filePath("broken.bmp");
        {
            QFile f(broken);
            f.open(QIODevice::WriteOnly);
            // The bytes begin with the BMP signature, so the picture has to be refused because it
            // cannot be read, not because of how it starts.
            f.write("BM not really a picture");
        }
        const QString red = writePicture(pictures.filePath("red (1).bmp"), QColor(200, 0, 0));
        // An entry of the settings file takes one line, so a name with a line break in it cannot
        // be stored.
        const QString split = writePicture(pictures.filePath("two\nlines.bmp"), Qt::blue);
        QStringList answers{broken, split, red};
        QStringList folders;
        auto d = s.open();
        // Stands in for the file dialog: it records the folder it was told to start in and hands
        // out one answer per call, then an empty name when they run out.
        d->choosePicture = [&](const QString& folder) {
            folders << folder;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        d->notebook->setCurrentIndex(3);
        QVERIFY(findNode(d->trvBackGround, "(Double click to customize)"));
        QVERIFY(showsEveryNameWhole(d->trvBackGround));
        d->addCustomizedBackground();
        QCOMPARE(s.ui.infos.size(), size_t(1));
        QVERIFY(s.ui.infos[0].find("broken.bmp") != std::string::npos);
        QVERIFY(findNode(d->trvBackGround, "(Double click to customize)"));
        // A picture whose name the settings file cannot hold is refused too.
        d->addCustomizedBackground();
        QCOMPARE(s.ui.infos.size(), size_t(2));
        QVERIFY(s.ui.infos[1].find("cannot be kept") != std::string::npos);
        QVERIFY(findNode(d->trvBackGround, "(Double click to customize)"));
        // The next dialog starts where the last file was chosen.
        d->addCustomizedBackground();
        QCOMPARE(folders.size(), 3);
        QCOMPARE(folders[2], pictures.path());
        const QString text = "red (1).bmp (" + pictures.path() + "/)";
        QCOMPARE(d->trvBackGround->currentItem()->text(0), text);
        QVERIFY(showsEveryNameWhole(d->trvBackGround));
        QCOMPARE(d->backgroundImage.pixelColor(100, 100), QColor(200, 0, 0));
        // An added picture is written to the list in the file at once, before OK. OK then saves
        // only which background is in use.
        QCOMPARE(profileReadString(s.cfg(), "Customized backgrounds", "Background000", ""),
                 text.toStdString());
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        QCOMPARE(s.key("Customized_Background"), red.toStdString());
        // The record holds just a flag for the player's own picture; the path itself is in the
        // file.
        QCOMPARE(s.rec(pref::CustomizedBackground, 1), std::string("Y"));
        QCOMPARE(s.redrawPaths.back(), red.toStdString());

        // Opened again, the picture in use is chosen; Del asks, then removes it.
        auto again = s.open();
        QCOMPARE(again->trvBackGround->currentItem()->text(0), text);
        // The question before removal is answered at once by the recording ui, so Yes must be in
        // place before the key press.
        s.ui.answer = Answer::Yes;
        QTest::keyClick(again->trvBackGround, Qt::Key_Delete);
        QCOMPARE(s.ui.questionIcons.back(), BoxIcon::Warning);
        QVERIFY(findNode(again->trvBackGround, "(Double click to customize)"));
        // The removal is in the file before the dialog closes, so the reject() below does not
        // bring the entry back.
        QCOMPARE(profileReadString(s.cfg(), "Customized backgrounds", "Background000", ""),
                 std::string());
        again->reject();
    }

    // Each key OK may write, holding another value than the usual one: the dialog shows it, and
    // OK with nothing changed leaves the file byte for byte.
    void okWithNothingChangedKeepsTheFile() {
        for (const test::OptionsKey& k : test::kOptionsKeys) {
            // A fresh folder and file for each key, so a difference can be put down to that key,
            // which the failure message names.
            Setup s(test::fnOptionsSettingsFile(&k));
            const std::string before = s.cfgBytes();
            auto d = s.open();
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
            QVERIFY2(!d->isVisible(), k.key);
            QVERIFY2(s.cfgBytes() == before, k.key);
        }
    }

    // The custom colour is kept in the file while another background is in use; opened again,
    // the dialog offers it and OK keeps it.
    void theCustomColourSurvivesEveryOk() {
        Setup s(test::fnOptionsSettingsFile());
        auto d = s.open();
        d->notebook->setCurrentIndex(3);
        d->chkFade->setChecked(false);
        choose(d->trvBackGround, "(Custom color)");
        // The colour dialog is modal and the click on btnColors does not return until it closes.
        // The timer is therefore started first and fires in the dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(colours);
            colours->setCurrentColor(QColor(170, 0, 0));
            colours->accept();
        });
        QTest::mouseClick(d->btnColors, Qt::LeftButton);
        QCOMPARE(d->backgroundImage.pixelColor(100, 100), QColor(170, 0, 0));
        choose(d->trvBackGround, "Green");
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        // Red sits in the lowest byte, so (170, 0, 0) is stored as 170. It is saved even though
        // Green was chosen last.
        QCOMPARE(s.key("Background_Col"), std::string("170"));
        QCOMPARE(s.key("Background_Fixed_Col"), std::string("32768"));

        const std::string kept = s.cfgBytes();
        auto again = s.open();
        QCOMPARE(again->trvBackGround->currentItem()->text(0), QString("Green"));
        QTest::mouseClick(again->btnOK, Qt::LeftButton);
        // Saving with Green in use must not drop or rewrite the custom colour's key.
        QCOMPARE(s.cfgBytes(), kept);

        auto third = s.open();
        third->notebook->setCurrentIndex(3);
        choose(third->trvBackGround, "(Custom color)");
        QCOMPARE(third->backgroundImage.pixelColor(100, 100), QColor(170, 0, 0));
        third->reject();
    }

    // Another running copy turned the clock off after this one started: OK here without touching
    // the clock keeps that, and writes the change made here.
    void anotherCopysChoiceSurvives() {
        Setup s(test::fnOptionsSettingsFile());
        // Written after Setup has loaded the preferences, so the record, and with it the dialog,
        // still has the clock on.
        profileWriteString(s.cfg(), "Preference", "Show_Time", "N");
        auto d = s.open();
        QVERIFY(d->chkShowTime->isChecked());
        d->chkShowScore->setChecked(false);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        // OK writes the controls that were changed in this dialog. Writing each value shown would
        // have put "Y" back here.
        QCOMPARE(s.key("Show_Time"), std::string("N"));
        QCOMPARE(s.key("Show_Score"), std::string("N"));
    }

    void soundSwitches() {
        Setup s;
        auto d = s.open();
        d->notebook->setCurrentIndex(5);
        d->lstSounds->setCurrentItem(soundItem(*d, "Redo"));
        QVERIFY(d->btnDisableSound->isEnabled() && !d->btnEnableSound->isEnabled());
        QTest::mouseClick(d->btnDisableSound, Qt::LeftButton);
        QVERIFY(d->btnEnableSound->isEnabled() && !d->btnDisableSound->isEnabled());
        // The icon marks a sound that is switched on, so it goes from "Redo" and stays on "Undo".
        QVERIFY(soundItem(*d, "Redo")->icon().isNull());
        QVERIFY(!soundItem(*d, "Undo")->icon().isNull());
        d->chkDisableSounds->click();
        QVERIFY(!d->lstSounds->isEnabled() && !d->btnPlaySound->isEnabled());
        shot(d.get(), "options_sounds_disabled");
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        QCOMPARE(s.key("Sounds_Enabled"), std::string("N"));
        QCOMPARE(s.key("Sounds_Redo"), std::string("N"));
        // Switching off all sounds leaves the single switches alone: only "Redo", changed by hand,
        // gets a key of its own.
        QCOMPARE(s.key("Sounds_Undo"), std::string("<none>"));
        QCOMPARE(s.rec(pref::SoundsRedo, 1), std::string("N"));
        QCOMPARE(s.rec(pref::SoundsUndo, 1), std::string("Y"));
    }

    void pointersAndAdvancedOptions() {
        Setup s;
        TfrmPointers zero(s.st, {}, 0);
        // The value is 10 plus the row: row 1 gives 11 and row 4 gives 14. A setting of 0 selects
        // row 1, while 42 matches no row, so nothing is selected and the value is 0.
        QCOMPARE(zero.lvCursors->currentRow(), 1);
        QCOMPARE(zero.value(), 11);
        TfrmPointers other(s.st, {}, 42);
        QVERIFY(other.lvCursors->selectedItems().isEmpty());
        QCOMPARE(other.value(), 0);
        other.lvCursors->setCurrentRow(4);
        QCOMPARE(other.value(), 14);

        TfrmOptionsAdvanced advanced(s.st, AdvancedOptions{true, false, true, false, 2});
        QVERIFY(advanced.chkConfirmExit->isChecked() && !advanced.chkConfirmQuitGame->isChecked());
        // The last field, 2, picks the radio button with that index; values() turns the checked
        // button back into its index.
        QVERIFY(advanced.rbUndo[2]->isChecked());
        advanced.rbUndo[1]->click();
        advanced.chkTipOfTheDay->click();
        const AdvancedOptions a = advanced.values();
        QCOMPARE(a.undo, 1);
        QVERIFY(a.tipsStartUp);
        QTest::mouseClick(advanced.btnHelp, Qt::LeftButton);
        QCOMPARE(s.ui.helpTopics, std::vector<int>{1005});
    }

    void everyTabLooksRight() {
        Setup s;
        auto d = s.open();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const char* names[] = {"general", "cards", "decks", "backgrounds", "animations", "sounds"};
        choose(d->trvCardBack, "Sun");
        for (int i = 0; i < 6; ++i) {
            d->notebook->setCurrentIndex(i);
            QCoreApplication::processEvents();
            shot(d.get(), QString("options_") + names[i]);
        }
        // An upper limit on the window's size, so that a longer text or a new control cannot make
        // the dialog outgrow it unnoticed.
        QVERIFY(d->width() < 700 && d->height() < 600);
        // The host is a temporary, but its pointer callback refers to the Setup and not to the
        // host, so it stays usable.
        TfrmPointers pointers(s.st, s.host().pointer, 12);
        pointers.show();
        shot(&pointers, "options_pointers");
        TfrmOptionsAdvanced advanced(s.st, AdvancedOptions{});
        advanced.show();
        shot(&advanced, "options_advanced");
        d->reject();
    }

    void theMainWindowCommandAppliesTheLook() {
        kst::test::StartedWindow win;
        QVERIFY(win.exposed);
        SharedState& st = win.st;
        TfrmMain* w = win.w.get();
        QVERIFY(TfrmMain::commandAvailable(Command::Customize));
        // The width of the cards before the command, so that the 59 below is known to come from
        // the dialog.
        QCOMPARE(st.CardWidth, 71);
        bool seen = false;
        // runCommand() returns only after the modal dialog has closed, so the work on the dialog
        // is queued beforehand.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
            // If another window or none is active, seen stays false and the check after the
            // command fails the test.
            if (!d) return;
            // The window offers the clearing of statistics and scores.
            seen = d->btnClearValues->isEnabled();
            d->notebook->setCurrentIndex(1);
            // Picture 6 is a set in size M, which explains both the card width of 59 and the "M"
            // in the file.
            d->selectCardType(6);
            d->chkShadowed->setChecked(false);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        w->runCommand(Command::Customize);
        QVERIFY(seen);
        QCOMPARE(st.CardWidth, 59);
        // With shadows switched off the offset has to be 0 in the window's own drawing flags, not
        // just in the settings.
        QCOMPARE(w->gfx().flags.ShadowOffset, 0);
        QCOMPARE(profileReadString(win.cfg(), "Preference", "Card_Size", ""), std::string("M"));
        shot(w, "options_applied_table");
    }
};

// Supplies main() with a QApplication for the widgets; the moc output of the test class is
// included below it.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_guitest.moc"
