#include "ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/CommandLine.h"

namespace vendrimar::ui {

double fittingScale(QSize available, QSize size, QSize frame) {
    for (double f = kMaxScale; f > kMinScale; f -= 0.25) {
        const int w = static_cast<int>(size.width() * f) + frame.width();
        const int h = static_cast<int>(size.height() * f) + frame.height();
        if (w <= available.width() && h <= available.height()) return f;
    }
    return kMinScale;
}

void keepOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.contains(frame)) return;
    QPoint corner = frame.topLeft();
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frame.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frame.height())));
    window.move(corner + (window.pos() - frame.topLeft()));
}

}  // namespace vendrimar::ui
