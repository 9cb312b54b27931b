// What the engine asks of the screen. The main window implements it; tests record the calls.
// The engine never draws, waits or plays a sound itself: it reports events here.
#pragma once

namespace kst {

class TableView {
public:
    virtual ~TableView() = default;
};

// Used when no window is attached (the headless driver, most tests).
class NullTableView final : public TableView {};

} // namespace kst
