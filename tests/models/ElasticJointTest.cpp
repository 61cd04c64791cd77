// The elastic-joint model: free links without joints, stiff joints that hold the mechanism together,
// Newton's and Euler's laws for each body at loose joints, and the gas-force law it shares with the
// Lagrange model.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "fakes/Harness.h"
#include "models/Loads.h"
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
    const double y1 = math::sin(s.fi10);
    EXPECT_NEAR(s.Y(4), y1 / 2 - 9.81 * t2 / 2, 1e-12);
    EXPECT_NEAR(s.Y(9), -9.81 * s.Tn, 1e-12);
    EXPECT_EQ(s.Y(5), math::cos(s.fi10) + std::sqrt(4 - y1 * y1)) << "the piston stays where it was";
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
        worstGap = std::max({worstGap, math::hypot(s.XA2 - s.X1, s.YA2 - s.Y1),
                             math::hypot(s.XB2 - s.X3, s.YB2 - s.Y3)});
        worstForce = std::max({worstForce, math::hypot(s.F21X, s.F21Y), math::hypot(s.F23X, s.F23Y)});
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
    EXPECT_NEAR(s.MJ1, -1 * 9.81 * 1 * math::cos(s.fi10) / 2, 1e-5);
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
    EXPECT_EQ(GasForceOf(s, GasStrokeAt(GetParam().X1, GetParam().Y1, GetParam().w1)), GetParam().Fg);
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

// Newton's and Euler's laws for the three bodies, written here in vectors from the mechanics, at
// states that are not rigid: each rod end off its pin and moving against it, so that every spring,
// damper, weight, load and lever arm enters the accelerations. The step with h = 0 evaluates the
// model at the state and leaves it there; its derivatives must be these.
struct Vec {
    double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
Vec spin(double w, Vec r) { return {-w * r.y, w * r.x}; }  // the velocity w × r

struct LooseState {
    const char* name;
    double fi1, fi2, X2, Y2, X3, w1, w2, VX2, VY2, VX3;
    bool sinusoidal;
    double Fg;  // the gas force the law gives at this crank pin and sense of rotation, Fr = 40
};

void PrintTo(const LooseState& c, std::ostream* os) { *os << c.name; }

class NewtonEulerTest : public ::testing::TestWithParam<LooseState> {};

TEST_P(NewtonEulerTest, AccelerationsAreThoseOfTheForcesOnEachBody) {
    const LooseState& c = GetParam();
    Harness t;
    t.win.select(OptionButton::Option8);
    if (c.sinusoidal) t.win.select(OptionButton::Option4);
    SimState& s = t.s;
    s.N = 10;
    s.m1 = 1.5, s.m2 = 2, s.m3 = 3, s.L1 = 0.8, s.L2 = 2.2;
    s.J1 = s.m1 * s.L1 * s.L1 / 3, s.J2 = s.m2 * s.L2 * s.L2 / 12, s.J4 = 0.4;
    s.kF = 3000, s.kj = 7, s.Fr = 40, s.M0 = 2.5, s.w0 = 3;
    s.Tn = 0.7, s.h = 0;
    const double state[] = {c.fi1, c.fi2, c.X2, c.Y2, c.X3, c.w1, c.w2, c.VX2, c.VY2, c.VX3};
    for (int k = 1; k <= 10; ++k) s.Y(k) = state[k - 1];
    RK4Step(t.s, ReadSelections(t.win));
    ASSERT_EQ(s.T, 0.7);

    // crank pin P, rod ends A and B about the centre G, piston pin Q; their velocities
    const Vec P = s.L1 * Vec{math::cos(c.fi1), math::sin(c.fi1)}, vP = spin(c.w1, P);
    const Vec G{c.X2, c.Y2}, vG{c.VX2, c.VY2}, half = (s.L2 / 2) * Vec{math::cos(c.fi2), math::sin(c.fi2)};
    const Vec A = G - half, B = G + half, vA = vG + spin(c.w2, A - G), vB = vG + spin(c.w2, B - G);
    const Vec Q{c.X3, 0}, vQ{c.VX3, 0};
    // each joint pulls the rod end towards its pin and resists their relative velocity
    const Vec onA = -s.kF * (A - P) - s.kj * (vA - vP);
    const Vec onB = -s.kF * (B - Q) - s.kj * (vB - vQ);
    const double Ms = c.sinusoidal ? s.M0 * math::sin(s.w0 * 0.7) : s.M0;
    const double crankWeight = -s.m1 * s.g * (s.L1 / 2) * math::cos(c.fi1);

    const double expected[] = {
        c.w1, c.w2, c.VX2, c.VY2, c.VX3,
        (cross(P, -1 * onA) + crankWeight - Ms) / (s.J1 + s.J4),  // crank and flywheel about the pivot
        (cross(A - G, onA) + cross(B - G, onB)) / s.J2,           // rod about its centre
        (onA.x + onB.x) / s.m2,                                   // rod centre
        (onA.y + onB.y) / s.m2 - s.g,
        (-onB.x - c.Fg) / s.m3,  // piston: the rod's pull and the gas towards the crank axis
    };
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(s.F(k), expected[k - 1], 1e-9 * (1 + std::abs(expected[k - 1]))) << "F(" << k << ")";
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.Y(k), state[k - 1]) << "a step of h = 0 leaves the state";
    EXPECT_EQ(s.Fg, c.Fg);
}

// Gaps of a few centimetres and relative velocities of order 1 m/s: every term weighs.
INSTANTIATE_TEST_SUITE_P(
    LooseStates, NewtonEulerTest,
    ::testing::Values(
        LooseState{"workingStroke", 0.6, -0.25, 1.71, 0.31, 2.79, 3.1, -1.3, -1.2, 0.9, -2.2, false, 40},
        LooseState{"compression", -0.9, 0.35, 1.53, -0.39, 2.6, 2.4, 0.8, 1.4, -0.7, 1.1, true, 8},
        LooseState{"turningBack", 0.4, -0.18, 1.78, 0.2, 2.9, -1.7, 0.6, 0.5, -1.1, 0.8, true, 8},
        LooseState{"farSide", 2.3, -0.3, 0.55, 0.41, 1.45, 1.9, -0.4, -0.6, -1.5, 0.3, false, 0}),
    [](const ::testing::TestParamInfo<LooseState>& info) { return std::string(info.param.name); });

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
