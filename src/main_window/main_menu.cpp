/*
 * Builds the menu bar, the toolbar buttons and the popup menus, and turns each click into a
 * Command handed to a single callback. The menus come from two constant tables read in order,
 * while a toolbar takes its commands from kToolbarCommands, whose index also selects the button.
 * MainMenu keeps its actions in a map by command, so the window can later enable, check or rename
 * them. A toolbar is constructed first, then given its glyphs and arranged; the large one fits its
 * caption fonts when it is first shown.
 */
#include "main_window/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "app/text_utils.h"

namespace kst {

namespace {

// One row of a menu table. A row that names a menu opens it and is also its first item. In a
// separator row only the "-" is read, so its NewGame command is a filler that is never connected.
struct Item {
    const char* menu; // nullptr: the item belongs to the menu above; "-" a separator
    const char* caption;
    const char* shortcut;
    // Kept on the action as its "helpContext" property; the builder itself does not use it.
    int helpContext;
    Command command;
};

// The menu table: caption, shortcut, help context and command of every item.
constexpr Item kItems[] = {
    {"&File", "&New game", "F2", 4014, Command::NewGame},
    {nullptr, "&Open a game", "Ctrl+F12", 4015, Command::OpenGame},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Restart game", "Ctrl+F2", 4001, Command::RestartGame},
    {nullptr, "S&elect a game number...", "F3", 4002, Command::SelectGameNumber},
    {nullptr, "Rand&om game", "", 0, Command::RandomGame},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Save...", "Shift+Ctrl+F12", 4003, Command::Save},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Players...", "Ctrl+L", 1002, Command::Players},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "E&xit", "", 4004, Command::Exit},
    {"&Game", "&Undo", "Ctrl+Z", 4005, Command::Undo},
    {nullptr, "&Redo", "Ctrl+Y", 4006, Command::Redo},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "P&ause", "Ctrl+P", 4016, Command::Pause},
    {nullptr, "&Quit game", "Ctrl+Q", 4026, Command::QuitGame},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "Au&toplay", "F7", 4007, Command::Autoplay},
    {nullptr, "&Demo", "", 0, Command::Demo},
    {"&Statistics", "&Game statistics...", "F4", 4028, Command::GameStatistics},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Players statistics...", "", 4029, Command::PlayersStatistics},
    {nullptr, "&All games statistics...", "", 4030, Command::AllGamesStatistics},
    {nullptr, "&Log statistics...", "", 4031, Command::LogStatistics},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Hi-Scores...", "F9", 4009, Command::HiScores},
    {nullptr, "Overall score...", "", 4032, Command::OverallScore},
    {"&Tools", "C&ustomize...", "Ctrl+U", 1019, Command::Customize},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "Customize &rules...", "Ctrl+R", 4033, Command::CustomizeRules},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Favorite games...", "Ctrl+F", 1011, Command::FavoriteGames},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "&Card counter...", "F8", 1022, Command::CardCounter},
    {"&?", "&Rules", "F1", 4013, Command::Rules},
    {nullptr, "&Contents", "", 4012, Command::Contents},
    {nullptr, "&Tip of the Day...", "", 4018, Command::TipOfTheDay},
    {"-", "", "", 0, Command::NewGame},
};

// The web submenu, then the rest of the "&?" menu.
constexpr Item kWebItems[] = {
    {nullptr, "&Newsletter...", "", 4017, Command::Newsletter},
    {nullptr, "&Product News", "", 4021, Command::ProductNews},
    {nullptr, "[Program] &Update", "", 4021, Command::ProgramUpdate},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "Publishing your O&verall Score...", "", 4034, Command::PublishOverallScore},
    {nullptr, "Check out \"[Program_sw] &Champions\"", "", 4035, Command::Champions},
    {"-", "", "", 0, Command::NewGame},
    {nullptr, "[Program] &Home Page", "", 0, Command::HomePage},
};

// The replacement works on std::string, so the caption makes the round trip through UTF-8.
QString programName(const QString& caption) {
    return QString::fromStdString(fnReplaceProgramName(caption.toStdString()));
}

} // namespace

// An empty lookup function and a null picture both lead to the style's icon, so a button gets a
// glyph even when the library has no picture for it.
QIcon toolbarIcon(const PictureLookup& pictures, const std::string& name, Command c) {
    if (pictures) {
        const QImage pic = pictures(name);
        if (!pic.isNull()) return QIcon(QPixmap::fromImage(pic));
    }
    QStyle* style = QApplication::style();
    switch (c) {
    case Command::NewGame:
        return style->standardIcon(QStyle::SP_FileIcon);
    case Command::OpenGame:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case Command::RestartGame:
        return style->standardIcon(QStyle::SP_BrowserReload);
    case Command::Save:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case Command::Undo:
        return style->standardIcon(QStyle::SP_ArrowBack);
    case Command::Redo:
        return style->standardIcon(QStyle::SP_ArrowForward);
    case Command::Autoplay:
        return style->standardIcon(QStyle::SP_MediaPlay);
    case Command::GameStatistics:
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case Command::Rules:
        return style->standardIcon(QStyle::SP_DialogHelpButton);
    // Of the ten toolbar commands only Exit arrives here; a command added to the toolbar without
    // its own case would show the close icon too.
    default:
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    }
}

