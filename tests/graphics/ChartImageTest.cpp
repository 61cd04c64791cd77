// The saved oscillogram's parts: each trace's end where its last dot is, the names at the ends kept
// apart and inside the picture, the margin's numbers.

#include "graphics/ChartImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/Oscillogram.h"
#include "graphics/Raster.h"

namespace vendrimar {
namespace {

constexpr int kWidth = 409, kHeight = 241;  // the oscillogram's pixels

// Only the texts a painter is given, and where.
struct TextPainter final : SketchPainter {
    struct Text {
        SketchPoint at;
        std::string s;
    };
    std::vector<Text> texts;
    void line(SketchPoint, SketchPoint, SketchColour, double, SketchStroke) override {}
    void triangle(SketchPoint, SketchPoint, SketchPoint, SketchColour) override {}
    void arc(SketchPoint, double, double, double, SketchColour) override {}
    void rect(SketchPoint, double, double, SketchColour, double, SketchColour) override {}
    void disc(SketchPoint, double, SketchColour, double, SketchColour) override {}
    void turn(SketchPoint, double, double, double, SketchColour) override {}
    void text(SketchPoint at, std::string_view s, SketchColour) override { texts.push_back({at, std::string(s)}); }
};

// A state with every traced quantity somewhere on the chart, through distinct scales.
SimState aState() {
    SimState s;
    s.Mt = 0.5, s.Tsw = 3.1;  // x = 6.2 cm
    s.Mfi1 = 2, s.Mfi2 = 4, s.Mw = 5, s.MF = 10, s.Yoff = 0.7, s.E0 = 50, s.E = 50.6;
    s.fi1 = 3.3, s.fi2 = -5.1, s.w1 = -12, s.w2 = 7, s.VX1 = 3, s.VY1 = -9, s.VX2 = 1, s.VY2 = 2, s.VX3 = -4;
    s.F21X = 17, s.Fj21X = -3, s.F21Y = 25, s.MJ1 = 4, s.MJ2 = -6;
    return s;
}

// Each end is on the pixel the oscillogram's dot of that trace lit, for every traced read-out.
TEST(ChartImage, ATraceEndsAtItsLastDot) {
    const SimState s = aState();
    for (const Readout& r : kReadouts) {
        if (!r.hasTrace()) continue;
        TickedTraces ticks;
        ticks.ticked[static_cast<int>(r.trace.check)] = true;
        Raster chart(0xffffffffu);
        ASSERT_TRUE(chart.resize(kWidth, kHeight));
        chart.Scale(0, 5, kSweepWidth, -5);
        PlotTraces(s, chart, ticks);
        const auto ends = TraceEnds(s, [&](CheckBox c) { return c == r.trace.check; }, false, kWidth, kHeight);
        ASSERT_EQ(ends.size(), 1u) << r.label;
        EXPECT_EQ(ends[0].name, r.label);
        const int x = static_cast<int>(std::floor(ends[0].at.x)), y = static_cast<int>(std::floor(ends[0].at.y));
        ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << r.label;
        EXPECT_EQ(chart.pixel(x, y), Raster::toPixel(r.trace.colour.rgb)) << r.label << " at " << x << ", " << y;
    }
}

TEST(ChartImage, TheTestModeEndsTheRotorsAngleAloneAndAZeroScaleNone) {
    SimState s = aState();
    auto all = [](CheckBox) { return true; };
    const auto test = TraceEnds(s, all, true, kWidth, kHeight);
    ASSERT_EQ(test.size(), 1u);
    EXPECT_EQ(test[0].name, "fi1");
    s.Mfi1 = 0;
    for (const TraceEnd& e : TraceEnds(s, all, false, kWidth, kHeight)) EXPECT_NE(e.name, "fi1");
}

// Names at one place spread a row apart about it, and stay inside the picture at its edges.
TEST(ChartImage, NamesAtTheEndsKeepApartAndInside) {
    for (const double y : {120.0, 0.0, 241.0}) {
        std::vector<TraceEnd> ends;
        for (const char* name : {"fi1", "fi2", "w1", "w2", "dE%"}) ends.push_back({name, {}, {405, y}});
        TextPainter p;
        drawTraceEnds(p, {22, 8}, kWidth, kHeight, ends);
        ASSERT_EQ(p.texts.size(), 5u);
        for (std::size_t i = 0; i < p.texts.size(); ++i) {
            const double baseline = p.texts[i].at.y - 8;
            EXPECT_GE(baseline, 9);
            EXPECT_LE(baseline, kHeight - 2);
            EXPECT_LT(p.texts[i].at.x - 22, 405) << "left of an end at the right edge";
            if (i > 0) EXPECT_GE(p.texts[i].at.y - p.texts[i - 1].at.y, 10);
        }
        if (y == 120) EXPECT_NEAR((p.texts.front().at.y + p.texts.back().at.y) / 2 - 8, y + 3.5, 1e-9);
    }
}

TEST(ChartImage, TheMarginNumbersTheAxesAndQuotesTheTimeScale) {
    TextPainter p;
    drawChartAxisNumbers(p, kWidth, kHeight, "0,25");
    std::vector<std::string> texts;
    for (const auto& t : p.texts) texts.push_back(t.s);
    const std::vector<std::string> expected{"4", "3", "2", "1", "0", "-1", "-2", "-3", "-4", "0", "2", "4",
                                            "6", "8", "10", "12", "14", "16", "T/Mt, см; Mt = 0,25 с/см"};
    EXPECT_EQ(texts, expected);
    // the y numbers left of the picture at their lines, the time numbers under it
    EXPECT_NEAR(p.texts[4].at.y, kChartMargin.top + kHeight / 2.0 + 3.5, 1e-9);
    for (int i = 0; i < 9; ++i) EXPECT_LT(p.texts[i].at.x, kChartMargin.left);
    for (int i = 9; i < 18; ++i) EXPECT_GT(p.texts[i].at.y, kChartMargin.top + kHeight);
}

}  // namespace
}  // namespace vendrimar
