// Customising the rules of the current game: how many cards a click on the stock deals, how
// often the stock may be dealt again, and what fills an empty tableau pile. OK asks for a name
// (the second dialog) and stores the new customised game; "De&lete" removes the customised game
// being played.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "app/custom_games.h"
#include "app/game_option_flags.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QSpinBox;
class QTabWidget;

namespace kst {

struct SharedState;

// What the dialogs need of the main window.
struct CustomizeRulesHost {
    // Ends the running game and starts the new customised game with a new deal.
    std::function<void(int id, const std::string& name)> startGame;
    // Deleting a customised game asks these for the rest of the program.
    CustomGameDeletion* deletion = nullptr;
    // After a deletion: the game chooser.
    std::function<void()> openChooser;
    // The main window repaints; the chooser's customised games are listed anew.
    std::function<void()> refresh;
};

// The three rules as the dialog reads them: cards per stock click; deals (-1 unlimited, 0 no
// redeals, n + 1 for n redeals); empty-tableau fill (1 king only, 2 any card, 3 none, 0 not
// customisable).
struct CustomRules {
    int cards = 1, deals = 1, fill = 0;
    bool operator==(const CustomRules&) const = default;
};

class TfrmCustomizeRules2 final : public QDialog {
  public:
    TfrmCustomizeRules2(SharedState& st, QWidget* parent = nullptr);
    // The name as it will be stored.
    std::string name() const;
    QLineEdit* edtName = nullptr;
    QLabel* lblGameName = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void tryAccept();
    SharedState& st;
};

class TfrmCustomizeRules final : public QDialog {
  public:
    TfrmCustomizeRules(SharedState& st, CustomizeRulesHost host, QWidget* parent = nullptr);

    void fnCustomRulesLoad();
    // False when a number box holds something other than digits (told when showErrors).
    bool fnCustomRulesRead(CustomRules& out, bool showErrors);
    void fnCustomRulesUpdateOk();
    void fnCustomRulesDealsLabel();
    // The name dialog of OK; tests replace it ("" cancels).
    std::function<std::string(TfrmCustomizeRules2& dialog)> askName;
    // The id of the game stored by the last OK; -1 before.
    int storedId = -1;

    QTabWidget* notebook = nullptr;
    QLabel *lblCardsShuffeled = nullptr, *lblTotDeals = nullptr, *lblKingOnly = nullptr;
    QSpinBox *edtCardsShuffeled = nullptr, *edtRedealsNumber = nullptr;
    QRadioButton *rbtRedealsUnlimited = nullptr, *rbtRedealsSpecified = nullptr,
                 *rbtRedealsNone = nullptr;
    QGroupBox *grbRedeals = nullptr, *grbTableauFirst = nullptr;
    QRadioButton *rbKingOnly = nullptr, *rbAnyCard = nullptr, *rbNone = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnHelp = nullptr, *btnDelete = nullptr;

  protected:
    void done(int result) override;

  private:
    void btnOKClick();
    void btnDefaultClick();
    void redealsClicked();
    bool numberBoxOk(QSpinBox* box, bool showErrors);

    SharedState& st;
    CustomizeRulesHost host;
    GameOptionFlags flags;
    CustomRules initial;
    int gameId = -1;
    std::string gameName;
    bool loaded = false;
};

class TfrmMain;
// The main window's command "Customize &rules...".
void fnRunCustomizeRulesDialog(TfrmMain& main);

} // namespace kst
