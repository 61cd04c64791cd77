#include "ui/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/Math.h"

namespace vendrimar::ui {

void paintAppIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    // the grey bezel
    const QRectF bezel(s * 0.03, s * 0.08, s * 0.94, s * 0.84);
    QLinearGradient grey(bezel.topLeft(), bezel.bottomLeft());
    grey.setColorAt(0, QColor(190, 190, 190));
    grey.setColorAt(1, QColor(115, 115, 115));
    p.setPen(QPen(QColor(70, 70, 70), std::max(1.0, s / 48)));
    p.setBrush(grey);
    p.drawRoundedRect(bezel, s * 0.1, s * 0.1);

    // the screen with its graticule: 8 by 6 divisions
    const QRectF screen = bezel.adjusted(s * 0.09, s * 0.09, -s * 0.09, -s * 0.09);
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, s / 64)));
    p.setBrush(QColor(8, 34, 14));
    p.drawRoundedRect(screen, s * 0.04, s * 0.04);
    p.setPen(QPen(QColor(40, 150, 60), std::max(1.0, s / 96)));
    for (int i = 1; i < 8; ++i) {
        const double x = screen.left() + screen.width() * i / 8;
        p.drawLine(QPointF(x, screen.top()), QPointF(x, screen.bottom()));
    }
    for (int j = 1; j < 6; ++j) {
        const double y = screen.top() + screen.height() * j / 6;
        p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    }

    // one and a half periods of a sine across the screen
    QPainterPath wave;
    const int samples = 96;
    for (int k = 0; k <= samples; ++k) {
        const double u = static_cast<double>(k) / samples;
        const QPointF point(screen.left() + screen.width() * u,
                            screen.center().y() - screen.height() * 0.36 * math::sin(3 * M_PI * u));
        if (k == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 255, 150), std::max(1.2, s / 20), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
}

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintAppIcon(painter, size);
    return image;
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(drawAppIcon(size)));
    return icon;
}

}  // namespace vendrimar::ui
