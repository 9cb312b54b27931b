/*
 * Keeps a list of bars and works out the whole drawing anew from it at each paint, with no cached
 * geometry. The four changing methods store their value and call update(), which Qt merges, so
 * adding many bars in a row does not paint once per bar. A paint runs in a fixed order: the legend
 * takes its width from the right, the bar labels take a line from the bottom, the scale is chosen
 * from the values, and the bars share what is left.
 */
#include "record_windows/bar_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kst {

namespace {

// A round step for the value axis: 1, 2 or 5 times a power of ten, giving about five lines.
double axisStep(double top) {
    // The logarithm below needs a positive number.
    if (top <= 0) return 1;
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Takes the first multiple that is not below a fifth of the range. For 130, raw is 26 and
    // power 10, so 10 and 20 are too small and the step is 50. A step never falls below 1, so a
    // range of 2 is also divided in ones.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

QString valueText(double v) {
    return QString::number(v, 'f', v == std::floor(v) ? 0 : 1);
}

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(120, 90);
}

void BarChart::clear() {
    bars_.clear();
    update();
}

void BarChart::addBar(const QString& label, double value, const QColor& color) {
    bars_.push_back({label, value, color});
    update();
}

void BarChart::setShowLegend(bool on) {
    legend_ = on;
    update();
}

void BarChart::setShowBarLabels(bool on) {
    barLabels_ = on;
    update();
}

QSize BarChart::sizeHint() const {
    return {legend_ ? 360 : 200, 160};
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm = fontMetrics();
    // The axis texts are centred on their lines, so the topmost one needs half a text height above
    // the plot.
    QRect area = rect().adjusted(6, fm.height() / 2 + 4, -8, -6);

    // The legend: a colour box, the label and the value of each bar, top right.
    if (legend_ && !bars_.empty()) {
        int textWidth = 0;
        for (const ChartBar& bar : bars_)
            textWidth =
                std::max(textWidth, fm.horizontalAdvance(bar.label + "  " + valueText(bar.value)));
        const int box = fm.height() - 4;
        const int width = box + 6 + textWidth + 10;
        const QRect frame(area.right() - width, area.top(), width,
                          int(bars_.size()) * fm.height() + 8);
        p.setPen(palette().color(QPalette::Mid));
        p.setBrush(palette().color(QPalette::Base));
        p.drawRect(frame);
        int y = frame.top() + 4;
        for (const ChartBar& bar : bars_) {
            p.setPen(Qt::black);
            p.setBrush(bar.color);
            p.drawRect(frame.left() + 5, y + 2, box, box);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(frame.left() + 5 + box + 5, y, textWidth + 4, fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, bar.label + "  " + valueText(bar.value));
            y += fm.height();
        }
        area.setRight(frame.left() - 10);
    }
    if (barLabels_) area.setBottom(area.bottom() - fm.height() - 2);

    // Both limits start at zero, so the zero line stays on the scale even when the values are all
    // positive or all negative.
    double top = 0, bottom = 0;
    for (const ChartBar& bar : bars_) {
        top = std::max(top, bar.value);
        bottom = std::min(bottom, bar.value);
    }
    // With no bars, or with zeros alone, the range counts as 1. The step is then 1, both limits
    // are 0, and the test below lifts top to 1, which keeps yOf from dividing by zero.
    const double step = axisStep(std::max(top - bottom, 1.0));
    top = std::ceil(top / step) * step;
    bottom = std::floor(bottom / step) * step;
    if (top <= bottom) top = bottom + step;

    // The value axis with its lines.
    const int axisWidth =
        std::max(fm.horizontalAdvance(valueText(top)), fm.horizontalAdvance(valueText(bottom))) + 6;
    const QRect plot(area.left() + axisWidth, area.top(), std::max(area.width() - axisWidth, 10),
                     std::max(area.height(), 10));
    const auto yOf = [&](double v) {
        return plot.bottom() - int(std::lround((v - bottom) / (top - bottom) * plot.height()));
    };
    p.setPen(palette().color(QPalette::Text));
    // The half step of slack keeps the top line when repeated additions of step land slightly
    // above top.
    for (double v = bottom; v <= top + step / 2; v += step) {
        const int y = yOf(v);
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(area.left(), y - fm.height() / 2, axisWidth - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, valueText(v));
    }
    p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());

    // The bars, side by side filling the plot.
    if (bars_.empty()) return;
    const int n = int(bars_.size());
    const double slot = double(plot.width()) / n;
    const int zero = yOf(0);
    for (int i = 0; i < n; ++i) {
        const ChartBar& bar = bars_[size_t(i)];
        // Edges are rounded from the bar's index and not added up, so rounding errors do not pile
        // up. With a plot 100 wide and three bars the offsets are 1 to 32, 34 to 66 and 68 to 99.
        const int left = plot.left() + int(std::lround(i * slot)) + 1;
        const int right = plot.left() + int(std::lround((i + 1) * slot)) - 1;
        const int y = yOf(bar.value);
        // A negative value lies below the zero line on the screen, so the two ends are put in
        // order to get a proper rectangle.
        const QRect r(QPoint(left, std::min(y, zero)), QPoint(right, std::max(y, zero)));
        p.setPen(Qt::black);
        p.setBrush(bar.color);
        // A zero bar would still leave a black outline on the zero line, so it is skipped; its
        // label is drawn all the same.
        if (bar.value != 0) p.drawRect(r);
        if (barLabels_) {
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(left, plot.bottom() + 2, right - left, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop,
                       fm.elidedText(bar.label, Qt::ElideRight, right - left));
        }
    }
}

} // namespace kst
