// The border, size and place of the dialogs drawn to a designed size, on a 1280 x 800 screen at
// scale 1 and (run with the argument "x2") at Qt's scale factor 2: no resizing or maximising where
// the border is fixed, the designed size unless the font needs more, never larger than the room
// on the screen (the options scroll inside instead), and centred on the screen at the first
// showing as at later ones.
#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/dialog_parts.h"
#include "dialogs/dialog_size.h"
#include "dialogs/game_chooser.h"
#include "dialogs/options_dialog.h"
#include "dialogs/tips.h"
#include "platform/gui/card_library.h"
#include "platform/gui/window_placement.h"
#include "records/ui/players_dialog.h"
#include "support/catalogue_program.h"

using namespace kst;

namespace {

struct Program : test::CatalogueProgram {
    Program() { fnLoadPreferences(st, 999999999); }
    OptionsHost optionsHost() {
        OptionsHost h;
        h.picture = [this](const std::string& name) { return library.bitmap(name); };
        h.pointer = [](int) { return QCursor(); };
        h.redrawTable = [](const std::string*) {};
        h.applyWindowOptions = [](const OptionsValues&) {};
        return h;
    }
};

struct Dialog {
    const char* name;
    // The designed size; empty where the dialog has none of its own.
    QSize designed;
    bool withFrame, fixed, centred;
    std::function<std::unique_ptr<QDialog>(Program&, QWidget* main)> make;
};

const Dialog kDialogs[] = {
    {"the game chooser",
     {526, 377},
     false,
     true,
     true,
     [](Program& p, QWidget* main) {
         return std::make_unique<TfrmOpenGame>(p.st, p.library, ChooserServices{}, main);
     }},
    {"the options",
     {420, 351},
     false,
     true,
     true,
     [](Program& p, QWidget* main) {
         return std::make_unique<TfrmCustomize>(p.st, p.optionsHost(), main);
     }},
    {"the tip of the day",
     {407, 251},
     true,
     true,
     true,
     [](Program& p, QWidget* main) { return std::make_unique<TfrmTips>(p.st, main); }},
    {"the players",
     {},
     false,
     true,
     false,
     [](Program& p, QWidget* main) {
         RecordWindowHost host;
         host.parent = main;
         return std::make_unique<TfrmOperatori>(p.st, host, main);
     }},
};

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The frame's place once the placement has settled.
QRect settledFrame(QDialog& d) {
    d.show();
    if (!QTest::qWaitForWindowExposed(&d)) return {};
    QTest::qWait(200);
    return d.frameGeometry();
}

} // namespace

