#pragma once
// A drawing surface that keeps no pixels but fails where the window's picture box fails: its user
// coordinates are mapped onto a raster of the picture box's size, and a position the raster cannot
// address raises the drawing error. So a run without a window ends where the window's run ends.

#include "core/Surface.h"

namespace vendrimar::lesson {

// The interiors of the window's two picture boxes, in pixels.
inline constexpr int kMechanismViewWidth = 293, kMechanismViewHeight = 293;
inline constexpr int kOscillogramWidth = 409, kOscillogramHeight = 241;

class HeadlessSurface final : public Surface {
public:
    HeadlessSurface(int width, int height) : width_(width), height_(height), right_(width), bottom_(height) {}

    void Scale(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour) override;
    void Circle(float x, float y, float radius, Colour) override;
    void PSet(float x, float y, Colour) override;
    void Cls() override {}

private:
    void checkX(float x) const;
    void checkY(float y) const;

    int width_, height_;
    double left_ = 0, top_ = 0, right_, bottom_;
};

}  // namespace vendrimar::lesson
