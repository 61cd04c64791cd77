#include "ui/PictureBox.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QPainter>

namespace {

using vendrimar::Colour;

// Pixel positions beyond this magnitude cannot be addressed by the raster.
constexpr double kAddressLimit = 2147483648.0;  // 2^31

// Below this radius in pixels a circle has no pixel centre on its outline: it shows as one dot.
constexpr double kDotRadius = 0.70710678118654752;  // 1/√2

QRgb toRgb(Colour c) { return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

void checkAddressable(double pixel) {
    if (!(pixel >= -kAddressLimit && pixel < kAddressLimit)) [[unlikely]]
        vendrimar::raise(vendrimar::ErrorKind::Drawing);
}

// A pixel index of an addressable position; far positions saturate just outside the image.
int pixelIndex(double pixel, int size) {
    return static_cast<int>(std::clamp(std::floor(pixel), -1.0, static_cast<double>(size)));
}

// The interior as rows of 32-bit pixels; writes outside it are dropped.
class Raster {
public:
    explicit Raster(QImage& image)
        : bits_(reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
          width_(image.width()),
          height_(image.height()) {}

    int width() const { return width_; }
    int height() const { return height_; }

    void plot(int x, int y, QRgb colour) {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width_)
            && static_cast<unsigned>(y) < static_cast<unsigned>(height_))
            bits_[y * stride_ + x] = colour;
    }

    // Bresenham between two pixels, both ends lit. Along the major axis every step moves; the other
    // coordinate moves when the error term says so, exactly as in the symmetric form
    //   e2 = 2·err; if (e2 >= dy) { err += dy; x += sx; } if (e2 <= dx) { err += dx; y += sy; }
    // whose first test always holds when x is the major axis and whose second when y is.
    void segment(int x0, int y0, int x1, int y1, QRgb colour) {
        // the raster's fields in locals: a pixel written through bits_ could alias them, and the
        // compiler would read them again after every pixel
        QRgb* const bits = bits_;
        const qsizetype stride = stride_;
        const auto width = static_cast<unsigned>(width_), height = static_cast<unsigned>(height_);
        auto plotHere = [=](int x, int y) {
            if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height) bits[y * stride + x] = colour;
        };
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        if (dx >= -dy) {
            for (int n = dx; n >= 0; --n) {
                plotHere(x0, y0);
                const int e2 = 2 * err;
                err += dy;
                x0 += sx;
                if (e2 <= dx) { err += dx; y0 += sy; }
            }
        } else {
            for (int n = -dy; n >= 0; --n) {
                plotHere(x0, y0);
                const int e2 = 2 * err;
                if (e2 >= dy) { err += dy; x0 += sx; }
                err += dx;
                y0 += sy;
            }
        }
    }

    // The outline of a circle in pixel units. The flat arcs are sampled at every column centre
    // within 45° of the vertical, the steep arcs at every row centre within 45° of the horizontal;
    // only columns and rows of the image are visited, so the cost does not grow with the radius.
    void circle(double cx, double cy, double r, QRgb colour) {
        if (r < kDotRadius) {
            plot(pixelIndex(cx, width_), pixelIndex(cy, height_), colour);
            return;
        }
        const double reach = r * kDotRadius;
        const double rr = r * r;
        const int firstColumn = std::max(0, pixelIndex(std::ceil(cx - reach - 0.5), width_));
        const int lastColumn = std::min(width_ - 1, pixelIndex(cx + reach - 0.5, width_));
        for (int i = firstColumn; i <= lastColumn; ++i) {
            const double dx = i + 0.5 - cx;
            const double dy = std::sqrt(std::max(0.0, rr - dx * dx));
            plot(i, pixelIndex(cy - dy, height_), colour);
            plot(i, pixelIndex(cy + dy, height_), colour);
        }
        const int firstRow = std::max(0, pixelIndex(std::ceil(cy - reach - 0.5), height_));
        const int lastRow = std::min(height_ - 1, pixelIndex(cy + reach - 0.5, height_));
        for (int j = firstRow; j <= lastRow; ++j) {
            const double dy = j + 0.5 - cy;
            const double dx = std::sqrt(std::max(0.0, rr - dy * dy));
            plot(pixelIndex(cx - dx, width_), j, colour);
            plot(pixelIndex(cx + dx, width_), j, colour);
        }
    }

private:
    QRgb* bits_;
    qsizetype stride_;
    int width_, height_;
};

// Liang-Barsky: cuts the segment to the closed box [0, w] × [0, h]; false when nothing is left.
bool clipToBox(double& x0, double& y0, double& x1, double& y1, double w, double h) {
    const double dx = x1 - x0, dy = y1 - y0;
    double enter = 0, leave = 1;
    // Both ends in the box: every q / p of the cut is at most 0 or at least 1 (rounding is
    // monotonic), so enter stays 0 and leave 1; its four divisions are skipped.
    const bool inside = x0 >= 0 && x0 <= w && x1 >= 0 && x1 <= w && y0 >= 0 && y0 <= h && y1 >= 0 && y1 <= h;
    if (!inside) {
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x0, w - x0, y0, h - y0};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) return false;  // parallel to this edge and outside it
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0) enter = std::max(enter, t);
            else leave = std::min(leave, t);
            if (enter > leave) return false;
        }
    }
    const double ox = x0, oy = y0;
    x0 = ox + enter * dx;
    y0 = oy + enter * dy;
    x1 = ox + leave * dx;
    y1 = oy + leave * dy;
    return true;
}

