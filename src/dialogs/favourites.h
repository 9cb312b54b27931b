// The "Favorite games" dialog: games move between the list of all games and the list of
// favourites; OK rewrites the favourites of the settings file.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace kst {

struct SharedState;

// A list of game names kept sorted without regard to case, with several entries selectable, that
// takes drops from the other list of the dialog.
class GameNameList final : public QListWidget {
    Q_OBJECT
  public:
    explicit GameNameList(QWidget* parent = nullptr);
    void addName(const QString& name);

  signals:
    void namesDropped();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class TfrmFavorite final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmFavorite(SharedState& st, QWidget* parent = nullptr);

    // Runs after OK wrote the favourites (the chooser's folder and the game menu follow them).
    std::function<void()> onSaved;
    // Runs when the dialog closes, every way (the main window repaints).
    std::function<void()> onClosed;

    GameNameList* lbAll = nullptr;
    GameNameList* lbSelected = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnRemoveAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    void done(int result) override;

  private:
    void move(GameNameList* from, GameNameList* to);
    void save();

    SharedState& st;
    // The favourites as the file held them at the opening: OK writes what the player changed in
    // them, so that another running copy's changes made meanwhile stay.
    std::vector<std::string> stored_;
};

} // namespace kst
