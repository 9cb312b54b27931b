// The border, size and place of the dialogs and message boxes, on a 1280 x 800 screen at scale 1
// and (run with the argument "x2") at Qt's scale factor 2: no resizing or maximising where the
// border is fixed, the designed size unless the font needs more, never larger than the room on the
// screen (the options scroll inside instead), nothing scrolled, cut or cramped where the screen
// has room, and centred where they open, at the first showing as at later ones.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/custom_backgrounds.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/about.h"
#include "dialogs/custom_help.h"
#include "dialogs/customize_rules.h"
#include "dialogs/deal_number.h"
#include "dialogs/favourites.h"
#include "dialogs/game_chooser.h"
#include "dialogs/msg_advice.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_small_dialogs.h"
#include "dialogs/tips.h"
#include "platform/gui/card_library.h"
#include "platform/gui/help_viewer.h"
#include "record_windows/all_games_window.h"
#include "record_windows/clear_dialogs.h"
#include "record_windows/game_log_window.h"
#include "record_windows/game_won_dialog.h"
#include "record_windows/hi_score_window.h"
#include "record_windows/overall_windows.h"
#include "record_windows/players_chart_window.h"
#include "record_windows/players_dialog.h"
#include "record_windows/statistics_window.h"
#include "support/catalogue_program.h"
#include "window_kit/button_style.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/qt_ui.h"
#include "window_kit/window_placement.h"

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

// Where a window stands as it opens, and once the placement has settled.
struct Places {
    QRect opened, settled;
};

// The frame's place as the window is shown, and after the placement has settled.
Places shownPlaces(QWidget& w) {
    Places p;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return p;
    p.opened = w.frameGeometry();
    QTest::qWait(200);
    p.settled = w.frameGeometry();
    return p;
}

// How far a frame's centre lies from the screen's.
QPoint offCentre(const QRect& frame) {
    return frame.center() - screenArea().center();
}

QString describe(const char* name, const Places& p) {
    return QString("%1: opened at %2, settled at %3 on %4")
        .arg(name, QDebug::toString(p.opened), QDebug::toString(p.settled),
             QDebug::toString(screenArea()));
}

// Opens where it stays, whole on the screen and centred on it.
void verifyCentred(const char* name, const Places& p) {
    QVERIFY2(p.opened.isValid() && p.opened == p.settled, qPrintable(describe(name, p)));
    QVERIFY2(screenArea().contains(p.settled), qPrintable(describe(name, p)));
    const QPoint off = offCentre(p.settled);
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(describe(name, p)));
}

// A main window shown in the middle of the screen, which the placement centres the program's
// windows on.
bool showMainWindowInTheMiddle(QWidget& main) {
    main.resize(500, 300);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) return false;
    main.move(main.pos() + screenArea().center() - main.frameGeometry().center());
    if (!QTest::qWaitFor([&] { return main.frameGeometry().center() == screenArea().center(); }))
        return false;
    fnInstallWindowPlacement(&main, {});
    return true;
}

// Every folder of a tree opened, each filled as the player opening it would fill it.
void openEveryFolder(QTreeWidget* tree) {
    for (bool opened = true; opened;) {
        opened = false;
        QList<QTreeWidgetItem*> closed;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->childCount() > 0 && !(*it)->isExpanded()) closed.append(*it);
        for (QTreeWidgetItem* item : closed) {
            item->setExpanded(true);
            opened = true;
        }
    }
    QCoreApplication::processEvents();
}

