// The legend sketch: the mechanism in the frame of the model (x towards the piston, y up) with
// each symbol drawn where it acts: the angles, the moment on the crank, the weights at the
// centres of mass and the components of the joint forces at the two pins.

#include "ui/Sketch.h"

#include <QFont>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace vendrimar::ui {
namespace {

constexpr QColor kInk(0, 0, 0);
constexpr QColor kLink(0, 110, 0);
constexpr QColor kForce(0, 0, 200);
constexpr QColor kWeight(190, 0, 0);
constexpr QColor kAngle(130, 0, 150);

// A straight arrow from `from` to `to`, its head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 1.2));
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = 5.0, spread = 0.45;
    QPolygonF tip;
    tip << to << to - QPointF(head * std::cos(a - spread), head * std::sin(a - spread))
        << to - QPointF(head * std::cos(a + spread), head * std::sin(a + spread));
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tip);
    p.setBrush(Qt::NoBrush);
}

void text(QPainter& p, QPointF at, const char* s, const QColor& colour) {
    p.setPen(colour);
    p.drawText(at, QString::fromLatin1(s));
}

// An arc about `centre` from angle a0 to a1 (degrees, counter-clockwise, y up on the screen).
void arc(QPainter& p, QPointF centre, double radius, double a0, double a1, const QColor& colour) {
    p.setPen(QPen(colour, 1.0));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(box, static_cast<int>(a0 * 16), static_cast<int>((a1 - a0) * 16));
}

}  // namespace

void paintSketch(QPainter& p, const QRectF& target) {
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / kSketchSize.width(), target.height() / kSketchSize.height());
    p.fillRect(QRectF(QPointF(0, 0), kSketchSize), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // the application's font, set in full: a painter would take what is left unset from the
    // widget it draws on
    QFont font = QGuiApplication::font();
    font.setFamily(font.family());
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setPixelSize(10);
    p.setFont(font);

    // axes through the crank pivot
    const QPointF pivot(52, 80);
    arrow(p, QPointF(10, pivot.y()), QPointF(286, pivot.y()), kInk);
    arrow(p, QPointF(pivot.x(), 114), QPointF(pivot.x(), 6), kInk);
    text(p, QPointF(281, pivot.y() + 12), "X", kInk);
    text(p, QPointF(pivot.x() - 11, 13), "Y", kInk);

    // crank at fi1 = 55°, connecting rod, piston on the X axis
    const double fi1 = 55.0 * M_PI / 180.0, L1 = 46.0, L2 = 112.0;
    const QPointF pin(pivot.x() + L1 * std::cos(fi1), pivot.y() - L1 * std::sin(fi1));
    const double rise = pivot.y() - pin.y();
    const QPointF piston(pin.x() + std::sqrt(L2 * L2 - rise * rise), pivot.y());
    p.setPen(QPen(kLink, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, pin);
    p.drawLine(pin, piston);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(210, 230, 230));
    p.drawRect(QRectF(piston.x() - 13, piston.y() - 8, 26, 16));
    p.setBrush(Qt::white);
    for (QPointF joint : {pivot, pin, piston}) p.drawEllipse(joint, 2.8, 2.8);
    p.setBrush(Qt::NoBrush);

    // fi1 from the X axis to the crank; fi2 from the horizontal to the rod (negative here)
    arc(p, pivot, 17, 0, 55, kAngle);
    text(p, QPointF(pivot.x() + 17, pivot.y() - 5), "fi1", kAngle);
    const double fi2 = std::atan2(pin.y() - piston.y(), piston.x() - pin.x()) * 180.0 / M_PI;
    p.setPen(QPen(kAngle, 1.0, Qt::DashLine));
    p.drawLine(pin, pin + QPointF(34, 0));
    arc(p, pin, 28, fi2, 0, kAngle);
    text(p, QPointF(pin.x() + 31, pin.y() + 11), "fi2", kAngle);

    // the resisting moment about the pivot, drawn against positive rotation
    QPainterPath moment;
    const QRectF ring(pivot.x() - 9, pivot.y() - 9, 18, 18);
    moment.arcMoveTo(ring, 200);
    moment.arcTo(ring, 200, -130);
    p.setPen(QPen(kInk, 1.0));
    p.drawPath(moment);
    arrow(p, moment.pointAtPercent(0.9), moment.currentPosition(), kInk);
    text(p, QPointF(pivot.x() - 29, pivot.y() - 8), "Ms", kInk);

    // weights at the centres of mass
    const QPointF crankCentre = (pivot + pin) / 2, rodCentre = (pin + piston) / 2;
    arrow(p, crankCentre, crankCentre + QPointF(0, 26), kWeight);
    text(p, crankCentre + QPointF(3, 36), "m1*g", kWeight);
    arrow(p, rodCentre, rodCentre + QPointF(0, 26), kWeight);
    text(p, rodCentre + QPointF(3, 30), "m2*g", kWeight);
    arrow(p, piston + QPointF(0, 8), piston + QPointF(0, 32), kWeight);
    text(p, piston + QPointF(4, 34), "m3*g", kWeight);

    // the rod's forces on the crank (21) and on the piston (23), by components
    arrow(p, pin, pin + QPointF(0, -26), kForce);
    text(p, pin + QPointF(4, -18), "Fy21", kForce);
    arrow(p, pin, pin + QPointF(-24, 0), kForce);
    text(p, pin + QPointF(-26, -4), "Fx21", kForce);
    arrow(p, piston, piston + QPointF(40, 0), kForce);
    text(p, piston + QPointF(30, -4), "Fx23", kForce);
    arrow(p, piston, piston + QPointF(0, -34), kForce);
    text(p, piston + QPointF(4, -28), "Fy23", kForce);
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
