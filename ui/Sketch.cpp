// The legend sketch drawn by Qt's painter: the drawing itself is graphics/LegendSketch's.

#include "ui/Sketch.h"

#include <QFont>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "graphics/LegendSketch.h"

namespace vendrimar::ui {
namespace {

QPointF qt(SketchPoint p) { return {p.x, p.y}; }
QColor qt(SketchColour c) { return QColor(c.red, c.green, c.blue); }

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
        p_.drawText(qt(at), QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    }

private:
    QPainter& p_;
};

}  // namespace

void paintSketch(QPainter& p, const QRectF& target) {
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / kSketchSize.width(), target.height() / kSketchSize.height());
    p.fillRect(QRectF(QPointF(0, 0), kSketchSize), qt(kSketchPaper));
    p.setRenderHint(QPainter::Antialiasing);
    // the application's font, set in full: a painter would take what is left unset from the
    // widget it draws on
    QFont font = QGuiApplication::font();
    font.setFamily(font.family());
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setPixelSize(kSketchTextPixels);
    p.setFont(font);
    QtSketchPainter painter(p);
    drawLegendSketch(painter);
    p.restore();
}

QImage drawSketch() {
    QImage image(kSketchSize.toSize(), QImage::Format_RGB888);
    QPainter p(&image);
    paintSketch(p, QRectF(image.rect()));
    return image;
}

SketchLabel::SketchLabel(QWidget* parent) : QLabel(parent) {
    setPixmap(QPixmap::fromImage(drawSketch()));
    setScaledContents(true);
}

void SketchLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintSketch(p, QRectF(contentsRect()));
}

}  // namespace vendrimar::ui
