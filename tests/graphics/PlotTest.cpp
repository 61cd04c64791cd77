// The comparison's plot routine: round numbers along its axes, a tick's text, the gaps of a
// logarithmic plot, a legend row per curve, and no more points drawn than the plot has columns for.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graphics/Plot.h"
#include "graphics/SvgPlotPainter.h"

namespace vendrimar {
namespace {

// Keeps what it is told to draw.
class Recorder final : public PlotPainter {
public:
    std::vector<std::vector<SketchPoint>> lines;
    std::vector<std::string> texts;
    void polyline(const std::vector<SketchPoint>& points, const PlotPen&) override { lines.push_back(points); }
    void circle(SketchPoint, double, const PlotPen&, const SketchColour*) override {}
    void fillRect(SketchPoint, double, double, SketchColour) override {}
    void text(SketchPoint, std::string_view s, SketchColour, TextAnchor, bool) override { texts.emplace_back(s); }
};

TEST(Plot, AxisTicksAreRoundNumbersInsideTheRange) {
    struct Case {
        double low, high;
        int count;
        PlotScale scale;
        std::vector<double> ticks;
    };
    for (const Case& c : {Case{0, 1, 5, PlotScale::Linear, {0, 0.2, 0.4, 0.6, 0.8, 1}},
                          Case{0.001, 2, 4, PlotScale::Linear, {0.5, 1, 1.5, 2}},
                          Case{-26.4, 107, 3, PlotScale::Linear, {0, 50, 100}},
                          Case{-9, -1, 4, PlotScale::Logarithmic, {-8, -6, -4, -2}},
                          Case{3, 2, 4, PlotScale::Linear, {}}}) {
        const std::vector<double> t = AxisTicks(c.low, c.high, c.count, c.scale);
        ASSERT_EQ(t.size(), c.ticks.size()) << c.low << " " << c.high;
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.ticks[i], 1e-12) << c.low << " " << c.high;
    }
}

TEST(Plot, TickTextsHaveADecimalCommaAndTheDigitsTheSpacingNeeds) {
    EXPECT_EQ(TickText(0.5, 0.5, PlotScale::Linear), "0,5");
    EXPECT_EQ(TickText(1000, 500, PlotScale::Linear), "1000");
    EXPECT_EQ(TickText(0.25, 0.05, PlotScale::Linear), "0,25");
    EXPECT_EQ(TickText(3e-5, 1e-5, PlotScale::Linear), "3,00E-05");
    EXPECT_EQ(TickText(-6, 2, PlotScale::Logarithmic), "1E-06");
}

// A logarithmic plot of a series with a zero and a NaN: three pieces, none reaching into the gaps;
// a series of 100000 points on a plot 400 units wide: at most four points per column.
TEST(Plot, GapsBreakTheCurveAndDensePointsAreThinnedPerColumn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> x{1, 2, 3, 4, 5, 6, 7, 8}, y{1e-3, 1e-4, 0, 1e-5, 1e-6, nan, 1e-7, 1e-8};
    PlotSpec spec;
    spec.scale = PlotScale::Logarithmic;
    spec.curves.push_back({"a", &x, &y, {}});
    Recorder r;
    DrawPlot(r, spec, 400, 300);
    std::size_t pieces = 0;
    for (const auto& line : r.lines) pieces += line.size() == 2 && line[0].x != line[1].x && line[0].y != line[1].y;
    EXPECT_EQ(pieces, 3u);  // the grid's and the frame's lines are straight, the curve's pieces slant

    std::vector<double> X, Y;
    for (int i = 0; i < 100000; ++i) X.push_back(i * 1e-4), Y.push_back(std::sin(i * 1e-2));
    PlotSpec dense;
    dense.curves.push_back({"sin", &X, &Y, {}});
    Recorder d;
    DrawPlot(d, dense, 400, 300);
    std::size_t longest = 0;
    for (const auto& line : d.lines) longest = std::max(longest, line.size());
    EXPECT_GT(longest, 300u);
    EXPECT_LE(longest, 4u * 400);
}

TEST(Plot, TheLegendNamesEveryCurveAndTheSvgEscapesItsTexts) {
    const std::vector<double> x{0, 1, 2}, a{0, 1, 4}, b{0, 2, 1};
    PlotSpec spec;
    spec.title = "fi1, град";
    spec.curves.push_back({"точное", &x, &a, {{0, 0, 0}, 2, PlotDash::Solid}});
    spec.curves.push_back({"F < 0 & N", &x, &b, {{230, 159, 0}, 2, PlotDash::Dashed}});
    SvgPlotPainter svg;
    DrawPlot(svg, spec, 300, 200);
    const std::string doc = svg.document(300, 200);
    EXPECT_EQ(doc.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\"", 0), 0u);
    EXPECT_NE(doc.find(">точное</text>"), std::string::npos);
    EXPECT_NE(doc.find(">F &lt; 0 &amp; N</text>"), std::string::npos);
    EXPECT_NE(doc.find("stroke=\"rgb(230,159,0)\""), std::string::npos);
    EXPECT_NE(doc.find("stroke-dasharray"), std::string::npos);  // the second curve's dashes
}

}  // namespace
}  // namespace vendrimar
