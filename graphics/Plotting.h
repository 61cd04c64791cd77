#pragma once
// How the drawing routines hand a figure to a surface. Each coordinate is computed by the caller in
// double precision; here it is tested as the result of its statement (a fault raises the arithmetic
// error), then narrowed to single precision (a value no float holds raises the drawing error). The
// coordinates of one operation are taken left to right, so which error a figure with two bad
// coordinates raises does not depend on the compiler.

#include "core/Checked.h"
#include "core/Surface.h"

namespace VENDRIMAR_NS {

inline float coord(double v) { return toSingle(chk(v)); }

inline void drawLine(Surface& surface, double x1, double y1, double x2, double y2, Colour colour) {
    const float fx1 = coord(x1);
    const float fy1 = coord(y1);
    const float fx2 = coord(x2);
    const float fy2 = coord(y2);
    surface.Line(fx1, fy1, fx2, fy2, colour);
}

inline void drawCircle(Surface& surface, double x, double y, double radius, Colour colour) {
    const float fx = coord(x);
    const float fy = coord(y);
    const float fr = coord(radius);
    surface.Circle(fx, fy, fr, colour);
}

inline void drawDot(Surface& surface, double x, double y, Colour colour) {
    const float fx = coord(x);
    const float fy = coord(y);
    surface.PSet(fx, fy, colour);
}

}  // namespace VENDRIMAR_NS
