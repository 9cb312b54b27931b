// The "Select a game number" dialog: the player types a deal number or picks one of the recent
// ones, and the current game is dealt again from it.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QPushButton;

namespace kst {

struct SharedState;

class TfrmSelectGameNumber final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSelectGameNumber(SharedState& st, QWidget* parent = nullptr);

    // Deals the current game from the 13-digit number (after the player's consent to end the
    // running game).
    std::function<void(const std::string& dealNumber)> dealGame;
    // Runs when the dialog closes, every way.
    std::function<void()> onClosed;

    QComboBox* cboNumber = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnAiuto = nullptr;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void btnOkClick();

    SharedState& st;
};

// The 13-digit deal number a typed text stands for: "" when the text is empty or names deal 0,
// nothing (std::nullopt) when it holds anything but digits.
std::optional<std::string> fnTypedDealNumber(const std::string& text);

} // namespace kst
