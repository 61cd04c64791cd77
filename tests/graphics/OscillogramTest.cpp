#include "graphics/Oscillogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/RunSolver.h"
#include "core/Math.h"
#include "fakes/FakeWindow.h"
#include "graphics/DrawOps.h"

namespace vendrimar {
namespace {

using testing::circleOp;
using testing::dotOp;
using testing::DrawOp;
using testing::expectOps;
using testing::lineOp;
using testing::scaleOp;

constexpr Colour kCyan = RGB(0, 250, 250);
constexpr Colour kMarkerGreen = RGB(0, 220, 0);

struct OscillogramTest : ::testing::Test {
    OscillogramTest() {
        // distinct scales, so that a row read through the wrong one shows; x = Tsw / Mt = 2 cm
        s.Mfi1 = 2, s.Mfi2 = 4, s.Mw = 5, s.MF = 10;
        s.Yoff = 2;
        s.E0 = 50;
        s.Tsw = 1, s.Mt = 0.5;
    }
    void tickOnly(std::initializer_list<CheckBox> boxes) {
        for (auto& [box, value] : win.checks) value = 0;
        for (CheckBox box : boxes) win.checks[box] = 1;
    }
    template <class Draw>
    ErrorKind errorOf(Draw draw) {
        try {
            draw();
        } catch (const RunTimeError& e) {
            return e.kind();
        }
        ADD_FAILURE() << "no error";
        return ErrorKind::Overflow;
    }

