#pragma once
// A PlotPainter (graphics/PlotPainter.h) carried out by Qt's painter: the comparison's plots and
// mechanisms on screen and in their PNG files. Texts are UTF-8.

#include <QPainter>

#include "graphics/PlotPainter.h"

namespace vendrimar::ui {

class QtPlotPainter final : public PlotPainter {
public:
    explicit QtPlotPainter(QPainter& p);

    void polyline(const std::vector<SketchPoint>& points, const PlotPen& pen) override;
    void circle(SketchPoint centre, double radius, const PlotPen& pen, const SketchColour* fill) override;
    void fillRect(SketchPoint topLeft, double width, double height, SketchColour fill) override;
    void text(SketchPoint at, std::string_view s, SketchColour colour, TextAnchor anchor, bool upright) override;

private:
    QPainter& p_;
};

}  // namespace vendrimar::ui
