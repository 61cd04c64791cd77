#pragma once
// A picture box's pixels and the rules that set them: a persistent drawing surface over rows of
// 32-bit pixels, 0xffRRGGBB in a std::uint32_t (the layout of Qt's RGB32 images). Every front end's
// picture box draws through it and only shows its pixels, so the same run gives the same pixels in
// every window.
//
// Pixel convention. Scale maps the user corners linearly onto the raster: user x1 .. x2 onto
// pixel 0 .. width, y1 .. y2 onto 0 .. height. Pixel k covers [k, k + 1) of that map, its centre at
// k + 0.5, and a point lights the pixel that contains it; so the top-left corner lights pixel
// (0, 0) and a point exactly on the right or bottom edge lies outside. Segments light both end
// pixels; a segment of zero length is one pixel. Circle radii are measured along x; a negative
// radius draws the circle of its magnitude. Until the first Scale the unit is the pixel.
//
// Drawing is exact: one-pixel lines without antialiasing, colours written as given. A coordinate
// whose pixel lies beyond ±2^31 (or is not a number) cannot be addressed and raises the drawing
// error; everything else is clipped to the raster first, so a far point costs no more than a
// near one.
//
// Each operation notes the pixels it may have changed, as one rectangle that grows until the front
// end takes it to bring those pixels to the screen.

#include <cstdint>
#include <vector>

#include "core/Surface.h"

namespace vendrimar {

// A rectangle of pixels, edges inclusive; empty when left > right.
struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return left > right || top > bottom; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class Raster final : public Surface {
public:
    // An empty raster that fills with `background` (0xffRRGGBB) when sized and at every Cls.
    explicit Raster(std::uint32_t background) : background_(background) {}

    // A new size keeps what was drawn, in the upper-left part, the rest in the background colour;
    // while no Scale was given the unit stays the pixel. Returns whether the size changed.
    bool resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint32_t* pixels() const { return pixels_.data(); }  // width() per row, rows top down
    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t background() const { return background_; }

    // The pixels changed since the last take, cut to the raster; taking them empties the note.
    bool hasChanged() const { return !changed_.empty(); }
    PixelRect takeChanged() {
        const PixelRect r = changed_;
        changed_ = PixelRect{};
        return r;
    }

    // The pixels of `r` (within the raster) as bytes R, G, B, 255 row by row, the order of an HTML
    // canvas's image data: 4 · r.width() · r.height() bytes at out.
    void copyRgba(const PixelRect& r, std::uint8_t* out) const;

    static std::uint32_t toPixel(Colour c) {
        return 0xff000000u | static_cast<std::uint32_t>(c & 255) << 16 | static_cast<std::uint32_t>((c >> 8) & 255) << 8
               | static_cast<std::uint32_t>((c >> 16) & 255);
    }

    void Scale(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float radius, Colour colour) override;
    void PSet(float x, float y, Colour colour) override;
    void Cls() override;

private:
    double pixelX(float x) const;  // raise the drawing error when not addressable
    double pixelY(float y) const;
    void plot(int x, int y, std::uint32_t colour);
    void segment(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void circle(double cx, double cy, double r, std::uint32_t colour);
    void changed(int x0, int y0, int x1, int y1);  // pixels x0 .. x1, y0 .. y1 may have changed
    void changedAll() { changed(0, 0, width_ - 1, height_ - 1); }

    std::vector<std::uint32_t> pixels_;
    std::uint32_t background_;
    int width_ = 0, height_ = 0;

    // the user corners, as Scale gave them; until the first Scale the unit is the pixel
    bool userScale_ = false;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;

    PixelRect changed_;
};

}  // namespace vendrimar
