#pragma once
// A PlotPainter that writes SVG: the comparison's drawings saved as files, and shown by the page.

#include <string>

#include "graphics/PlotPainter.h"

namespace vendrimar {

class SvgPlotPainter final : public PlotPainter {
public:
    void polyline(const std::vector<SketchPoint>& points, const PlotPen& pen) override;
    void circle(SketchPoint centre, double radius, const PlotPen& pen, const SketchColour* fill) override;
    void fillRect(SketchPoint topLeft, double width, double height, SketchColour fill) override;
    void text(SketchPoint at, std::string_view s, SketchColour colour, TextAnchor anchor, bool upright) override;

    // The drawing so far as a whole SVG document of width × height units.
    std::string document(double width, double height) const;

private:
    std::string body_;
};

}  // namespace vendrimar
