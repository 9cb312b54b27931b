// The "Open a game" dialog: the tree of game folders, the description and preview of the selected
// game, the player, and the commands to start the game, open a saved game, read the rules, see
// the statistics, edit the favourites and delete a customised game. One window lives for the
// whole run: the folders it has filled and the selected node stay from one showing to the next.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "app/chooser_folders.h"
#include "app/preferences_as_read.h"
#include "window_kit/tree_width.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kst {

struct SharedState;
class CardLibrary;
class CustomGameDeletion;

// What the chooser asks of the main window. Empty members leave their command disabled.
struct ChooserServices {
    // Ends the running game (after consent) and deals the game for the player.
    std::function<void(int id, const std::string& name, const std::string& player)> selectGame;
    // Opens a saved game; true when a game runs afterwards.
    std::function<bool()> openSavedGame;
    // The statistics window on a game and a player.
    std::function<void(int id, const std::string& player)> showStatistics;
    // The favourites editor (it refreshes the favourites folder itself).
    std::function<void()> editFavourites;
    // Repaints the main window and the card counter.
    std::function<void()> refreshMainWindow;
    // The chooser closed and no game has been chosen yet.
    std::function<void()> noGameChosen;
    // Draws the highlighted selection of a pairing game again.
    std::function<void()> redrawSelection;
    // Deleting a customised game; null leaves "Delete" doing nothing.
    CustomGameDeletion* deletion = nullptr;
};

class TfrmOpenGame final : public QDialog {
    Q_OBJECT
  public:
    TfrmOpenGame(SharedState& st, const CardLibrary& library, ChooserServices services,
                 QWidget* parent = nullptr);
    ~TfrmOpenGame() override;

    // Shows the dialog modally until a game is chosen or it is closed (every way runs the
    // closing steps).
    void run();

    // Deleting a customised game; null leaves "Delete" doing nothing.
    void setDeletionServices(CustomGameDeletion* deletion) { services_.deletion = deletion; }

    void fnRefreshFavoritesNode();
    void fnRefreshCustomizedNode();
    // Fills a folder that has not been filled yet; the child whose code is `gameId` is selected
    // (none for -1).
    void fnFillGameTreeNode(QTreeWidgetItem* node, int gameId);

    // The first node in tree order with this code; null when none.
    QTreeWidgetItem* findNode(int code) const;
    static int nodeCode(const QTreeWidgetItem* node);

    QTreeWidget* trvGames = nullptr;
    QComboBox* cboPlayers = nullptr;
    QPushButton* btnStatistics = nullptr;
    QPushButton* btnRules = nullptr;
    QScrollArea* scbDescription = nullptr;
    QLabel* imgLogo = nullptr;
    QWidget* pnlDescription = nullptr;
    QLabel* lblGameName = nullptr;
    QLabel* imgGame = nullptr;
    QCheckBox* chkPreview = nullptr;
    // Game time, difficulty, skill, chance of winning.
    QLabel* imgRating[4] = {};
    QLabel* lblRating[4] = {};
    QLabel* lblRedeals = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnOpenSaved = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QMenu* popMenu = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuStatistics = nullptr;
    QAction* mnuFavorites = nullptr;
    QAction* mnuDelete = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildTree();
    // The names the tree shows or may show once its folders are filled, at their depths.
    std::vector<TreeName> namesTheTreeMayHold();
    // What the description box needs to show the longest of the names and the ratings whole.
    QSize descriptionNeed(const std::vector<TreeName>& names);
    // The tree as wide as its names and the description whole beside it: the dialog's size.
    void fitToContent();
    void loadImages();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, int code, int image,
                             int selectedImage);
    void addPlaceholder(QTreeWidgetItem* folder, const char* text = "nil");
    void fillChildren(QTreeWidgetItem* node, const std::vector<ChooserNode>& children, int gameId);
    void refreshFolder(int code);
    void selectionChanged();
    void describe();
    void drawPreview();
    QImage blankPreview() const;
    void clearPreview();
    void okClicked();
    void openSavedClicked();
    void rulesClicked();
    void statisticsClicked();
    void favouritesClicked();
    void deleteClicked();
    void nodeDoubleClicked(QTreeWidgetItem* node);
    void closeSteps();
    int selectedCode() const;

    SharedState& st;
    const CardLibrary& library_;
    ChooserServices services_;
    std::vector<QIcon> images_;
    std::vector<std::string> sortedList_;
    ChooserCustomGames customGames_;
    QSplitter* splitter_ = nullptr;
    int pendingFolder_ = 0;
    bool reopen_ = false;
    // "&Preview" as the settings were read, or last written: OK writes the switch only when the
    // player turned it, so another copy's (or an outside) change stays.
    PreferencesAsRead asRead_;
};

} // namespace kst
