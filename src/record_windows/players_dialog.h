// The players dialog: add, rename and delete players and choose the current one. A rename
// carries the player's records along; a deletion clears the player's statistics. A listed name
// that cannot be a player's (fnIsUsablePlayerName) is shown as unusable and can be neither
// chosen, renamed nor deleted; the list keeps it as it stands in the settings file.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "record_windows/record_ui.h"
#include "records/player_list.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kst {

// The name entry dialog; its caption and help topic are the opener's.
class TfrmOperatori2 final : public QDialog {
    Q_OBJECT
  public:
    TfrmOperatori2(SharedState& st, const QString& caption, int helpContext,
                   QWidget* parent = nullptr);
    QLineEdit* edtOperatore;
    QPushButton *btnOK, *btnCancel;
};

class TfrmOperatori final : public QDialog {
    Q_OBJECT
  public:
    TfrmOperatori(SharedState& st, const RecordWindowHost& host, QWidget* parent = nullptr);

    QListWidget* lboOperatori;
    QPushButton *btnSelect, *btnCancel, *btnHelp, *btnNew, *btnEdit, *btnDelete;

    void fnEditPlayer(bool isNew);
    void fnDeletePlayer();
    bool fnPlayerNameExists(const std::string& name);
    void fnUpdatePlayerButtons();
    void selectPlayer();
    // The sorted list as it stands.
    const std::vector<std::string>& players() const { return players_; }

    // Tests answer the name entry dialog here instead of showing it: the typed name, or a null
    // string for Cancel. Each call takes the first answer.
    QStringList nameAnswers;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    void fillList(const std::string& select);
    std::string selectedName() const;
    // The entry dialog: the typed name, or nothing when it was not closed with OK.
    std::optional<QString> askName(bool isNew, const QString& start);
    // The list as the settings file holds it, with `select` selected.
    void reloadList(const std::string& select);
    // Each change of the list is saved at once, as a change made on the list as the file holds
    // it then: another running copy's changes stay, and a change that would take away a player
    // another copy plays as is refused there and then (fnSavePlayerChanges).
    void saveChange(const PlayerListChange& change, const std::string& select);
    // Makes the chosen player current (when it is still listed) and closes.
    void fnSavePlayers(const std::string& chosen);
    void finish();

    SharedState& st;
    RecordWindowHost host_;
    std::vector<std::string> players_;
    bool closing_ = false;
    std::string current_;
};

void fnShowPlayersDialog(SharedState& st, const RecordWindowHost& host);

} // namespace kst
