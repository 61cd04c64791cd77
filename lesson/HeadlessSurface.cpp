#include "lesson/HeadlessSurface.h"

#include <cmath>

namespace vendrimar::lesson {
namespace {

constexpr double kAddressLimit = 2147483648.0;  // 2^31, as the picture box's raster

void checkAddressable(double pixel) {
    if (!(pixel >= -kAddressLimit && pixel < kAddressLimit)) raise(ErrorKind::Drawing);
}

}  // namespace

// the same map, in the same operations, as the picture box
void HeadlessSurface::checkX(float x) const { checkAddressable((x - left_) * width_ / (right_ - left_)); }
void HeadlessSurface::checkY(float y) const { checkAddressable((y - top_) * height_ / (bottom_ - top_)); }

void HeadlessSurface::Scale(float x1, float y1, float x2, float y2) {
    left_ = x1;
    top_ = y1;
    right_ = x2;
    bottom_ = y2;
}

void HeadlessSurface::Line(float x1, float y1, float x2, float y2, Colour) {
    checkX(x1);
    checkY(y1);
    checkX(x2);
    checkY(y2);
}

void HeadlessSurface::Circle(float x, float y, float radius, Colour) {
    checkX(x);
    checkY(y);
    checkAddressable(std::abs(static_cast<double>(radius) * width_ / (right_ - left_)));
}

void HeadlessSurface::PSet(float x, float y, Colour) {
    checkX(x);
    checkY(y);
}

}  // namespace vendrimar::lesson
