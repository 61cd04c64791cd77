#pragma once
// The legend of the symbols the labels use: the slider-crank on X and Y axes with its angles, the
// resisting moment, the weights and the joint-force components. Drawn as lines, arcs and text in a
// frame of 297 × 120 units (x to the right, y down), on white, through a SketchPainter that each
// front end implements with its own vector drawing, so that it is drawn sharp at any size and the
// drawing itself is written once.

#include <string_view>

namespace vendrimar {

struct SketchPoint {
    double x = 0, y = 0;
};
inline SketchPoint operator+(SketchPoint a, SketchPoint b) { return {a.x + b.x, a.y + b.y}; }
inline SketchPoint operator-(SketchPoint a, SketchPoint b) { return {a.x - b.x, a.y - b.y}; }
inline SketchPoint operator/(SketchPoint a, double d) { return {a.x / d, a.y / d}; }

struct SketchColour {
    int red = 0, green = 0, blue = 0;
};

inline constexpr double kSketchWidth = 297, kSketchHeight = 120;
inline constexpr SketchColour kSketchPaper{255, 255, 255};
inline constexpr int kSketchTextPixels = 10;  // the text's height, in the frame's units

// How a line is stroked: square ends (the default of a pen), round ends, or dashed.
enum class SketchStroke { Square, Round, Dashed };

class SketchPainter {
public:
    virtual ~SketchPainter() = default;
    virtual void line(SketchPoint from, SketchPoint to, SketchColour colour, double width, SketchStroke stroke) = 0;
    virtual void triangle(SketchPoint a, SketchPoint b, SketchPoint c, SketchColour fill) = 0;  // no outline
    // An arc about `centre` from angle a0 to a1 (degrees, counter-clockwise with y up), 1 unit wide.
    virtual void arc(SketchPoint centre, double radius, double a0, double a1, SketchColour colour) = 0;
    // An outlined, filled rectangle; an outlined, filled circle.
    virtual void rect(SketchPoint topLeft, double width, double height, SketchColour pen, double penWidth,
                      SketchColour fill) = 0;
    virtual void disc(SketchPoint centre, double radius, SketchColour pen, double penWidth, SketchColour fill) = 0;
    // The arc of the circle inscribed in the square at `topLeft`, from angle `start` through
    // `sweep` (degrees, counter-clockwise with y up), 1 unit wide, with drawArrow's head at its end
    // along the chord of its last tenth.
    virtual void turn(SketchPoint topLeft, double side, double start, double sweep, SketchColour colour) = 0;
    // Text in the sketch's font, its baseline starting at `at`.
    virtual void text(SketchPoint at, std::string_view s, SketchColour colour) = 0;
};

// A straight arrow from `from` to `to`, its filled head at `to`: a line 1.2 wide and a triangle.
void drawArrow(SketchPainter& p, SketchPoint from, SketchPoint to, SketchColour colour);

// The whole sketch, in drawing order, over the paper the front end has laid.
void drawLegendSketch(SketchPainter& p);

}  // namespace vendrimar
