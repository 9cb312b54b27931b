// What the engine asks of the screen. The main window implements it; tests record the calls.
// The engine never draws, waits or plays a sound itself: it reports events here.
#pragma once

namespace kst {

class TableView {
  public:
    virtual ~TableView() = default;
    // The table was cleared: paint the background alone and show it.
    virtual void paintEmptyTable() = 0;
    // The score changed: show it in the score label.
    virtual void showScore(int score) = 0;
    // The deal number changed: refresh the main window caption.
    virtual void refreshCaption() = 0;
};

// Used when no window is attached (the headless driver, most tests).
class NullTableView final : public TableView {
  public:
    void paintEmptyTable() override {}
    void showScore(int) override {}
    void refreshCaption() override {}
};

} // namespace kst
