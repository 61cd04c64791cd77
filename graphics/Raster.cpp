#include "graphics/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Math.h"

namespace vendrimar {
namespace {

// Pixel positions beyond this magnitude cannot be addressed by the raster.
constexpr double kAddressLimit = 2147483648.0;  // 2^31

// Below this radius in pixels a circle has no pixel centre on its outline: it shows as one dot.
constexpr double kDotRadius = 0.70710678118654752;  // 1/√2

void checkAddressable(double pixel) {
    if (!(pixel >= -kAddressLimit && pixel < kAddressLimit)) [[unlikely]]
        raise(ErrorKind::Drawing);
}

// A pixel index of an addressable position; far positions saturate just outside the raster.
int pixelIndex(double pixel, int size) {
    return static_cast<int>(std::clamp(std::floor(pixel), -1.0, static_cast<double>(size)));
}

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
    return math::hypot(far_x, far_y) >= r - 1;
}

}  // namespace

bool Raster::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return false;
    // a new size keeps what was drawn, in the upper-left part
    std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * height, background_);
    const int keptWidth = std::min(width, width_), keptHeight = std::min(height, height_);
    for (int y = 0; y < keptHeight; ++y)
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keptWidth,
                    resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
    pixels_.swap(resized);
    width_ = width;
    height_ = height;
    if (!userScale_) {
        right_ = width;
        bottom_ = height;
    }
    changed_ = PixelRect{};
    changedAll();
    return true;
}

void Raster::copyRgba(const PixelRect& r, std::uint8_t* out) const {
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            const std::uint32_t p = pixel(x, y);
            *out++ = static_cast<std::uint8_t>(p >> 16);
            *out++ = static_cast<std::uint8_t>(p >> 8);
            *out++ = static_cast<std::uint8_t>(p);
            *out++ = 255;
        }
}

double Raster::pixelX(float x) const {
    const double pixel = (x - left_) * width_ / (right_ - left_);
    checkAddressable(pixel);
    return pixel;
}

double Raster::pixelY(float y) const {
    const double pixel = (y - top_) * height_ / (bottom_ - top_);
    checkAddressable(pixel);
    return pixel;
}

void Raster::plot(int x, int y, std::uint32_t colour) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) && static_cast<unsigned>(y) < static_cast<unsigned>(height_))
        pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

// Bresenham between two pixels, both ends lit. Along the major axis every step moves; the other
// coordinate moves when the error term says so, exactly as in the symmetric form
//   e2 = 2·err; if (e2 >= dy) { err += dy; x += sx; } if (e2 <= dx) { err += dx; y += sy; }
// whose first test always holds when x is the major axis and whose second when y is.
void Raster::segment(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    // the raster's fields in locals: a pixel written through the buffer could alias them, and the
    // compiler would read them again after every pixel
    std::uint32_t* const bits = pixels_.data();
    const std::ptrdiff_t stride = width_;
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

// The outline of a circle in pixel units. The flat arcs are sampled at every column centre within
// 45° of the vertical, the steep arcs at every row centre within 45° of the horizontal; only
// columns and rows of the raster are visited, so the cost does not grow with the radius.
void Raster::circle(double cx, double cy, double r, std::uint32_t colour) {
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

void Raster::Scale(float x1, float y1, float x2, float y2) {
    userScale_ = true;
    left_ = x1;
    top_ = y1;
    right_ = x2;
    bottom_ = y2;
}

void Raster::Line(float x1, float y1, float x2, float y2, Colour colour) {
    double px0 = pixelX(x1), py0 = pixelY(y1), px1 = pixelX(x2), py1 = pixelY(y2);
    if (!clipToBox(px0, py0, px1, py1, width_, height_)) return;
    const int ix0 = pixelIndex(px0, width_), iy0 = pixelIndex(py0, height_);
    const int ix1 = pixelIndex(px1, width_), iy1 = pixelIndex(py1, height_);
    segment(ix0, iy0, ix1, iy1, toPixel(colour));
    changed(std::min(ix0, ix1), std::min(iy0, iy1), std::max(ix0, ix1), std::max(iy0, iy1));
}

void Raster::Circle(float x, float y, float radius, Colour colour) {
    const double cx = pixelX(x), cy = pixelY(y);
    const double r = std::abs(static_cast<double>(radius) * width_ / (right_ - left_));
    checkAddressable(r);
    if (!outlineMeetsBox(cx, cy, r, width_, height_)) return;
    circle(cx, cy, r, toPixel(colour));
    // every pixel of the outline lies within a pixel of the circle's bounding square
    changed(pixelIndex(cx - r - 1, width_), pixelIndex(cy - r - 1, height_), pixelIndex(cx + r + 1, width_),
            pixelIndex(cy + r + 1, height_));
}

void Raster::PSet(float x, float y, Colour colour) {
    const double px = pixelX(x), py = pixelY(y);
    const int ix = pixelIndex(px, width_), iy = pixelIndex(py, height_);
    plot(ix, iy, toPixel(colour));
    changed(ix, iy, ix, iy);
}

void Raster::Cls() {
    std::fill(pixels_.begin(), pixels_.end(), background_);
    changedAll();
}

void Raster::changed(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    if (x0 > x1 || y0 > y1) return;  // nothing of it lies in the raster
    if (changed_.empty()) {
        changed_ = {x0, y0, x1, y1};
    } else {
        changed_.left = std::min(changed_.left, x0);
        changed_.top = std::min(changed_.top, y0);
        changed_.right = std::max(changed_.right, x1);
        changed_.bottom = std::max(changed_.bottom, y1);
    }
}

}  // namespace vendrimar
