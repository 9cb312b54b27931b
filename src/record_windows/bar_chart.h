// A small bar chart drawn with QPainter: one bar per value, each in its own colour, with the
// value axis at the left and, where wanted, a legend listing the bars and their values.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace kst {

struct ChartBar {
    QString label;
    double value = 0;
    QColor color;
};

class BarChart final : public QWidget {
    Q_OBJECT
  public:
    explicit BarChart(QWidget* parent = nullptr);

    void clear();
    void addBar(const QString& label, double value, const QColor& color);
    const std::vector<ChartBar>& bars() const { return bars_; }
    // The legend at the right lists each bar's label and value.
    void setShowLegend(bool on);
    // The bars' labels under them.
    void setShowBarLabels(bool on);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ChartBar> bars_;
    bool legend_ = false;
    bool barLabels_ = false;
};

} // namespace kst
