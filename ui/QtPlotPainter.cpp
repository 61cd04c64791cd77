#include "ui/QtPlotPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

namespace vendrimar::ui {
namespace {

QColor ToQt(SketchColour c) { return QColor(c.red, c.green, c.blue); }

QPen QtPen(const PlotPen& pen) {
    QPen q(ToQt(pen.colour), pen.width);
    q.setJoinStyle(Qt::RoundJoin);
    switch (pen.dash) {
        case PlotDash::Dashed: q.setDashPattern({6, 3}); break;
        case PlotDash::Dotted: q.setDashPattern({1, 2}), q.setCapStyle(Qt::RoundCap); break;
        case PlotDash::DashDot: q.setDashPattern({6, 2, 1, 2}); break;
        case PlotDash::LongDash: q.setDashPattern({12, 4}); break;
        case PlotDash::Solid: break;
    }
    return q;
}

}  // namespace

QtPlotPainter::QtPlotPainter(QPainter& p) : p_(p) {
    p_.setRenderHint(QPainter::Antialiasing);
    QFont font = p_.font();
    font.setPixelSize(static_cast<int>(kPlotTextSize));
    p_.setFont(font);
}

void QtPlotPainter::polyline(const std::vector<SketchPoint>& points, const PlotPen& pen) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const SketchPoint& pt : points) line << QPointF(pt.x, pt.y);
    p_.setPen(QtPen(pen));
    p_.setBrush(Qt::NoBrush);
    p_.drawPolyline(line);
}

void QtPlotPainter::circle(SketchPoint centre, double radius, const PlotPen& pen, const SketchColour* fill) {
    p_.setPen(QtPen(pen));
    p_.setBrush(fill ? QBrush(ToQt(*fill)) : QBrush(Qt::NoBrush));
    p_.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
    p_.setBrush(Qt::NoBrush);
}

void QtPlotPainter::fillRect(SketchPoint topLeft, double width, double height, SketchColour fill) {
    p_.fillRect(QRectF(topLeft.x, topLeft.y, width, height), ToQt(fill));
}

void QtPlotPainter::text(SketchPoint at, std::string_view s, SketchColour colour, TextAnchor anchor, bool upright) {
    const QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const double w = QFontMetricsF(p_.font()).horizontalAdvance(t);
    const double shift = anchor == TextAnchor::Start ? 0 : anchor == TextAnchor::Middle ? -w / 2 : -w;
    p_.save();
    p_.translate(at.x, at.y);
    if (!upright) p_.rotate(-90);
    p_.setPen(ToQt(colour));
    p_.drawText(QPointF(shift, 0), t);
    p_.restore();
}

}  // namespace vendrimar::ui