class DialogSizesTest : public QObject {
    Q_OBJECT
  private slots:
    void theScreenIsTheSmallLaptops() {
        const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1;
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() * scale, QSize(1280, 800));
    }

    // The designed size where the content fits in it, else the least it needs, and never more
    // than the room on the screen.
    void theLeastThatFits() {
        struct Case {
            QSize needed, room, size;
        };
        const QSize designed(420, 351);
        for (const Case& c :
             {Case{{300, 200}, {1270, 770}, {420, 351}}, Case{{580, 454}, {1270, 770}, {580, 454}},
              Case{{580, 454}, {638, 374}, {580, 374}}, Case{{700, 300}, {638, 374}, {638, 351}},
              Case{{300, 200}, {400, 300}, {400, 300}}})
            QCOMPARE(fnFittedClientSize(designed, c.needed, c.room), c.size);
    }

    void dialogsHaveTheirBorderSizeAndPlace() {
        Program p;
        QWidget main;
        main.resize(500, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        fnInstallWindowPlacement(&main, {});
        for (const Dialog& d : kDialogs) {
            std::unique_ptr<QDialog> dialog = d.make(p, &main);
            const Qt::WindowFlags flags = dialog->windowFlags();
            // No title-bar buttons beyond closing.
            QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), d.name);
            QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), d.name);
            QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), d.name);
            QVERIFY2(!flags.testFlag(Qt::WindowContextHelpButtonHint), d.name);

            const QRect first = settledFrame(*dialog);
            QVERIFY2(first.isValid(), d.name);
            // Fixed also once shown and filled.
            if (d.fixed) QVERIFY2(dialog->minimumSize() == dialog->maximumSize(), d.name);
            // Whole on the screen.
            QVERIFY2(screenArea().contains(first),
                     qPrintable(QString("%1: %2 in %3")
                                    .arg(d.name)
                                    .arg(QDebug::toString(first))
                                    .arg(QDebug::toString(screenArea()))));
            const QSize room = fnRoomForDialog(dialog.get());
            QVERIFY2(dialog->width() <= room.width() && dialog->height() <= room.height(), d.name);
            qInfo("%s: %d x %d, frame %d x %d at %d, %d", d.name, dialog->width(), dialog->height(),
                  first.width(), first.height(), first.left(), first.top());
            if (d.designed.isValid()) {
                const QSize designed = d.withFrame ? fnClientOfFrame(d.designed) : d.designed;
                // The designed size, or more only where the screen has room and the content
                // needs it.
                QVERIFY2(dialog->size() == designed.boundedTo(room) ||
                             dialog->width() > designed.width() ||
                             dialog->height() > designed.height(),
                         d.name);
            }
            if (d.centred) {
                const QPoint off = first.center() - screenArea().center();
                QVERIFY2(
                    qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                    qPrintable(QString("%1 off by %2, %3").arg(d.name).arg(off.x()).arg(off.y())));
            }
            // Every button of the dialog lies inside it, where the player can press it.
            for (const QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->isVisible() && !b->parentWidget()->inherits("QScrollArea") &&
                    !dialog->findChild<QScrollArea*>())
                    QVERIFY2(
                        dialog->rect().contains(QRect(b->mapTo(dialog.get(), QPoint()), b->size())),
                        d.name);

            // A later showing stands where the first did.
            dialog->hide();
            QCoreApplication::processEvents();
            QCOMPARE(settledFrame(*dialog), first);
            dialog->hide();
        }
    }

    // Where the options' tabs cannot show whole, they scroll inside the dialog, and OK, Cancel
    // and Apply stay in reach below them.
    void theOptionsKeepTheirButtonsInReach() {
        Program p;
        TfrmCustomize options(p.st, p.optionsHost());
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        auto* area = options.findChild<QScrollArea*>();
        QVERIFY(area);
        QCOMPARE(area->widget(), static_cast<QWidget*>(options.notebook));
        for (QPushButton* b : {options.btnOK, options.btnCancel, options.btnApply})
            QVERIFY(options.rect().contains(QRect(b->mapTo(&options, QPoint()), b->size())));
        QCoreApplication::processEvents();
        // Every part of every tab can be scrolled to.
        const QSize tabsNeed = options.notebook->minimumSizeHint();
        const QSize view = area->viewport()->size();
        QVERIFY(view.width() + area->horizontalScrollBar()->maximum() >= tabsNeed.width());
        QVERIFY(view.height() + area->verticalScrollBar()->maximum() >= tabsNeed.height());
        // Where the screen is wide enough, they scroll only up and down.
        if (options.width() < fnRoomForDialog(&options).width())
            QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    }
};

int main(int argc, char** argv) {
    // "x2": the session runs at Qt's scale factor 2, as a user would set it for a small screen.
    std::vector<char*> args(argv, argv + argc);
    if (args.size() > 1 && std::string_view(args[1]) == "x2") {
        qputenv("QT_SCALE_FACTOR", "2");
        args.erase(args.begin() + 1);
    }
    // A screen of 1280 x 800 device pixels with window frames.
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(R"({"windowFrameMargins": true, "screens": [{"name": "Laptop", "x": 0, "y": 0,
                     "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96,
                     "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    int count = int(args.size());
    QApplication app(count, args.data());
    DialogSizesTest test;
    return QTest::qExec(&test, count, args.data());
}

#include "dialog_sizes_guitest.moc"
