#include "graphics/SvgPlotPainter.h"

#include <cmath>
#include <cstdio>

namespace vendrimar {
namespace {

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::abs(v) < 5e-3 ? 0.0 : v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Colour(SketchColour c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

std::string Escaped(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::string Stroke(const PlotPen& pen) {
    std::string s = " fill=\"none\" stroke=\"" + Colour(pen.colour) + "\" stroke-width=\"" + Number(pen.width) +
                    "\" stroke-linejoin=\"round\"";
    const double w = pen.width;
    switch (pen.dash) {
        case PlotDash::Dashed: s += " stroke-dasharray=\"" + Number(6 * w) + " " + Number(3 * w) + "\""; break;
        case PlotDash::Dotted:
            s += " stroke-dasharray=\"" + Number(w) + " " + Number(2 * w) + "\" stroke-linecap=\"round\"";
            break;
        case PlotDash::DashDot:
            s += " stroke-dasharray=\"" + Number(6 * w) + " " + Number(2 * w) + " " + Number(w) + " " + Number(2 * w) +
                 "\"";
            break;
        case PlotDash::LongDash: s += " stroke-dasharray=\"" + Number(12 * w) + " " + Number(4 * w) + "\""; break;
        case PlotDash::Solid: break;
    }
    return s;
}

}  // namespace

void SvgPlotPainter::polyline(const std::vector<SketchPoint>& points, const PlotPen& pen) {
    if (points.size() < 2) return;
    body_ += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i)
        body_ += (i ? " " : "") + Number(points[i].x) + "," + Number(points[i].y);
    body_ += "\"" + Stroke(pen) + "/>\n";
}

void SvgPlotPainter::circle(SketchPoint centre, double radius, const PlotPen& pen, const SketchColour* fill) {
    std::string stroke = Stroke(pen);
    if (fill) stroke.replace(stroke.find("fill=\"none\""), 11, "fill=\"" + Colour(*fill) + "\"");
    body_ += "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" + Number(radius) + "\"" +
             stroke + "/>\n";
}

void SvgPlotPainter::fillRect(SketchPoint topLeft, double width, double height, SketchColour fill) {
    body_ += "<rect x=\"" + Number(topLeft.x) + "\" y=\"" + Number(topLeft.y) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\" fill=\"" + Colour(fill) + "\"/>\n";
}

void SvgPlotPainter::text(SketchPoint at, std::string_view s, SketchColour colour, TextAnchor anchor, bool upright) {
    const char* a = anchor == TextAnchor::Start ? "start" : anchor == TextAnchor::Middle ? "middle" : "end";
    body_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) + "\" fill=\"" + Colour(colour) +
             "\" text-anchor=\"" + a + "\"";
    if (!upright) body_ += " transform=\"rotate(-90 " + Number(at.x) + " " + Number(at.y) + ")\"";
    body_ += ">" + Escaped(s) + "</text>\n";
}

std::string SvgPlotPainter::document(double width, double height) const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
           "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" +
           Number(kPlotTextSize) + "\">\n" + body_ + "</svg>\n";
}

}  // namespace vendrimar
