// The card table itself: the main window's client area below the menu bar. It shows the window
// canvas of the table drawing and hands its mouse events to the mouse controller; the toolbars and
// panels are its children and lie over the top and bottom of the table.
#pragma once

#include <QWidget>
#include <functional>

namespace kst {

struct TableGfx;

// The mouse controller's side of the table. Positions are window positions of the table.
class TableMouse {
  public:
    virtual ~TableMouse() = default;
    virtual void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) = 0;
    virtual void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                           QPoint at) = 0;
    virtual void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) = 0;
    virtual void doubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                             QPoint at) = 0;
    // True while the controller itself carries the card to the pile the engine now moves it to
    // (a drop or a quick move): its picture is there already and needs no flight of its own.
    virtual bool delivers(int /*card*/) const { return false; }
};

class TableSurface final : public QWidget {
    Q_OBJECT
  public:
    TableSurface(const TableGfx& gfx, QWidget* parent);

    // Null until the mouse controller is attached; the table then ignores the mouse.
    void setMouse(TableMouse* mouse) { mouse_ = mouse; }
    TableMouse* mouse() const { return mouse_; }

    std::function<void()> resized;
    // Runs the mouse controller's handling of one event; the window holds a close meanwhile.
    std::function<void(const std::function<void()>&)> guarded;
    // Any character typed on the table.
    std::function<void()> keyTyped;
    // Told at every paint where the picture in flight stands (null between flights): what the
    // screen showed of a flight, for tests.
    std::function<void(const QRect& flight)> paintProbe;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void handle(const std::function<void()>& input);
    const TableGfx& gfx_;
    TableMouse* mouse_ = nullptr;
};

} // namespace kst
