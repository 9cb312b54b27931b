// The "Tip of the Day" dialog: one short tip at a time, starting after the one shown last time,
// with browsing and the choice whether it opens by itself at start-up.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "app/preferences_as_read.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kst {

struct SharedState;

inline constexpr int kTipCount = 25;
extern const std::array<const char*, kTipCount> kTips;

class TfrmTips final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTips(SharedState& st, QWidget* parent = nullptr);

    // Runs when the dialog closes, every way.
    std::function<void()> onClosed;

    int page() const;
    QStackedWidget* Notebook1 = nullptr;
    QLabel* Image1 = nullptr;
    QCheckBox* chkStartup = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;

    void done(int result) override;

  private:
    void showPage(int index);

    SharedState& st;
    bool saved_ = false;
    // "Show tips at startup" as the dialog read it: closing writes it only when the player
    // turned it.
    PreferencesAsRead asRead_;
};

} // namespace kst
