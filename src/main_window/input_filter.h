// The one application-wide input filter. Three stretches must not be disturbed by input, or end at
// the first input: the winning animation, the pause, and the drawing of a new deal (or the moves
// of a stock click or a pair removal). The stretch switches the filter's mode and puts it back to
// Pass afterwards; modes never nest.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QEvent;
class QWidget;

namespace kst {

enum class InputFilterMode {
    Pass,          // everything goes through (the filter found at start-up)
    StopAnimation, // any key, system key or button press ends the winning animation
    EndPause,      // any key (not a system key) or button press ends the pause
    BlockInput,    // key presses and left or right button presses are discarded
};

class InputFilter final : public QObject {
    Q_OBJECT
  public:
    // Installs itself on the running application; lives as long as its parent.
    explicit InputFilter(QObject* parent = nullptr);
    ~InputFilter() override;

    void setMode(InputFilterMode mode) { mode_ = mode; }
    InputFilterMode mode() const { return mode_; }
    // Back to the filter found at start-up.
    void restore() { mode_ = InputFilterMode::Pass; }

    // Called once for the input that ends the stretch (the input itself is discarded).
    std::function<void()> onStopAnimation;
    std::function<void()> onEndPause;

    // Runs a stretch under the blocking mode. Input that arrived while the stretch ran without
    // processing messages is discarded before the start-up filter comes back.
    void runBlocked(const std::function<void()>& stretch);

    // While the main window is busy (cards fly, a table action or a command runs), input meant
    // for it is held, in order, and handed on when the outermost hold ends: a click never acts in
    // the middle of a move. Input for other windows (a dialog opened meanwhile) goes through, and
    // the winning animation and the pause see input as their modes say.
    void setHeldWindow(QWidget* window) { heldWindow_ = window; }
    void hold() { ++holds_; }
    void release();
    bool holding() const { return holds_ > 0; }
    // The window takes input again for a while (the end of a game: its wait, its animation, the
    // windows it opens). What was held is let go unseen: the table it was aimed at is over.
    int suspendHolds();
    void resumeHolds(int holds) { holds_ = holds; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool meantForHeldWindow(QObject* watched) const;
    InputFilterMode mode_ = InputFilterMode::Pass;
    QPointer<QWidget> heldWindow_;
    int holds_ = 0;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

// The main window takes input during its lifetime, whatever holds it otherwise.
class InputHoldSuspended {
  public:
    explicit InputHoldSuspended(InputFilter& filter)
        : filter_(filter), holds_(filter.suspendHolds()) {}
    ~InputHoldSuspended() { filter_.resumeHolds(holds_); }
    InputHoldSuspended(const InputHoldSuspended&) = delete;
    InputHoldSuspended& operator=(const InputHoldSuspended&) = delete;

  private:
    InputFilter& filter_;
    int holds_;
};

// Holds the main window's input for its lifetime.
class InputHold {
  public:
    explicit InputHold(InputFilter& filter) : filter_(filter) { filter_.hold(); }
    ~InputHold() { filter_.release(); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

  private:
    InputFilter& filter_;
};

} // namespace kst
