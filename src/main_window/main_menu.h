// The main window's menu bar, its two toolbars and the popup menus of the toolbar, time and
// score panels. Every item and button names a command; the main window runs it.
#pragma once

#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "drawing/picture_lookup.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QFrame;

namespace kst {

enum class Command {
    NewGame,
    OpenGame,
    RestartGame,
    SelectGameNumber,
    RandomGame,
    Save,
    Players,
    Exit,
    Undo,
    Redo,
    Pause,
    QuitGame,
    Autoplay,
    Demo,
    GameStatistics,
    PlayersStatistics,
    AllGamesStatistics,
    LogStatistics,
    HiScores,
    OverallScore,
    Customize,
    CustomizeRules,
    FavoriteGames,
    CardCounter,
    Rules,
    Contents,
    TipOfTheDay,
    Newsletter,
    ProductNews,
    ProgramUpdate,
    PublishOverallScore,
    Champions,
    HomePage,
    About,
    LargeIcons,
    SmallIcons,
    FlatButton,
    NoFlatButton,
    ShowTime,
    ShowScore,
    HideTime,
    HideScore,
};

// The ten toolbar commands, in button order.
inline constexpr std::array<Command, 10> kToolbarCommands = {
    Command::NewGame, Command::OpenGame, Command::RestartGame,    Command::Save,  Command::Undo,
    Command::Redo,    Command::Autoplay, Command::GameStatistics, Command::Rules, Command::Exit};

// One toolbar: ten buttons with separators after Open, Save, Autoplay and Rules.
class ToolbarPanel final : public QWidget {
    Q_OBJECT
  public:
    ToolbarPanel(bool large, QWidget* parent);
    bool large() const { return large_; }
    QToolButton* button(Command c) const;
    QToolButton* lastButton() const { return buttons_.back(); }
    const std::array<QToolButton*, 10>& buttons() const { return buttons_; }
    const std::array<QFrame*, 4>& separators() const { return separators_; }
    // Gives every button its glyph: the library's "TB_" + name picture, else a themed icon.
    void setGlyphs(const PictureLookup& pictures);
    // Places the buttons and separators from the left, every button at `top`.
    void arrange(int top, bool flat);
    std::function<void(Command)> onCommand;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool large_;
    bool captionsFitted_ = false;
    std::array<QToolButton*, 10> buttons_{};
    std::array<QFrame*, 4> separators_{};
};

struct MainMenu {
    std::map<Command, QAction*> items;
    QMenu* gameMenu = nullptr;
    QMenu* popTB = nullptr;
    QMenu* popTime = nullptr;
    QMenu* popScore = nullptr;
    QAction* demoShortcut = nullptr; // answers Ctrl+D while the menu item stays hidden

    QAction* operator[](Command c) const { return items.at(c); }
    // Builds the menus into the bar and the window; every item runs `run` with its command.
    void build(QMenuBar* bar, QWidget* window, const std::function<void(Command)>& run);
    // Replaces "[Program]" and "[Program_sw]" in the six captions that carry them.
    void applyProgramName();
};

// A toolbar glyph: the card-image library's picture when it has one, else a themed icon.
QIcon toolbarIcon(const PictureLookup& pictures, const std::string& name, Command c);

} // namespace kst
