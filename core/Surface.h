#pragma once
// A persistent drawing surface with a user coordinate system: what the mechanism view and the
// oscillogram draw on. The Qt picture box implements it in ui/; tests record or discard.
//
// Coordinates are computed in double precision and handed over in single precision. A coordinate
// that does not fit a float, or whose pixel the raster cannot address, is a drawing error; anything
// else outside the visible area is simply not seen.

#include <cstdint>

#include "core/RunTimeError.h"

namespace vendrimar {

using Colour = std::int32_t;  // red + 256·green + 65536·blue

constexpr Colour RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

inline constexpr Colour kColour1 = 1;                     // (1, 0, 0): the near-black of the grids
inline constexpr Colour kEraseColour = RGB(250, 250, 250);  // the overdraw that animates the view

class Surface {
public:
    virtual ~Surface() = default;
    // The upper-left corner becomes (x1, y1), the lower-right (x2, y2); y2 < y1 makes y point up.
    virtual void Scale(float x1, float y1, float x2, float y2) = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;  // one pixel wide
    virtual void Circle(float x, float y, float radius, Colour colour) = 0;        // full outline
    virtual void PSet(float x, float y, Colour colour) = 0;                         // one pixel
    virtual void Cls() = 0;  // erase to the background colour; the scale stays
};

// Hands a coordinate to a surface: a double whose float is infinite cannot be drawn.
inline float toSingle(double v) {
    const float f = static_cast<float>(v);
    if (!(f - f == 0.0f)) [[unlikely]]
        raise(ErrorKind::Drawing);
    return f;
}

}  // namespace vendrimar
