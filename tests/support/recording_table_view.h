// A table view for tests: remembers every event the engine sent to the screen, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/table_view.h"

namespace kst {

class RecordingTableView final : public TableView {
  public:
    std::vector<std::string> events;
    int lastScore = 0;

    void paintEmptyTable() override { events.push_back("paintEmptyTable"); }
    void showScore(int score) override {
        lastScore = score;
        events.push_back("showScore " + std::to_string(score));
    }
    void refreshCaption() override { events.push_back("refreshCaption"); }
};

} // namespace kst
