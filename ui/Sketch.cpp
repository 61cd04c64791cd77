// The legend sketch drawn by Qt's painter: the drawing itself is graphics/LegendSketch's.

#include "ui/Sketch.h"

#include <QFont>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "graphics/LegendSketch.h"
#include "ui/QtSketchPainter.h"

namespace vendrimar::ui {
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
