// The main window: the card table and everything around it. Its creation runs the start-up of
// the settings and the installation housekeeping; its close releases the shared state.
#pragma once

#include <QMainWindow>

namespace kst {

struct SharedState;

class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    // The shared state must already be created (fnGlobalsCreate) on the program folder.
    explicit TfrmMain(SharedState& st, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void fnInitProgram();

    SharedState& st;
};

} // namespace kst