// Whether a circle's outline can touch the w × h box: not when it lies wholly beside the box, nor
// when the whole box lies inside it more than a pixel away from the outline.
bool outlineMeetsBox(double cx, double cy, double r, double w, double h) {
    if (cx + r < 0 || cx - r > w || cy + r < 0 || cy - r > h) return false;
    const double far_x = std::max(std::abs(cx), std::abs(cx - w));
    const double far_y = std::max(std::abs(cy), std::abs(cy - h));
    return std::hypot(far_x, far_y) >= r - 1;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, QColor background)
    : QWidget(parent), background_(background.rgb()) {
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
    const QSize interior = interior_.size();
    if (image_.size() == interior) return;
    // a new size keeps what was drawn, in the upper-left part
    QImage resized(interior, QImage::Format_RGB32);
    resized.fill(background_);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
    imageWidth_ = image_.width();
    imageHeight_ = image_.height();
    if (!userScale_) {
        right_ = interior.width();
        bottom_ = interior.height();
    }
    changedAll();
}

double PictureBox::pixelX(float x) const {
    const double pixel = (x - left_) * imageWidth_ / (right_ - left_);
    checkAddressable(pixel);
    return pixel;
}

double PictureBox::pixelY(float y) const {
    const double pixel = (y - top_) * imageHeight_ / (bottom_ - top_);
    checkAddressable(pixel);
    return pixel;
}

void PictureBox::Scale(float x1, float y1, float x2, float y2) {
    fitImage();
    userScale_ = true;
    left_ = x1;
    top_ = y1;
    right_ = x2;
    bottom_ = y2;
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Colour colour) {
    fitImage();
    double px0 = pixelX(x1), py0 = pixelY(y1), px1 = pixelX(x2), py1 = pixelY(y2);
    Raster raster(image_);
    if (!clipToBox(px0, py0, px1, py1, raster.width(), raster.height())) return;
    const int w = raster.width(), h = raster.height();
    const int ix0 = pixelIndex(px0, w), iy0 = pixelIndex(py0, h);
    const int ix1 = pixelIndex(px1, w), iy1 = pixelIndex(py1, h);
    raster.segment(ix0, iy0, ix1, iy1, toRgb(colour));
    changed(std::min(ix0, ix1), std::min(iy0, iy1), std::max(ix0, ix1), std::max(iy0, iy1));
}

void PictureBox::Circle(float x, float y, float radius, Colour colour) {
    fitImage();
    const double cx = pixelX(x), cy = pixelY(y);
    const double r = std::abs(static_cast<double>(radius) * imageWidth_ / (right_ - left_));
    checkAddressable(r);
    Raster raster(image_);
    if (!outlineMeetsBox(cx, cy, r, raster.width(), raster.height())) return;
    raster.circle(cx, cy, r, toRgb(colour));
    // every pixel of the outline lies within a pixel of the circle's bounding square
    const int w = raster.width(), h = raster.height();
    changed(pixelIndex(cx - r - 1, w), pixelIndex(cy - r - 1, h), pixelIndex(cx + r + 1, w),
            pixelIndex(cy + r + 1, h));
}

void PictureBox::PSet(float x, float y, Colour colour) {
    fitImage();
    const double px = pixelX(x), py = pixelY(y);
    Raster raster(image_);
    const int ix = pixelIndex(px, raster.width()), iy = pixelIndex(py, raster.height());
    raster.plot(ix, iy, toRgb(colour));
    changed(ix, iy, ix, iy);
}

void PictureBox::Cls() {
    fitImage();
    image_.fill(background_);
    changedAll();
}

void PictureBox::changed(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, imageWidth_ - 1);
    y1 = std::min(y1, imageHeight_ - 1);
    if (x0 > x1 || y0 > y1) return;  // nothing of it lies in the image
    if (changedLeft_ > changedRight_) {
        changedLeft_ = x0, changedTop_ = y0, changedRight_ = x1, changedBottom_ = y1;
    } else {
        changedLeft_ = std::min(changedLeft_, x0);
        changedTop_ = std::min(changedTop_, y0);
        changedRight_ = std::max(changedRight_, x1);
        changedBottom_ = std::max(changedBottom_, y1);
    }
    if (!updateAsked_) [[unlikely]]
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
    if (changedLeft_ > changedRight_) return;
    update(QRect(interior_.left() + changedLeft_, interior_.top() + changedTop_,
                 changedRight_ - changedLeft_ + 1, changedBottom_ - changedTop_ + 1));
    changedRight_ = changedLeft_ - 1;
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
    if (changedLeft_ <= changedRight_) askForUpdate();
    QPainter painter(this);
    // a frame left by contents margins gets the window's colour; the interior is the image
    if (interior_ != rect())
        painter.fillRect(rect(), palette().window());
    // never smoothed: on an enlarged window (QT_SCALE_FACTOR) each pixel is a block of its colour
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(interior_.topLeft(), image_);
}
