#pragma once
// What the comparison's drawings (the plots and the mechanisms together) are drawn with: lines and
// polylines with a dash pattern, circles, filled rectangles and text, in a frame of units with x to
// the right and y down. Each front end carries it out with its own vector drawing (Qt's QPainter,
// the page's SVG) and the SVG writer of graphics/SvgPlotPainter.h saves it, so the drawings are
// written once.

#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/LegendSketch.h"

namespace vendrimar {

// A line's pattern: a colour-blind reader tells the series apart by it as well as by the colour.
enum class PlotDash { Solid, Dashed, Dotted, DashDot, LongDash };

struct PlotPen {
    SketchColour colour;
    double width = 1;
    PlotDash dash = PlotDash::Solid;
};

enum class TextAnchor { Start, Middle, End };  // where `at` lies on the text's baseline

class PlotPainter {
public:
    virtual ~PlotPainter() = default;
    virtual void polyline(const std::vector<SketchPoint>& points, const PlotPen& pen) = 0;
    // A circle's outline, and filled when `fill` is set.
    virtual void circle(SketchPoint centre, double radius, const PlotPen& pen, const SketchColour* fill) = 0;
    virtual void fillRect(SketchPoint topLeft, double width, double height, SketchColour fill) = 0;
    // Text of kPlotTextSize units, its baseline through `at`; rotated a quarter turn anticlockwise
    // when `upright` is false (an axis's caption along y).
    virtual void text(SketchPoint at, std::string_view s, SketchColour colour, TextAnchor anchor,
                      bool upright = true) = 0;

    void line(SketchPoint a, SketchPoint b, const PlotPen& pen) { polyline({a, b}, pen); }
};

inline constexpr double kPlotTextSize = 11;
// About how wide a text of kPlotTextSize is, for laying out the legends.
double TextWidth(std::string_view s);

}  // namespace vendrimar