namespace {

// A large button's caption in a font that fits it whole under the glyph: narrower first, then
// smaller, down to a size that still reads.
QFont captionFont(QFont f, const QString& caption, int room) {
    // At normal width only 10 pixels is tried. After that the condensed face is measured at 10, 9
    // and 8, and the first that fits is kept; if even 8 is too wide, the 8 pixel font is returned
    // all the same.
    f.setPixelSize(10);
    if (QFontMetrics(f).horizontalAdvance(caption) <= room) return f;
    f.setStretch(QFont::SemiCondensed);
    for (int size = 10; size >= 8; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(caption) <= room) break;
    }
    return f;
}

} // namespace

// The captions, the object names and kToolbarCommands are matched by index alone, so a change of
// order must be made in all three.
ToolbarPanel::ToolbarPanel(bool large, QWidget* parent) : QWidget(parent), large_(large) {
    static const char* const captions[10] = {"New",  "Open",     "Restart",    "Save",  "Undo",
                                             "Redo", "Autoplay", "Statistics", "Rules", "Exit"};
    static const char* const names[10] = {"New",  "Open",     "Restart",    "Save",  "Undo",
                                          "Redo", "Autoplay", "Statistics", "Rules", "Exit"};
    setObjectName(large ? "pnlTB" : "pnlTB1");
    setAutoFillBackground(true);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        // The suffix keeps the two toolbars' buttons apart by name: "tbNew" is the large one,
        // "tbNew1" the small one.
        b->setObjectName(QString("tb") + names[i] + (large ? "" : "1"));
        b->setToolTip(captions[i]);
        b->setText(captions[i]);
        // A click leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        if (large) {
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setFixedSize(44, 42);
            b->setIconSize(QSize(22, 22));
        } else {
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            b->setFixedSize(23, 22);
            b->setIconSize(QSize(16, 16));
        }
        const Command c = kToolbarCommands[i];
        // A checkable button flips its own state before the click is reported, so the command runs
        // with the new state already showing.
        if (c == Command::Autoplay) b->setCheckable(true);
        // The callback is looked at when the button is clicked, so it can be set after
        // construction; until then a click does nothing.
        connect(b, &QToolButton::clicked, this, [this, c] {
            if (onCommand) onCommand(c);
        });
        buttons_[i] = b;
    }
    for (auto*& s : separators_) {
        s = new QFrame(this);
        s->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    }
}

void ToolbarPanel::showEvent(QShowEvent* event) {
    // The large buttons' caption fonts are fitted when that toolbar first shows: finding them
    // loads fonts that the small toolbar, the default, never needs.
    if (large_ && !captionsFitted_) {
        // The room of 40 pixels leaves 4 of the 44 pixel button for its edges.
        for (QToolButton* b : buttons_)
            b->setFont(captionFont(b->font(), b->text(), 40));
        // Set once, so that a later show does not fit the already reduced fonts again.
        captionsFitted_ = true;
    }
    QWidget::showEvent(event);
}

// The picture name is made from the visible caption: "Statistics" asks for "TB_STATISTICS".
// Changing or translating a caption would therefore change the picture looked up.
void ToolbarPanel::setGlyphs(const PictureLookup& pictures) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const std::string name = "TB_" + buttons_[i]->text().toUpper().toStdString();
        buttons_[i]->setIcon(toolbarIcon(pictures, name, kToolbarCommands[i]));
    }
}

// Gives null for a command that has no toolbar button, such as Pause, so the caller has to allow
// for that.
QToolButton* ToolbarPanel::button(Command c) const {
    for (size_t i = 0; i < kToolbarCommands.size(); ++i)
        if (kToolbarCommands[i] == c) return buttons_[i];
    return nullptr;
}

// Walks from left to right with x as the next free position. On a large flat bar New stands at 4
// and Open at 48, which ends at 92; the separator goes to 94 and Restart to 100. With raised
// buttons the separator is hidden and Restart stands at 94.
void ToolbarPanel::arrange(int top, bool flat) {
    int x = 4;
    int sep = 0;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        QToolButton* b = buttons_[i];
        b->setAutoRaise(flat);
        if (!large_) b->setFixedHeight(flat ? 22 : 23);
        b->move(x, top);
        x += b->width();
        const Command c = kToolbarCommands[i];
        if (c == Command::OpenGame || c == Command::Save || c == Command::Autoplay ||
            c == Command::Rules) {
            // The four commands tested above use up exactly the four separators; a fifth would
            // index past the array.
            QFrame* s = separators_[sep++];
            s->setGeometry(x + 2, top + 1, 4, b->height() - 2);
            s->setVisible(flat);
            x += flat ? 8 : 2;
        }
    }
}

