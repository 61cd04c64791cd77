// The elastic-joint model: free links without joints, stiff joints that hold the mechanism together,
// and the gas-force law it shares with the Lagrange model.

#include <gtest/gtest.h>

#include <cmath>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"
#include "models/Models.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

TEST(ElasticJoint, WithoutJointsTheRodFallsFreelyAndThePistonStays) {
    Harness t;
    t.setText(Text20, "0");
    t.setText(Text21, "0");
    t.setText(Text16, "30");
    t.win.onPump = [&t](int pump) {
        if (pump == 20) Stop(t.sim);
    };
    Start(t.sim);
    const SimState& s = t.s;
    ASSERT_TRUE(t.win.messages.empty());
    for (double f : {s.F21X, s.F21Y, s.F23X, s.F23Y, s.Fj21X, s.Fj23Y}) EXPECT_EQ(f, 0);
    // a constant acceleration is integrated exactly: Y2 = Y2(0) − g·t²/2
    const double t2 = s.Tn * s.Tn;
    const double y1 = std::sin(s.fi10);
    EXPECT_NEAR(s.Y(4), y1 / 2 - 9.81 * t2 / 2, 1e-12);
    EXPECT_NEAR(s.Y(9), -9.81 * s.Tn, 1e-12);
    EXPECT_EQ(s.Y(5), std::cos(s.fi10) + std::sqrt(4 - y1 * y1)) << "the piston stays where it was";
    EXPECT_EQ(s.Y(10), 0);
    // the crank swings as a pendulum under its own weight: w1' = −(m1·g·L1/2)·cos fi1 / J1
    EXPECT_LT(s.Y(6), 0);
}

TEST(ElasticJoint, DefaultJointsDeformByAboutForceOverStiffness) {
    Harness t;
    t.setText(Text7, "10");
    double worstGap = 0, worstForce = 0;
    t.win.onPump = [&t, &worstGap, &worstForce](int pump) {
        const SimState& s = t.s;
        worstGap = std::max({worstGap, std::hypot(s.XA2 - s.X1, s.YA2 - s.Y1),
                             std::hypot(s.XB2 - s.X3, s.YB2 - s.Y3)});
        worstForce = std::max({worstForce, std::hypot(s.F21X, s.F21Y), std::hypot(s.F23X, s.F23Y)});
        if (pump == 200) Stop(t.sim);  // 0.2 s, past a third of a turn
    };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty());
    EXPECT_LT(worstGap, 1e-6) << "far below a millimetre";
    EXPECT_LT(worstGap, 3 * worstForce / t.s.kF) << "of the order of force over stiffness";
    EXPECT_GT(worstForce, 10);
}

TEST(ElasticJoint, UndisturbedStartFeelsOnlyTheCranksWeight) {
    Harness t;
    t.setText(Text16, "30");
    t.setText(Text18, "0");  // h = 0: every evaluation is made at the initial state
    t.win.onPump = [&t](int) { Stop(t.sim); };
    Start(t.sim);
    const SimState& s = t.s;
    EXPECT_NEAR(s.MJ1, -1 * 9.81 * 1 * std::cos(s.fi10) / 2, 1e-5);
    EXPECT_NEAR(s.F21X, 0, 1e-5);
    EXPECT_NEAR(s.F23Y, 0, 1e-5);
    EXPECT_EQ(s.I, 6) << "the velocity loop leaves its shared index at 6";
}

struct GasCase {
    double X1, Y1, w1, Fg;
};

class GasForceTest : public ::testing::TestWithParam<GasCase> {};

TEST_P(GasForceTest, DependsOnTheCrankPinQuadrantAndTheSenseOfRotation) {
    SimState s;
    s.Fr = 100;
    s.X1 = GetParam().X1, s.Y1 = GetParam().Y1, s.w1 = GetParam().w1;
    s.Fg = 0;
    GasForce(s);
    EXPECT_EQ(s.Fg, GetParam().Fg);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, GasForceTest,
    ::testing::Values(GasCase{0.7, 0.7, 5, 100},     // working stroke
                      GasCase{0.7, 0.7, 0, 100},     // w1 = 0 counts as forwards
                      GasCase{0.7, 0.7, -1e-9, 20},  // turning back: compression force
                      GasCase{0.7, -0.7, 5, 20},     // compression
                      GasCase{0.7, -0.7, 0, 20},     //
                      GasCase{0.7, -0.7, -5, 20},    //
                      GasCase{1, 0, 5, 0},           // on the axis: no gas
                      GasCase{0, 1, 5, 0},           // top dead position of the pin
                      GasCase{-0.7, 0.7, 5, 0},      // far side of the pivot
                      GasCase{-0.7, -0.7, -5, 0}));

TEST(ElasticJoint, MasslessLinksFailWithADivisionByZero) {
    for (TextBox box : {Text2, Text3}) {
        Harness t;
        t.setText(box, "0");
        t.win.onPump = [&t](int) { Stop(t.sim); };
        Start(t.sim);
        ASSERT_EQ(t.win.messages.size(), 1u);
        EXPECT_EQ(t.win.messages[0].text, "Ошибка решения уравнений");
    }
}

}  // namespace
}  // namespace vendrimar
