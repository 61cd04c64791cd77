/*
 * Turns the program's sketches into SVG text: the legend sketch, the legend over the chart and the
 * axis numbers around a saved chart. Each of the three functions at the end starts an svg element
 * in a painter's string, hands the painter to a shared drawing routine and closes the element. The
 * routine calls the painter's operations, which append to that string. What is drawn later
 * therefore lies over what was drawn earlier.
 */
#include "web/SketchSvg.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "core/Math.h"
#include "graphics/LegendSketch.h"

namespace vendrimar::web {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Three decimals at most, without trailing zeros: 2.5 gives "2.5" and 3 gives "3". The value must
// print in fewer than 32 characters, since the printed length is used to read the buffer.
std::string number(double v) {
    char buf[32];
    // A value that would round to zero is replaced by a plain 0; otherwise -0.0002 would come out
    // as "-0".
    const int n = std::snprintf(buf, sizeof buf, "%.3f", std::abs(v) < 5e-4 ? 0.0 : v);
    std::string s(buf, static_cast<std::size_t>(n));
    while (s.back() == '0') s.pop_back();
    // The zeros are stripped only as far as the point, so 100.000 becomes "100." and then "100",
    // not "1".
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string colour(SketchColour c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

// Enough for text between tags. Quotation marks are not replaced, so the result does not suit an
// attribute's value.
std::string escaped(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// Angles as the sketch gives them: degrees, counter-clockwise with y up; the screen's y is down.
SketchPoint onCircle(SketchPoint centre, double radius, double degrees) {
    // The minus turns y over: at 90 degrees, with radius 10 around (0, 0), the point is (0, -10),
    // above the centre.
    return {centre.x + radius * math::cos(degrees * kDegree), centre.y - radius * math::sin(degrees * kDegree)};
}

// Collects the elements in `out`. The surrounding svg element is the caller's task: its start has
// to be in `out` before drawing and its end added afterwards.
class SvgPainter final : public SketchPainter {
public:
    std::string out;

    void line(SketchPoint from, SketchPoint to, SketchColour c, double width, SketchStroke stroke) override {
        out += "<line x1=\"" + number(from.x) + "\" y1=\"" + number(from.y) + "\" x2=\"" + number(to.x) + "\" y2=\""
               + number(to.y) + "\" stroke=\"" + colour(c) + "\" stroke-width=\"" + number(width) + "\"";
        // Strokes other than Round, the dashed one included, get square ends, which reach half the
        // width past the end points.
        out += stroke == SketchStroke::Round ? " stroke-linecap=\"round\"" : " stroke-linecap=\"square\"";
        // a dash of four widths and a gap of two, as a dashed pen draws it
        if (stroke == SketchStroke::Dashed)
            out += " stroke-dasharray=\"" + number(4 * width) + " " + number(2 * width) + "\"";
        out += "/>";
    }

    void triangle(SketchPoint a, SketchPoint b, SketchPoint c, SketchColour fill) override {
        out += "<polygon points=\"" + number(a.x) + "," + number(a.y) + " " + number(b.x) + "," + number(b.y) + " "
               + number(c.x) + "," + number(c.y) + "\" fill=\"" + colour(fill) + "\"/>";
    }

    void arc(SketchPoint centre, double radius, double a0, double a1, SketchColour c) override {
        out += "<path d=\"" + arcPath(centre, radius, a0, a1) + "\" fill=\"none\" stroke=\"" + colour(c)
               + "\" stroke-width=\"1\"/>";
    }

    void rect(SketchPoint topLeft, double width, double height, SketchColour pen, double penWidth,
              SketchColour fill) override {
        out += "<rect x=\"" + number(topLeft.x) + "\" y=\"" + number(topLeft.y) + "\" width=\"" + number(width)
               + "\" height=\"" + number(height) + "\" fill=\"" + colour(fill) + "\" stroke=\"" + colour(pen)
               + "\" stroke-width=\"" + number(penWidth) + "\"/>";
    }

    void disc(SketchPoint centre, double radius, SketchColour pen, double penWidth, SketchColour fill) override {
        out += "<circle cx=\"" + number(centre.x) + "\" cy=\"" + number(centre.y) + "\" r=\"" + number(radius)
               + "\" fill=\"" + colour(fill) + "\" stroke=\"" + colour(pen) + "\" stroke-width=\"" + number(penWidth)
               + "\"/>";
    }

    // The circle fills the given square, so its radius is half the side. With start 0 and sweep 90
    // the arc ends at 90 degrees and its arrow runs from 81 to 90; a negative sweep turns both the
    // other way.
    void turn(SketchPoint topLeft, double side, double start, double sweep, SketchColour c) override {
        const double r = side / 2;
        const SketchPoint centre{topLeft.x + r, topLeft.y + r};
        arc(centre, r, start, start + sweep, c);
        // along a circle a tenth of the length is a tenth of the angle
        drawArrow(*this, onCircle(centre, r, start + 0.9 * sweep), onCircle(centre, r, start + sweep), c);
    }

    // `at` is the left end of the text's baseline, not its top corner, as SVG places text.
    void text(SketchPoint at, std::string_view s, SketchColour c) override {
        out += "<text x=\"" + number(at.x) + "\" y=\"" + number(at.y) + "\" fill=\"" + colour(c) + "\">" + escaped(s)
               + "</text>";
    }

private:
    static std::string arcPath(SketchPoint centre, double radius, double a0, double a1) {
        const SketchPoint from = onCircle(centre, radius, a0), to = onCircle(centre, radius, a1);
        // The sign of the span gives the direction and its size the large-arc flag. From 0 to 270
        // degrees with radius 10 around (0, 0) the path is "M10,0 A10,10 0 1 0 0,10". The span has
        // to stay under a full turn: with equal end points SVG draws no arc.
        const double span = a1 - a0;
        // counter-clockwise with y up is the screen's negative sense: sweep flag 0
        return "M" + number(from.x) + "," + number(from.y) + " A" + number(radius) + "," + number(radius) + " 0 "
               + (std::abs(span) > 180 ? "1" : "0") + " " + (span > 0 ? "0" : "1") + " " + number(to.x) + ","
               + number(to.y);
    }
};

// An SVG picture of `width` × `height` pixels in the legend's font.
std::string pictureSvgStart(int width, int height) {
    // The viewBox repeats the size in pixels, so one drawing unit is one pixel. The element is
    // left open for the caller to close.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\""
           + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height)
           + "\" font-size=\"" + std::to_string(kSketchTextPixels)
           + "\" font-family=\"Liberation Sans, Arial, Nimbus Sans, Helvetica, sans-serif\" shape-rendering=\"crispEdges\""
             " aria-hidden=\"true\">";
}

}  // namespace

std::string TraceLegendSvg(const std::vector<TraceLegendRow>& rows, const std::vector<TraceEnd>& ends, int width,
                           int height) {
    constexpr double kMargin = 2;  // from the picture's edges, as the window's overlay
    SvgPainter p;
    p.out = pictureSvgStart(width, height);
    // the names first: the legend's panel covers those of traces that end under it, as it covers the traces
    drawTraceEnds(p, {0, 0}, width, height, ends);
    // The panel sits in the top right corner, kMargin away from both edges.
    drawTraceLegend(p, {width - kTraceLegendWidth - kMargin, kMargin}, rows);
    p.out += "</svg>";
    return p.out;
}

// Takes the size of the chart alone. The image is made larger or smaller by ChartImageWidth and
// ChartImageHeight, while the numbers are placed from the chart's own size.
std::string ChartFrameSvg(int width, int height, std::string_view timeScale) {
    SvgPainter p;
    p.out = pictureSvgStart(ChartImageWidth(width), ChartImageHeight(height));
    drawChartAxisNumbers(p, width, height, timeScale);
    p.out += "</svg>";
    return p.out;
}

// Has a viewBox but no width or height, and preserveAspectRatio is off, so the sketch stretches to
// fill the place the page gives it, each axis by its own factor.
std::string LegendSketchSvg() {
    SvgPainter p;
    p.out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + number(kSketchWidth) + " "
            + number(kSketchHeight) + "\" preserveAspectRatio=\"none\" font-size=\""
            + std::to_string(kSketchTextPixels) + "\" aria-hidden=\"true\">";
    // The paper goes first, or it would cover the sketch.
    p.out += "<rect width=\"" + number(kSketchWidth) + "\" height=\"" + number(kSketchHeight) + "\" fill=\""
             + colour(kSketchPaper) + "\"/>";
    drawLegendSketch(p);
    p.out += "</svg>";
    return p.out;
}

}  // namespace vendrimar::web