// Draws a light line one pixel high along the top edge, over the background already painted.
void ToolbarPanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 0, width(), 0);
}

// Meant to run once for a window, as each call would add all the menus again. The callback is
// copied into every connection, and the window is the context object, so the connections end with
// it.
void MainMenu::build(QMenuBar* bar, QWidget* window, const std::function<void(Command)>& run) {
    // The menu being filled. The first table row must name a menu, since otherwise the first item
    // would be added to a null pointer.
    QMenu* menu = nullptr;
    const auto add = [&](QMenu* into, const Item& it) {
        if (it.menu && std::string_view(it.menu) == "-") {
            into->addSeparator();
            return;
        }
        QAction* a = into->addAction(it.caption);
        if (*it.shortcut) a->setShortcut(QKeySequence(it.shortcut));
        a->setProperty("helpContext", it.helpContext);
        // Copied out of the row, because the lambda outlives the reference to it; the About row is
        // a temporary.
        const Command c = it.command;
        QObject::connect(a, &QAction::triggered, window, [run, c] { run(c); });
        items[c] = a;
    };
    for (const Item& it : kItems) {
        if (it.menu && std::string_view(it.menu) != "-") {
            menu = bar->addMenu(it.menu);
            // Remembered by its caption in the table, so that the favourite games can be appended
            // to it later. Changing "&Game" there without changing it here would leave the pointer
            // null.
            if (std::string_view(it.menu) == "&Game") gameMenu = menu;
        }
        add(menu, it);
    }
    // After the loop the variable still points to the last menu of the table, "&?", so the web
    // submenu, a separator and the About item go to its end.
    QMenu* web = menu->addMenu("[Program] on the &Web...");
    web->menuAction()->setProperty("helpContext", 4021);
    web->menuAction()->setObjectName("mnuKestrovaontheWeb");
    for (const Item& it : kWebItems)
        add(web, it);
    menu->addSeparator();
    add(menu, {nullptr, "A&bout [Program_sw]...", "", 4011, Command::About});

    // Triggering a checkable item flips its mark before the command runs.
    items[Command::Autoplay]->setCheckable(true);
    items[Command::Pause]->setCheckable(true);
    items[Command::CardCounter]->setCheckable(true);
    // The demo item is hidden; its shortcut lives on the window so that it still answers.
    items[Command::Demo]->setVisible(false);
    demoShortcut = new QAction(window);
    demoShortcut->setShortcut(QKeySequence("Ctrl+D"));
    QObject::connect(demoShortcut, &QAction::triggered, window, [run] { run(Command::Demo); });
    // The window has to carry the action for its shortcut to be heard, as no menu shows it.
    window->addAction(demoShortcut);

    // Popup items get no shortcut and no help context, but they enter the same map, so each must
    // have a command of its own or it would replace an earlier entry.
    const auto popupItem = [&](QMenu* into, const char* caption, Command c, bool check) {
        QAction* a = into->addAction(caption);
        a->setCheckable(check);
        QObject::connect(a, &QAction::triggered, window, [run, c] { run(c); });
        items[c] = a;
    };
    popTB = new QMenu(window);
    popupItem(popTB, "Large icons", Command::LargeIcons, true);
    popupItem(popTB, "Small icons", Command::SmallIcons, true);
    popTB->addSeparator();
    popupItem(popTB, "Flat button", Command::FlatButton, true);
    popupItem(popTB, "No flat button", Command::NoFlatButton, true);
    popTB->addSeparator();
    popupItem(popTB, "Show time", Command::ShowTime, false);
    popupItem(popTB, "Show score", Command::ShowScore, false);
    popTime = new QMenu(window);
    popupItem(popTime, "&Hide", Command::HideTime, false);
    popScore = new QMenu(window);
    popupItem(popScore, "Hide", Command::HideScore, false);
    // Comes last because it goes through the map and the menus filled above.
    applyProgramName();
}

void MainMenu::applyProgramName() {
    for (auto& [c, a] : items)
        if (a->text().contains("[Program")) a->setText(programName(a->text()));
    // The title of the web submenu belongs to an action that is not in the map. The search
    // therefore starts at the menu bar, the parent of the game menu, and goes down through all its
    // menus.
    for (QAction* a : gameMenu->parentWidget()->findChildren<QAction*>())
        if (a->text().contains("[Program")) a->setText(programName(a->text()));
}

} // namespace kst
