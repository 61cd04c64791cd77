#pragma once
// The legend of the symbols the labels use (graphics/LegendSketch.h), drawn by Qt. Drawn in a
// frame of 297 × 120 units, as lines and text, so that it can be drawn sharp at any size and
// resolution.

#include <QImage>
#include <QLabel>
#include <QRectF>

#include "graphics/LegendSketch.h"

class QPainter;

namespace vendrimar::ui {

inline constexpr QSizeF kSketchSize(kSketchWidth, kSketchHeight);

// Draws the sketch stretched to `target`, its background white.
void paintSketch(QPainter& p, const QRectF& target);

// The sketch as a bitmap of 297 × 120 pixels, 24-bit colour.
QImage drawSketch();

// The sketch in the main window. Its pixmap is the bitmap, stretched to the label; on the screen
// it is drawn afresh at the screen's own resolution, so that it stays sharp when the window is
// enlarged (QT_SCALE_FACTOR, --scale) instead of showing the bitmap's pixels blurred.
class SketchLabel final : public QLabel {
public:
    explicit SketchLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vendrimar::ui
