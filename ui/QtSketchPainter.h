#pragma once
// A SketchPainter (graphics/LegendSketch.h) carried out by Qt's painter: the legend sketch and the
// oscillogram's legend of trace colours are drawn through it. Texts are UTF-8.

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "graphics/LegendSketch.h"

namespace vendrimar::ui {

inline QPointF qt(SketchPoint p) { return {p.x, p.y}; }
inline QColor qt(SketchColour c) { return QColor(c.red, c.green, c.blue); }

class QtSketchPainter final : public SketchPainter {
public:
    explicit QtSketchPainter(QPainter& p) : p_(p) {}

    void line(SketchPoint from, SketchPoint to, SketchColour colour, double width, SketchStroke stroke) override {
        if (stroke == SketchStroke::Round) p_.setPen(QPen(qt(colour), width, Qt::SolidLine, Qt::RoundCap));
        else if (stroke == SketchStroke::Dashed) p_.setPen(QPen(qt(colour), width, Qt::DashLine));
        else p_.setPen(QPen(qt(colour), width));
        p_.drawLine(qt(from), qt(to));
    }
    void triangle(SketchPoint a, SketchPoint b, SketchPoint c, SketchColour fill) override {
        QPolygonF tip;
        tip << qt(a) << qt(b) << qt(c);
        p_.setBrush(qt(fill));
        p_.setPen(Qt::NoPen);
        p_.drawPolygon(tip);
        p_.setBrush(Qt::NoBrush);
    }
    void arc(SketchPoint centre, double radius, double a0, double a1, SketchColour colour) override {
        p_.setPen(QPen(qt(colour), 1.0));
        const QRectF box(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
        p_.drawArc(box, static_cast<int>(a0 * 16), static_cast<int>((a1 - a0) * 16));
    }
    void rect(SketchPoint topLeft, double width, double height, SketchColour pen, double penWidth,
              SketchColour fill) override {
        p_.setPen(QPen(qt(pen), penWidth));
        p_.setBrush(qt(fill));
        p_.drawRect(QRectF(topLeft.x, topLeft.y, width, height));
        p_.setBrush(Qt::NoBrush);
    }
    void disc(SketchPoint centre, double radius, SketchColour pen, double penWidth, SketchColour fill) override {
        p_.setPen(QPen(qt(pen), penWidth));
        p_.setBrush(qt(fill));
        p_.drawEllipse(qt(centre), radius, radius);
        p_.setBrush(Qt::NoBrush);
    }
    void turn(SketchPoint topLeft, double side, double start, double sweep, SketchColour colour) override {
        QPainterPath path;
        const QRectF ring(topLeft.x, topLeft.y, side, side);
        path.arcMoveTo(ring, start);
        path.arcTo(ring, start, sweep);
        p_.setPen(QPen(qt(colour), 1.0));
        p_.drawPath(path);
        const QPointF from = path.pointAtPercent(0.9), to = path.currentPosition();
        drawArrow(*this, {from.x(), from.y()}, {to.x(), to.y()}, colour);
    }
    void text(SketchPoint at, std::string_view s, SketchColour colour) override {
        p_.setPen(qt(colour));
        p_.drawText(qt(at), QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    }

private:
    QPainter& p_;
};


}  // namespace vendrimar::ui
