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
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/about.h"
#include "dialogs/custom_help.h"
#include "dialogs/customize_rules.h"
#include "dialogs/deal_number.h"
#include "dialogs/dialog_parts.h"
#include "dialogs/dialog_size.h"
#include "dialogs/favourites.h"
#include "dialogs/game_chooser.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_small_dialogs.h"
#include "dialogs/tips.h"
#include "platform/gui/card_library.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/window_placement.h"
#include "records/ui/all_games_window.h"
#include "records/ui/clear_dialogs.h"
#include "records/ui/game_log_window.h"
#include "records/ui/game_won_dialog.h"
#include "records/ui/hi_score_window.h"
#include "records/ui/overall_windows.h"
#include "records/ui/players_chart_window.h"
#include "records/ui/players_dialog.h"
#include "records/ui/statistics_window.h"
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

// The border a window has: fixed, or one the player may drag to another size.
constexpr bool kFixed = true, kSizable = false;
// Where it opens: centred on the screen, or on the main window (the placement's own rule).
constexpr bool kOnScreen = true, kOnMain = false;

template <typename T, typename... Args> std::unique_ptr<QDialog> make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

RecordWindowHost hostOn(QWidget* main) {
    RecordWindowHost host;
    host.parent = main;
    return host;
}

CustomRulesPage customPage() {
    return {.caption = "Help [A customised game of fifty characters, long .....]",
            .name = "A customised game of fifty characters, long .....",
            .baseId = 2,
            .baseName = "Stock Game",
            .cardsDealt = {"1", "2"},
            .redeals = {"Unlimited", "2"},
            .tableauSpaces = {"-", "-"}};
}

const Dialog kDialogs[] = {
    {"the game chooser",
     {526, 377},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) {
         return make<TfrmOpenGame>(p.st, p.library, ChooserServices{}, main);
     }},
    {"the options",
     {420, 351},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmCustomize>(p.st, p.optionsHost(), main); }},
    {"the tip of the day",
     {407, 251},
     true,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmTips>(p.st, main); }},
    {"the players",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmOperatori>(p.st, hostOn(main), main); }},
    {"a player's name",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<TfrmOperatori2>(p.st, QString("Add a player"), 1003, main);
     }},
    {"the hi-scores",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmHiScore>(p.st, main); }},
    {"the game won",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmGameWon>(p.st, hostOn(main), main); }},
    {"clearing statistics",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmStatisCanc>(p.st, main); }},
    {"clearing values",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmClearValues>(p.st, hostOn(main), main); }},
    {"publishing the overall score",
     {},
     false,
     kFixed,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<TfrmStatisOverallInternet1>(p.st, std::string("abcdefgh"), main);
     }},
    {"the favourite games",
     {298, 268},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmFavorite>(p.st, main); }},
    {"the pointers",
     {318, 262},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) {
         return make<TfrmPointers>(
             p.st, [](int) { return QCursor(); }, 10, main);
     }},
    {"the advanced options",
     {278, 242},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) {
         return make<TfrmOptionsAdvanced>(p.st, AdvancedOptions{}, main);
     }},
    {"customising the rules",
     {364, 207},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) {
         return make<TfrmCustomizeRules>(p.st, CustomizeRulesHost{}, main);
     }},
    {"naming a customised game",
     {236, 167},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmCustomizeRules2>(p.st, main); }},
    {"a customised game's rules",
     {},
     false,
     kFixed,
     kOnScreen,
     [](Program&, QWidget* main) { return make<TfrmCustomHelp>(customPage(), main); }},
    {"about the program",
     {450, 259},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmAbout>(p.st, main); }},
    {"the newsletter",
     {403, 111},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmNews>(p.st, main); }},
    {"signing up for the newsletter",
     {424, 158},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmNews2>(p.st, main); }},
    {"the game number",
     {241, 143},
     false,
     kFixed,
     kOnScreen,
     [](Program& p, QWidget* main) { return make<TfrmSelectGameNumber>(p.st, main); }},
    {"the statistics",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmStatistics>(p.st, hostOn(main), main); }},
    {"the game log",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<TfrmStatisLog>(p.st, fnReadPlayers(p.st),
                                    std::vector<std::string>{"[All games]"}, main);
     }},
    {"all games' statistics",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<TfrmStatisGiochi>(p.st, fnReadPlayers(p.st), 0, main);
     }},
    {"the players' statistics",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<TfrmStatisOperat>(p.st, std::vector<std::string>{"FreeCell"}, 0,
                                       fnReadPlayers(p.st), main);
     }},
    {"the overall score",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmStatisOverall>(p.st, hostOn(main), main); }},
    {"the overall score details",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<TfrmStatisOverallDetails>(p.st, hostOn(main), std::string("Player 1"), main);
     }},
    {"the tournament manager",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmTourManager>(p.st, main); }},
    {"playing a tournament",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) { return make<TfrmTourPlay>(p.st, main); }},
    {"the help",
     {},
     false,
     kSizable,
     kOnMain,
     [](Program& p, QWidget* main) {
         return make<HelpViewer>(QString::fromStdString(p.folder.path()), main);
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
            if (d.fixed) {
                QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), d.name);
                QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), d.name);
                QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), d.name);
                QVERIFY2(!flags.testFlag(Qt::WindowContextHelpButtonHint), d.name);
            }

            const QRect first = settledFrame(*dialog);
            QVERIFY2(first.isValid(), d.name);
            // Fixed also once shown and filled; a sizable one may still be dragged bigger.
            QVERIFY2((dialog->minimumSize() == dialog->maximumSize()) == d.fixed, d.name);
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
            // Where the screen has room, a body that may scroll shows whole.
            if (auto* body = dialog->findChild<QScrollArea*>("kstScrollableBody");
                body && dialog->width() < room.width() && dialog->height() < room.height())
                QVERIFY2(body->horizontalScrollBar()->maximum() == 0 &&
                             body->verticalScrollBar()->maximum() == 0,
                         d.name);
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
