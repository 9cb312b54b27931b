#include "window_kit/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace kst {

namespace {

constexpr int kGripWidth = 60, kGripHeight = 20;
constexpr QSize kSmallestWindow(200, 150);
constexpr int kLargestOverDesktop = 4;

QRect desktop() {
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all |= screen->availableGeometry();
    return all;
}

} // namespace

bool fnReachablePlace(int left, int top, int width) {
    // Far beyond every screen is as bad as just beyond; the rectangle must not overflow.
    static constexpr int kFar = 1 << 20;
    const auto near = [](int v) { return std::clamp(v, -kFar, kFar); };
    const QRect band(near(left), near(top), std::clamp(width, kGripWidth, kFar), kGripHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect on = band & screen->availableGeometry();
        if (on.width() >= kGripWidth && on.height() >= kGripHeight / 2) return true;
    }
    return false;
}

QSize fnUsableWindowSize(const QSize& size, const QSize& fallback) {
    const QSize largest = desktop().size() * kLargestOverDesktop;
    const bool usable = size.width() >= kSmallestWindow.width() &&
                        size.height() >= kSmallestWindow.height() &&
                        (largest.isEmpty() ||
                         (size.width() <= largest.width() && size.height() <= largest.height()));
    return usable ? size : fallback;
}

} // namespace kst
