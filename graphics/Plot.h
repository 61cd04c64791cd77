#pragma once
// A plot of curves against a common abscissa, with numbered axes, a grid and a legend, drawn on a
// PlotPainter in a frame of `width` × `height` units: the comparison's plots of a quantity and of
// each method's deviation. A logarithmic plot shows |y| by decades; zeros and NaNs leave gaps.

#include <string>
#include <vector>

#include "graphics/PlotPainter.h"

namespace vendrimar {

struct PlotCurve {
    std::string name;  // in the legend
    const std::vector<double>* x = nullptr;
    const std::vector<double>* y = nullptr;
    PlotPen pen;
};

enum class PlotScale { Linear, Logarithmic };

struct PlotSpec {
    std::string title;  // above the plot
    std::string xCaption, yCaption;
    PlotScale scale = PlotScale::Linear;   // of y
    PlotScale xScale = PlotScale::Linear;  // of x: a logarithmic x shows x > 0 by decades
    bool markers = false;                  // a dot at every point, for curves of a few points
    std::vector<PlotCurve> curves;
};

// The numbers along an axis from `low` to `high`: about `count` round values (1, 2 or 5 times a
// power of ten apart), or the decades of a logarithmic axis (low and high then in decades).
std::vector<double> AxisTicks(double low, double high, int count, PlotScale scale);
// A tick's number as the axis writes it: decimal comma, as many decimals as the spacing needs.
std::string TickText(double value, double spacing, PlotScale scale);

void DrawPlot(PlotPainter& p, const PlotSpec& spec, double width, double height);

}  // namespace vendrimar
