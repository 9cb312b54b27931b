// The engine's events as the main window turns them into pictures and sounds.
#pragma once

#include "engine/table_view.h"

namespace kst {

class TfrmMain;

class MainTableView final : public TableView {
  public:
    explicit MainTableView(TfrmMain& window) : w_(window) {}
    void paintEmptyTable() override;
    void showScore(int score) override;
    void refreshCaption() override;

  private:
    TfrmMain& w_;
};

} // namespace kst