// The entries of the visible lists and trees of a window that do not show whole, without
// scrolling sideways: wider than their row, or running past the view's edge.
QStringList cutEntries(QWidget* window) {
    QStringList cut;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        const bool listOrTree = qobject_cast<QListView*>(view) || qobject_cast<QTreeView*>(view);
        if (!view->isVisible() || !listOrTree) continue;
        if (auto* tree = qobject_cast<QTreeWidget*>(view)) openEveryFolder(tree);
        QAbstractItemModel* model = view->model();
        const int width = view->viewport()->width();
        std::function<void(const QModelIndex&)> check = [&](const QModelIndex& parent) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex index = model->index(r, 0, parent);
                const QRect rect = view->visualRect(index);
                const int need = view->sizeHintForIndex(index).width();
                if (rect.width() < need || rect.left() + need > width)
                    cut << QString("%1 (%2 of %3 at %4)")
                               .arg(index.data().toString())
                               .arg(need)
                               .arg(rect.width())
                               .arg(rect.left());
                check(index);
            }
        };
        check(QModelIndex());
    }
    return cut;
}

// Each tab of the window's notebooks in turn, and the window as it is when it has none.
void forEveryPage(QWidget* window, const std::function<void()>& check) {
    const QList<QTabWidget*> notebooks = window->findChildren<QTabWidget*>();
    if (notebooks.isEmpty()) return check();
    for (QTabWidget* notebook : notebooks)
        for (int i = 0; i < notebook->count(); ++i) {
            notebook->setCurrentIndex(i);
            QCoreApplication::processEvents();
            check();
        }
}

// The room a button's caption has on each side, inside its width.
constexpr int kCaptionRoom = 8;

// The buttons whose caption runs closer than that to their edges.
QStringList crampedButtons(QWidget* window) {
    QStringList cramped;
    for (const QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        QString caption = b->text();
        caption.remove(QRegularExpression("&(?!&)"));
        int need = b->fontMetrics().horizontalAdvance(caption) + 2 * kCaptionRoom;
        if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        if (b->width() < need)
            cramped << QString("%1 (%2 of %3)").arg(caption).arg(b->width()).arg(need);
    }
    return cramped;
}

