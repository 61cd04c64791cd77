#include "ui/PictureBox.h"

#include <QEvent>
#include <QPainter>

using vendrimar::Colour;

PictureBox::PictureBox(QWidget* parent, QColor background)
    : QWidget(parent), raster_(background.rgb()) {
    // the image covers the interior completely: Qt need not paint the background first
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::fitImage() {
    // contentsRect() works out the margins afresh at every call: too dear for every figure
    if (size() == fittedSize_ && !marginsChanged_) [[likely]]
        return;
    refitImage();
}

void PictureBox::refitImage() {
    fittedSize_ = size();
    marginsChanged_ = false;
    interior_ = contentsRect();
    if (raster_.resize(interior_.width(), interior_.height())) drawn();
}

const QImage& PictureBox::image() const {
    if (imageStale_) {
        // a view of the raster's rows, copied: the image stays valid whatever the box does next
        const QImage view(reinterpret_cast<const uchar*>(raster_.pixels()), raster_.width(), raster_.height(),
                          static_cast<qsizetype>(raster_.width()) * 4, QImage::Format_RGB32);
        image_ = view.copy();
        imageStale_ = false;
    }
    return image_;
}

void PictureBox::Scale(float x1, float y1, float x2, float y2) {
    fitImage();
    raster_.Scale(x1, y1, x2, y2);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Colour colour) {
    fitImage();
    raster_.Line(x1, y1, x2, y2, colour);
    drawn();
}

void PictureBox::Circle(float x, float y, float radius, Colour colour) {
    fitImage();
    raster_.Circle(x, y, radius, colour);
    drawn();
}

void PictureBox::PSet(float x, float y, Colour colour) {
    fitImage();
    raster_.PSet(x, y, colour);
    drawn();
}

void PictureBox::Cls() {
    fitImage();
    raster_.Cls();
    drawn();
}

void PictureBox::drawn() {
    imageStale_ = true;
    if (!updateAsked_ && raster_.hasChanged()) [[unlikely]]
        askForUpdate();
}

// Asks for the window's next update request now; the rectangle grows until it comes, and the
// filter passes it on then, in time for the paint that request brings.
void PictureBox::askForUpdate() {
    updateAsked_ = true;
    QObject* const window = this->window();
    if (watchedWindow_ != window) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        window->installEventFilter(this);
        watchedWindow_ = window;
    }
    reportChanged();
}

void PictureBox::reportChanged() {
    if (!raster_.hasChanged()) return;
    const vendrimar::PixelRect r = raster_.takeChanged();
    update(QRect(interior_.left() + r.left, interior_.top() + r.top, r.width(), r.height()));
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest) {
        updateAsked_ = false;
        reportChanged();
    }
    return false;
}

bool PictureBox::event(QEvent* event) {
    if (event->type() == QEvent::ContentsRectChange) marginsChanged_ = true;
    return QWidget::event(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    fitImage();
    // A paint that no update request of the window brought (a repaint, an expose) may leave out
    // pixels changed since the last request: they are asked for again. After any paint the next
    // change asks afresh, so that a box moved to another window is watched there.
    updateAsked_ = false;
    if (raster_.hasChanged()) askForUpdate();
    QPainter painter(this);
    // a frame left by contents margins gets the window's colour; the interior is the image
    if (interior_ != rect())
        painter.fillRect(rect(), palette().window());
    // never smoothed: on an enlarged window (QT_SCALE_FACTOR) each pixel is a block of its colour
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage pixels(reinterpret_cast<const uchar*>(raster_.pixels()), raster_.width(), raster_.height(),
                        static_cast<qsizetype>(raster_.width()) * 4, QImage::Format_RGB32);
    painter.drawImage(interior_.topLeft(), pixels);
}