    testing::FakeWindow win;
    testing::RecordingSurface view, chart;
    SimState s;
};

TEST_F(OscillogramTest, GridRunsPastTheRightEdge) {
    DrawChartGrid(chart);
    std::vector<DrawOp> expected = {scaleOp(0, 5, 16.5f, -5)};
    for (float y : {0, -1, 1, -2, 2, -3, 3, -4, 4})
        expected.push_back(lineOp(0, y, 20, y, kColour1));
    for (float x = 2; x <= 20; x += 2) expected.push_back(lineOp(x, -5, x, 5, kColour1));
    expectOps(chart.ops, expected);
}

// One row of the trace table: its box, the quantity it reads, and where its dot must land.
struct TraceRow {
    const char* name;
    CheckBox box;
    double SimState::*quantity;
    double value;
    float y;
    Colour colour;
};

class TraceRowTest : public OscillogramTest, public ::testing::WithParamInterface<TraceRow> {};

TEST_P(TraceRowTest, TickedRowPlotsOneDotAtItsScaledHeight) {
    const TraceRow& row = GetParam();
    tickOnly({row.box});
    s.*row.quantity = row.value;
    PlotTraces(s, chart, ReadTickedTraces(win));
    expectOps(chart.ops, {dotOp(2, row.y, row.colour)});
}

// With Yoff = 2; MJ1 and MJ2 keep their band about -4 whatever the offset.
INSTANTIATE_TEST_SUITE_P(
    Table, TraceRowTest,
    ::testing::Values(
        TraceRow{"fi1", CheckBox::Check11, &SimState::fi1, 3, 3.5f, kColour1},
        TraceRow{"w1", CheckBox::Check12, &SimState::w1, 5, 3, RGB(250, 0, 0)},
        TraceRow{"fi2", CheckBox::Check13, &SimState::fi2, -4, 1, kColour1},
        TraceRow{"w2", CheckBox::Check14, &SimState::w2, -10, 0, RGB(0, 250, 0)},
        TraceRow{"VX1", CheckBox::Check15, &SimState::VX1, 2.5, 2.5f, RGB(250, 0, 0)},
        TraceRow{"VY1", CheckBox::Check16, &SimState::VY1, -2.5, 1.5f, RGB(180, 0, 0)},
        TraceRow{"VX2", CheckBox::Check17, &SimState::VX2, 7.5, 3.5f, RGB(0, 250, 0)},
        TraceRow{"VY2", CheckBox::Check18, &SimState::VY2, -7.5, 0.5f, RGB(0, 180, 0)},
        TraceRow{"VX3", CheckBox::Check19, &SimState::VX3, 10, 4, RGB(0, 0, 180)},
        TraceRow{"dE", CheckBox::Check20, &SimState::E, 51, 4, RGB(200, 200, 200)},  // 2 %
        TraceRow{"F21X", CheckBox::Check1, &SimState::F21X, 10, 3, RGB(0, 0, 250)},
        TraceRow{"Fj21X", CheckBox::Check2, &SimState::Fj21X, -10, 1, RGB(0, 0, 250)},
        TraceRow{"F21Y", CheckBox::Check3, &SimState::F21Y, 5, 2.5f, RGB(0, 0, 180)},
        TraceRow{"Fj21Y", CheckBox::Check4, &SimState::Fj21Y, -5, 1.5f, RGB(0, 0, 180)},
        TraceRow{"F23X", CheckBox::Check5, &SimState::F23X, 20, 4, RGB(0, 0, 250)},
        TraceRow{"Fj23X", CheckBox::Check6, &SimState::Fj23X, -20, 0, RGB(0, 0, 250)},
        TraceRow{"F23Y", CheckBox::Check7, &SimState::F23Y, 15, 3.5f, RGB(0, 0, 180)},
        TraceRow{"Fj23Y", CheckBox::Check8, &SimState::Fj23Y, -15, 0.5f, RGB(0, 0, 180)},
        TraceRow{"MJ1", CheckBox::Check9, &SimState::MJ1, 10, -3, RGB(0, 230, 0)},
        TraceRow{"MJ2", CheckBox::Check10, &SimState::MJ2, -10, -5, RGB(0, 230, 0)}),
    [](const ::testing::TestParamInfo<TraceRow>& info) { return std::string(info.param.name); });

TEST_F(OscillogramTest, AllRowsPlotInTableOrderThenTheGasBar) {
    for (auto& [box, value] : win.checks) value = 1;
    s.Fr = 100;
    PlotTraces(s, chart, ReadTickedTraces(win));

    const Colour b = RGB(0, 0, 250), db = RGB(0, 0, 180);
    const Colour expected[] = {kColour1, RGB(250, 0, 0), kColour1, RGB(0, 250, 0), RGB(250, 0, 0),
                               RGB(180, 0, 0), RGB(0, 250, 0), RGB(0, 180, 0), db,
                               RGB(200, 200, 200), b, b, db, db, b, b, db, db,
                               RGB(0, 230, 0), RGB(0, 230, 0)};
    ASSERT_EQ(chart.ops.size(), 21u);
    for (size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(chart.ops[k].kind, DrawOp::PSet) << k;
        EXPECT_EQ(chart.ops[k].colour, expected[k]) << k;
    }
    EXPECT_EQ(chart.ops[20].kind, DrawOp::Line);
}

TEST_F(OscillogramTest, BoxesAreReadAtEveryCall) {
    tickOnly({CheckBox::Check11});
    PlotTraces(s, chart, ReadTickedTraces(win));
    tickOnly({CheckBox::Check12});
    PlotTraces(s, chart, ReadTickedTraces(win));
    expectOps(chart.ops, {dotOp(2, 2, kColour1), dotOp(2, 2, RGB(250, 0, 0))});
}

// The bar rises from the bottom edge by Fg / Fr: 0, 0.2 or 1 cm; nothing at all when Fr <= 0.
struct GasCase {
    double Fr, Fg;
    std::vector<DrawOp> ops;
};
class GasBarTest : public OscillogramTest, public ::testing::WithParamInterface<GasCase> {};

TEST_P(GasBarTest, BarHeightIsTheGasForceOverFr) {
    tickOnly({});
    s.Fr = GetParam().Fr;
    s.Fg = GetParam().Fg;
    PlotTraces(s, chart, ReadTickedTraces(win));
    expectOps(chart.ops, GetParam().ops);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, GasBarTest,
    ::testing::Values(GasCase{1000, 0, {lineOp(2, -5, 2, -5, kCyan)}},
                      GasCase{1000, 200, {lineOp(2, -5, 2, -4.8f, kCyan)}},
                      GasCase{1000, 1000, {lineOp(2, -5, 2, -4, kCyan)}},
                      GasCase{0, 0, {}}, GasCase{-5, -5, {}}));

// Mt = 0 fails only when something is plotted: a ticked row, or the bar.
TEST_F(OscillogramTest, ZeroTimeScaleFailsOnlyWhenSomethingIsPlotted) {
    s.Mt = 0;
    tickOnly({});
    PlotTraces(s, chart, ReadTickedTraces(win));
    EXPECT_TRUE(chart.ops.empty());

    s.Fr = 1;
    EXPECT_EQ(errorOf([this] { PlotTraces(s, chart, ReadTickedTraces(win)); }), ErrorKind::Arithmetic);

    s.Fr = 0;
    tickOnly({CheckBox::Check14});
    EXPECT_EQ(errorOf([this] { PlotTraces(s, chart, ReadTickedTraces(win)); }), ErrorKind::Arithmetic);
    EXPECT_TRUE(chart.ops.empty());
}

struct ReferenceCurveTest : OscillogramTest {
    ReferenceCurveTest() {
        s.Mt = 0.5, s.Mfi1 = 1, s.Yoff = 1;
        s.w10 = 1, s.fi10 = 0.5, s.J1 = 4, s.w0 = 2;
        s.J4 = 3;  // a flywheel, which the curve leaves out by design: it is the rotor of J1 alone
    }
    // the exact rotor angle under a constant resisting moment
    double constantLawAngle(double t) const { return s.w10 * t + s.fi10 - t * t / 2 * s.M0 / s.J1; }
};

TEST_F(ReferenceCurveTest, TwoThousandSamplesOfAngleAndMarkerAcrossTheSweep) {
    s.M0 = 2;
    DrawReferenceCurve(s, chart, win.options[OptionButton::Option5]);

    ASSERT_EQ(chart.ops.size(), 4000u);
    for (int i = 1; i <= 2000; ++i) {
        const DrawOp& angle = chart.ops[static_cast<size_t>(2 * i - 2)];
        const DrawOp& marker = chart.ops[static_cast<size_t>(2 * i - 1)];
        const double t = 8.25 * i / 2000;
        ASSERT_EQ(angle.kind, DrawOp::PSet);
        ASSERT_NEAR(angle.x1, 16.5 * i / 2000, 1e-5) << i;
        ASSERT_NEAR(angle.y1, constantLawAngle(t) + 1, 1e-5) << i;  // through Mfi1, lifted by Yoff
        ASSERT_EQ(angle.colour, kColour1);
        ASSERT_EQ(marker, dotOp(angle.x1, -3, kMarkerGreen)) << i;
    }
    EXPECT_EQ(chart.ops.back().x1, 16.5f);  // the last sample sits on the right edge
    EXPECT_EQ(s.I, 2001);
    EXPECT_EQ(s.Tsw, 8.25);
    EXPECT_NEAR(s.fi1, constantLawAngle(8.25), 1e-12);
    EXPECT_EQ(s.Ms, 2);
}

// The marker of the constant law shows only the sign of M0, and Yoff does not move it.
class MarkerHeightTest : public ReferenceCurveTest,
                         public ::testing::WithParamInterface<std::pair<double, float>> {};

TEST_P(MarkerHeightTest, ConstantLawMarkerShowsTheSignOfM0) {
    s.M0 = GetParam().first;
    DrawReferenceCurve(s, chart, win.options[OptionButton::Option5]);
    for (size_t k = 1; k < chart.ops.size(); k += 2)
        ASSERT_EQ(chart.ops[k].y1, GetParam().second) << k;
}

INSTANTIATE_TEST_SUITE_P(Signs, MarkerHeightTest,
                         ::testing::Values(std::pair{-7.0, -5.f}, std::pair{0.0, -4.f},
                                           std::pair{0.001, -3.f}));

TEST_F(ReferenceCurveTest, SinusoidalLawDrawsANormalisedSineAboutMinusFour) {
    win.select(OptionButton::Option4);
    s.M0 = -3;
    DrawReferenceCurve(s, chart, win.options[OptionButton::Option5]);

    ASSERT_EQ(chart.ops.size(), 4000u);
    for (int i = 1; i <= 2000; ++i) {
        const double t = 8.25 * i / 2000;
        // J1·fi1'' = -M0·sin(w0·t) from fi10, w10
        const double angle =
            s.w10 * t + s.fi10 - s.M0 / s.J1 / s.w0 * (t - math::sin(s.w0 * t) / s.w0);
        ASSERT_NEAR(chart.ops[static_cast<size_t>(2 * i - 2)].y1, angle + 1, 1e-5) << i;
        const float marker = chart.ops[static_cast<size_t>(2 * i - 1)].y1;
        ASSERT_NEAR(marker, -math::sin(s.w0 * t) - 4, 1e-6) << i;
    }
    EXPECT_NEAR(s.Ms, math::sin(2 * 8.25) * -3, 1e-12);
}

TEST_F(ReferenceCurveTest, InputsWithoutASolutionFailBeforeTheFirstPoint) {
    s.J1 = 0;
    EXPECT_EQ(errorOf([this] { DrawReferenceCurve(s, chart, win.options[OptionButton::Option5]); }), ErrorKind::Arithmetic);
    EXPECT_TRUE(chart.ops.empty());
    EXPECT_EQ(s.I, 1);

    s.J1 = 4, s.w0 = 0;
    win.select(OptionButton::Option4);
    EXPECT_EQ(errorOf([this] { DrawReferenceCurve(s, chart, win.options[OptionButton::Option5]); }), ErrorKind::Arithmetic);
    EXPECT_TRUE(chart.ops.empty());
}

TEST_F(OscillogramTest, TestPointIsASmallRingAtTheIntegratedAngle) {
    s.fi1 = 3;
    PlotTestPoint(s, chart);
    expectOps(chart.ops, {circleOp(2, 3.5f, 0.05f, kColour1)});
}

}  // namespace
}  // namespace vendrimar
