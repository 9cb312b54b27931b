// The rules page of a customised game: its name, the game it comes from, and the three rules
// it may change side by side with the base game's, with a button that opens the base game's
// own rules.
#pragma once

#include <QDialog>

#include "platform/ui_services.h"

class QLabel;
class QPushButton;

namespace kst {

class TfrmCustomHelp final : public QDialog {
    Q_OBJECT
  public:
    TfrmCustomHelp(const CustomRulesPage& page, QWidget* parent = nullptr);

    QLabel* lblName1 = nullptr;
    QLabel* lblGameFrom = nullptr;
    QLabel* lblGameFrom2 = nullptr;
    QLabel* lblName2 = nullptr;
    QLabel* pnlCardShuffeled1 = nullptr;
    QLabel* pnlCardShuffeled2 = nullptr;
    QLabel* pnlRedeals1 = nullptr;
    QLabel* pnlRedeals2 = nullptr;
    QLabel* pnlTableauFirstCard1 = nullptr;
    QLabel* pnlTableauFirstCard2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnHelpStandard = nullptr;

  protected:
    void done(int result) override;

  signals:
    // The base game's rules were asked for.
    void baseRulesRequested(int baseId);
};

// Shows the page modally over `owner`; its button opens the base game's own rules.
void fnShowCustomHelp(const CustomRulesPage& page, QWidget* owner);

} // namespace kst