// A window shown modally by `open`, as it opened and once settled, closed afterwards.
Places modalPlaces(const std::function<void()>& open) {
    Places p;
    QTimer::singleShot(0, [&p] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !QTest::qWaitForWindowExposed(box)) return;
        p.opened = box->frameGeometry();
        QTest::qWait(200);
        p.settled = box->frameGeometry();
        box->close();
    });
    open();
    return p;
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
        // The main window in the middle of the screen: the dialogs centred on it are centred on
        // the screen as well.
        QWidget main;
        QVERIFY(showMainWindowInTheMiddle(main));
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

            // Centred where it opens, at the first showing, and not moved afterwards.
            const Places first = shownPlaces(*dialog);
            verifyCentred(d.name, first);
            // Fixed also once shown and filled; a sizable one may still be dragged bigger.
            QVERIFY2((dialog->minimumSize() == dialog->maximumSize()) == d.fixed, d.name);
            const QSize room = fnRoomForDialog(dialog.get());
            QVERIFY2(dialog->width() <= room.width() && dialog->height() <= room.height(), d.name);
            qInfo("%s: %d x %d, frame %d x %d at %d, %d", d.name, dialog->width(), dialog->height(),
                  first.settled.width(), first.settled.height(), first.settled.left(),
                  first.settled.top());
            // A body laid out to show its content scrolls only the way the screen lacks room.
            for (const QScrollArea* body : dialog->findChildren<QScrollArea*>())
                if (body->isVisible() && body->widgetResizable()) {
                    if (dialog->height() < room.height())
                        QVERIFY2(body->verticalScrollBar()->maximum() == 0, d.name);
                    if (dialog->width() < room.width())
                        QVERIFY2(body->horizontalScrollBar()->maximum() == 0, d.name);
                    // Not sideways just for the room of the scroll bar up and down.
                    const int bar = body->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
                    const int sideways = body->horizontalScrollBar()->maximum();
                    QVERIFY2(sideways == 0 || sideways > bar, d.name);
                }
            if (d.designed.isValid()) {
                const QSize designed = d.withFrame ? fnClientOfFrame(d.designed) : d.designed;
                // The designed size, or more only where the screen has room and the content
                // needs it.
                QVERIFY2(dialog->size() == designed.boundedTo(room) ||
                             dialog->width() > designed.width() ||
                             dialog->height() > designed.height(),
                         d.name);
            }
            // Every button of the dialog lies inside it, where the player can press it.
            for (const QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->isVisible() && !b->parentWidget()->inherits("QScrollArea") &&
                    !dialog->findChild<QScrollArea*>())
                    QVERIFY2(
                        dialog->rect().contains(QRect(b->mapTo(dialog.get(), QPoint()), b->size())),
                        d.name);
            // No name in a list or tree is cut short and no caption touches its button's edges,
            // on any page, where the screen leaves the dialog its room.
            if (dialog->width() < room.width())
                forEveryPage(dialog.get(), [&] {
                    const QStringList cut = cutEntries(dialog.get());
                    QVERIFY2(cut.isEmpty(),
                             qPrintable(QString("%1: %2").arg(d.name, cut.join(", "))));
                    const QStringList cramped = crampedButtons(dialog.get());
                    QVERIFY2(cramped.isEmpty(),
                             qPrintable(QString("%1: %2").arg(d.name, cramped.join(", "))));
                });

            // A later showing stands where the first did.
            dialog->hide();
            QCoreApplication::processEvents();
            const Places later = shownPlaces(*dialog);
            QCOMPARE(later.opened, first.settled);
            QCOMPARE(later.settled, first.settled);
            dialog->hide();
        }
    }

    // Message boxes and the advice box open centred on the window they answer (here in the
    // middle of the screen), at their own size, from the first showing on and over a dialog
    // as over the main window.
    void boxesOpenCentredWhereTheyStay() {
        Program p;
        QWidget main;
        QVERIFY(showMainWindowInTheMiddle(main));
        QtUi ui;
        ui.setParentWindow(&main);
        UiServices& boxes = ui;
        const std::string longText =
            "Are you sure you want to clear the statistics for player: A player of thirty "
            "letters\rfor game: Grandmother's Patience of the Forty Thieves Road X?";
        struct Box {
            const char* name;
            std::function<void()> open;
            enum Over { MainWindow, Dialog, Start } over = MainWindow;
        };
        const Box kBoxes[] = {
            {"an information", [&] { boxes.showInfo("Statistics have been cleared."); }},
            {"a long question", [&] { boxes.ask(longText, "", Buttons::YesNo, BoxIcon::Warning); }},
            {"a question of three answers",
             [&] { boxes.ask("Save the game?", "Quit", Buttons::YesNoCancel, BoxIcon::Question); }},
            {"a stop", [&] { boxes.showStop("The file GAMES.DAT is missing.", "Error"); }},
            {"an advice", [&] { fnShowAdvice(p.st, kColourAdviceText, "Test_Advice", 0, &main); }},
            {"a question over a dialog",
             [&] { boxes.ask(longText, "", Buttons::YesNo, BoxIcon::Warning); }, Box::Dialog},
            // A message of the start, before the main window shows at its place.
            {"a message of the start",
             [&] { boxes.showInfo("Customized background image not found: /tmp/a.bmp"); },
             Box::Start},
        };
        for (const Box& b : kBoxes)
            for (int showing = 1; showing <= 2; ++showing) {
                Places places;
                if (b.over == Box::Dialog) {
                    TfrmStatisCanc dialog(p.st, &main);
                    QTimer::singleShot(0, [&] {
                        places = modalPlaces(b.open);
                        dialog.reject();
                    });
                    dialog.exec();
                } else if (b.over == Box::Start) {
                    const QPoint centred = main.pos();
                    main.hide();
                    main.move(screenArea().topLeft());
                    places = modalPlaces(b.open);
                    main.move(centred);
                    main.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&main));
                } else {
                    places = modalPlaces(b.open);
                }
                verifyCentred(b.name, places);
                if (QTest::currentTestFailed()) return;
            }
    }

    // The backgrounds page keeps its shape: the options as wide with a short background of the
    // player's as without one, the tree and the preview where they stand whichever name is
    // chosen and after the last of the player's backgrounds is deleted, and every name and
    // button in view without scrolling.
    void theBackgroundsPageKeepsItsShape() {
        Program p;
        struct Shape {
            int width = 0;
            QRect tree, preview;
            bool operator==(const Shape&) const = default;
        };
        const auto shapeOf = [](TfrmCustomize& d) {
            const auto inDialog = [&d](QWidget* w) {
                return QRect(w->mapTo(&d, QPoint()), w->size());
            };
            return Shape{d.width(), inDialog(d.trvBackGround), inDialog(d.grpBackground)};
        };
        IniFile ini = fnSettingsFile(p.st);
        const std::string shortName = fnBackgroundPathToText("/tmp/a.bmp");
        const std::string longName = fnBackgroundPathToText(
            "/home/player/Pictures/Backgrounds/The garden of my grandmother in May.bmp");
        // Whether the screen has room for the long name in the tree and in the caption beside
        // it (at scale 1, not at scale 2).
        const auto roomForLongNames = [&](TfrmCustomize& d) {
            const int name = d.fontMetrics().horizontalAdvance(QString::fromStdString(longName));
            return fnRoomForDialog(&d).width() >= 2 * name + 200;
        };
        const auto inView = [&](TfrmCustomize& d) {
            auto* body = d.findChild<QScrollArea*>("kstScrollableBody");
            QVERIFY(body);
            // Where the screen leaves the dialog room to grow.
            if (!roomForLongNames(d)) return;
            QVERIFY2(cutEntries(&d).isEmpty(), qPrintable(cutEntries(&d).join(", ")));
            QCOMPARE(body->horizontalScrollBar()->maximum(), 0);
            const QRect add(d.btnAddBackground->mapTo(body->viewport(), QPoint()),
                            d.btnAddBackground->size());
            QVERIFY(add.left() >= 0 && add.right() < body->viewport()->width());
        };
        const auto opened = [&](const std::function<void(TfrmCustomize&)>& use) {
            TfrmCustomize d(p.st, p.optionsHost());
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.notebook->setCurrentWidget(d.notebook->widget(3));
            QCoreApplication::processEvents();
            use(d);
        };
        Shape none;
        opened([&](TfrmCustomize& d) {
            none = shapeOf(d);
            inView(d);
        });

        QVERIFY(fnAddCustomizedBackground(ini, shortName));
        opened([&](TfrmCustomize& d) {
            QCOMPARE(shapeOf(d), none);
            inView(d);
        });

        QVERIFY(fnAddCustomizedBackground(ini, longName));
        opened([&](TfrmCustomize& d) {
            const Shape withLong = shapeOf(d);
            inView(d);
            for (const std::string& text : {longName, shortName}) {
                const auto found = d.trvBackGround->findItems(
                    QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
                QCOMPARE(found.size(), 1);
                d.trvBackGround->setCurrentItem(found.first());
                QCoreApplication::processEvents();
                QCOMPARE(shapeOf(d), withLong);
                if (roomForLongNames(d))
                    QCOMPARE(d.grpBackground->title(), QString::fromStdString(text));
            }
        });

        // The short one deleted, then the long one: the placeholder comes back where the
        // names stood.
        opened([&](TfrmCustomize& d) {
            for (const std::string& text : {shortName, longName}) {
                const auto found = d.trvBackGround->findItems(
                    QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
                QCOMPARE(found.size(), 1);
                d.trvBackGround->setCurrentItem(found.first());
                d.deleteCustomizedBackground();
                QCoreApplication::processEvents();
                inView(d);
            }
            // The page lays itself out anew once the dialog has taken its size back.
            QTRY_COMPARE(shapeOf(d), none);
        });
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
    // The program's own buttons, as its start gives them.
    fnUseRoomyButtons();
    DialogSizesTest test;
    return QTest::qExec(&test, count, args.data());
}

#include "dialog_sizes_guitest.moc"
