// The two small dialogs of the options' General tab: the table pointer ("Pointers") and the
// confirmations, tip and undo levels ("Advanced options"). They only edit values the options
// dialog holds; nothing is saved before its OK.
#pragma once

#include <QCursor>
#include <QDialog>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kst {

struct SharedState;

class TfrmPointers final : public QDialog {
  public:
    TfrmPointers(SharedState& st, const std::function<QCursor(int)>& pointer, int value,
                 QWidget* parent = nullptr);
    // The chosen item's value (10 to 15); 0 when none is selected.
    int value() const;
    QListWidget* lvCursors = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;
};

struct AdvancedOptions {
    bool confirmQuit = false, confirmQuitGame = true, confirmHiScores = true, tipsStartUp = false;
    int undo = 0; // 0 unlimited, 1 one level, 2 off
};

class TfrmOptionsAdvanced final : public QDialog {
  public:
    TfrmOptionsAdvanced(SharedState& st, const AdvancedOptions& values, QWidget* parent = nullptr);
    AdvancedOptions values() const;
    QCheckBox *chkConfirmExit = nullptr, *chkConfirmQuitGame = nullptr,
              *chkConfirmHiScores = nullptr, *chkTipOfTheDay = nullptr;
    QRadioButton* rbUndo[3] = {};
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;
};

// Shows the dialog modally; true (and the value changed) after OK.
bool fnPickPointer(SharedState& st, const std::function<QCursor(int)>& pointer, int& value,
                   QWidget* parent);
bool fnEditAdvancedOptions(SharedState& st, AdvancedOptions& values, QWidget* parent);

} // namespace kst
