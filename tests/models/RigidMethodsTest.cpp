// The two models of the four methods switched on: the virtual displacements' reduced inertia and
// loads, the first kind's linear system, its singular case, and which routine each option runs.

#include <gtest/gtest.h>

#include <cmath>

#include "control/EvalDerivatives.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "fakes/Harness.h"
#include "models/FirstKind.h"
#include "models/Kinematics.h"
#include "models/Loads.h"
#include "models/Models.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

// The default mechanism started at rest, with the four methods on; the run is stopped at once.
struct RigidFixture : ::testing::Test {
    explicit RigidFixture() {
        t.win.fourMethods = true;
        t.setText(Text18, "0");
        t.win.onPump = [this](int) { Stop(t.sim); };
    }
    void start() {
        t.startFrozen();
        ASSERT_TRUE(t.win.messages.empty());
    }
    // Start under every load at once: a brake M0 = 3, the gas force 500 N and a flywheel J4 = 0,7.
    void startUnderLoad() {
        t.setText(Text8, "3");
        t.setText(Text17, "500");
        t.setText(Text24, "0,7");
        start();
    }
    // The rigid state of the crank at fi1, w1 in every slot, and the crank pin stored as the run
    // loop stores it.
    void placeAt(double fi1, double w1) {
        SimState& s = t.s;
        s.fi1 = fi1;
        s.w1 = w1;
        RigidKinematics(s);
        s.Y(1) = fi1, s.Y(2) = s.fi2, s.Y(3) = s.X2, s.Y(4) = s.Y2, s.Y(5) = s.X3;
        s.Y(6) = w1, s.Y(7) = s.w2, s.Y(8) = s.VX2, s.Y(9) = s.VY2, s.Y(10) = s.VX3;
        HoldGasStroke(s, GasStrokeOfCrank(s, fi1, w1));  // as a step from this state holds it
    }
    Harness t;
};

// Jd is half the derivative of Jpr, and at the dead centres the rod's and piston's velocity ratios
// leave only the crank and the rod's centre: Jpr = (m1 + m2)·L1²/3 with the default mechanism.
TEST_F(RigidFixture, VirtualDisplacementsJdIsHalfTheDerivativeOfJpr) {
    start();
    SimState& s = t.s;
    for (double fi = -3; fi <= 7; fi += 0.37) {
        const double d = 1e-5;
        placeAt(fi + d, 0);
        DiffurVirtualDisplacements(s, MomentLaw::Constant);
        const double up = s.Jpr;
        placeAt(fi - d, 0);
        DiffurVirtualDisplacements(s, MomentLaw::Constant);
        const double down = s.Jpr;
        placeAt(fi, 0);
        DiffurVirtualDisplacements(s, MomentLaw::Constant);
        EXPECT_NEAR(s.Jd, (up - down) / (2 * d) / 2, 1e-8) << "fi = " << fi;
    }
    for (double fi : {0.0, M_PI}) {
        placeAt(fi, 0);
        DiffurVirtualDisplacements(s, MomentLaw::Constant);
        EXPECT_NEAR(s.Jpr, (s.m1 + s.m2) * s.L1 * s.L1 / 3, 1e-14);
        EXPECT_NEAR(s.Jd, 0, 1e-14);
    }
}

// The equation at a state: the flywheel in the denominator, the weights, Ms and Jd·w1²; the gas
// moment is the Lagrange model's (whose gas term is exact; only its inertia is a series).
TEST_F(RigidFixture, VirtualDisplacementsEquationAndGasMoment) {
    startUnderLoad();
    SimState& s = t.s;
    for (double fi : {0.4, 2.0, -0.9, 5.5}) {
        for (double w : {6.0, -4.0}) {
            placeAt(fi, w);
            Diffur2(s, MomentLaw::Constant);
            const double lagrangeMs = s.Ms;
            placeAt(fi, w);
            DiffurVirtualDisplacements(s, MomentLaw::Constant);
            EXPECT_NEAR(s.Ms, lagrangeMs, 1e-12 * std::abs(lagrangeMs)) << fi << " " << w;
            EXPECT_EQ(s.Fg != 0, math::cos(fi) > 0) << fi;
            const double rhs = -s.Ms - math::cos(fi) * s.L1 * s.g * (s.m1 + s.m2) / 2 - w * w * s.Jd;
            EXPECT_NEAR(s.F(6), rhs / (s.Jpr + 0.7), 1e-12 * std::abs(s.F(6)));
            EXPECT_EQ(s.F(1), w);
            for (int k : {2, 3, 4, 5, 7, 8, 9, 10}) EXPECT_EQ(s.F(k), 0) << k;
        }
    }
}

// The solved accelerations meet the constraints twice differentiated, and the multipliers balance
// each body: the crank about its pivot, the rod's three equations, the piston along the guide.
TEST_F(RigidFixture, FirstKindSolvesMotionAndReactionsTogether) {
    startUnderLoad();
    SimState& s = t.s;
    for (double fi : {0.4, 2.0, -0.9, 5.5}) {
        placeAt(fi, 6);
        DiffurFirstKind(s, MomentLaw::Constant);
        const double a1 = s.F(6), a2 = s.F(7), ax = s.F(8), ay = s.F(9), a3 = s.F(10);
        const double c1 = math::cos(fi), s1 = math::sin(fi), c2 = math::cos(s.fi2), s2 = math::sin(s.fi2);
        const double w1 = s.w1, w2 = s.w2, half = s.L2 / 2;
        // Φ'' = 0 on the exact motion (Φ = Φ' = 0 here, so the stabilisation adds nothing)
        EXPECT_NEAR(ax + half * (s2 * a2 + c2 * w2 * w2) + s.L1 * (s1 * a1 + c1 * w1 * w1), 0, 1e-9);
        EXPECT_NEAR(ay - half * (c2 * a2 - s2 * w2 * w2) - s.L1 * (c1 * a1 - s1 * w1 * w1), 0, 1e-9);
        EXPECT_NEAR(ax - half * (s2 * a2 + c2 * w2 * w2) - a3, 0, 1e-9);
        EXPECT_NEAR(ay + half * (c2 * a2 - s2 * w2 * w2), 0, 1e-9);
        // Newton and Euler for each body, the multipliers as the joint forces
        EXPECT_NEAR((s.J1 + s.J4) * a1, s.MJ1, 1e-9);
        EXPECT_NEAR(s.J2 * a2, s.MJ2, 1e-9);
        EXPECT_NEAR(s.m2 * ax, -s.F21X - s.F23X, 1e-9);
        EXPECT_NEAR(s.m2 * ay, -s.F21Y - s.F23Y - s.m2 * s.g, 1e-9);
        EXPECT_NEAR(s.m3 * a3, s.F23X - s.Fg, 1e-9);
    }
}

// Off the constraints, the stabilisation pulls back: Φ'' = −2ω·Φ' − ω²·Φ for each joint.
TEST_F(RigidFixture, FirstKindStabilisationIsCriticallyDampedBaumgarte) {
    start();
    SimState& s = t.s;
    placeAt(0.8, 3);
    s.Y(3) += 1e-4;  // the rod's centre off by 0.1 mm in x, moving off at 1 mm/s in y
    s.Y(9) += 1e-3;
    DiffurFirstKind(s, MomentLaw::Constant);
    const double w = kBaumgarteRate;
    // joint A: XA2 − X1 = 1e-4, its rate 0; YA2 − Y1 = 0, its rate 1e-3: the second derivatives
    const double c1 = math::cos(0.8), s1 = math::sin(0.8), c2 = math::cos(s.fi2), s2 = math::sin(s.fi2);
    const double half = s.L2 / 2, a1 = s.F(6), a2 = s.F(7), ax = s.F(8), ay = s.F(9);
    const double phiAx = ax + half * (s2 * a2 + c2 * s.w2 * s.w2) + s.L1 * (s1 * a1 + c1 * s.w1 * s.w1);
    const double phiAy = ay - half * (c2 * a2 - s2 * s.w2 * s.w2) - s.L1 * (c1 * a1 - s1 * s.w1 * s.w1);
    EXPECT_NEAR(phiAx, -w * w * 1e-4, 1e-9);
    EXPECT_NEAR(phiAy, -2 * w * 1e-3, 1e-9);
    EXPECT_NEAR(ConstraintViolation(s), 1e-4, 1e-12);
    // the violation is the largest magnitude, whichever way a joint is off
    s.Y(3) -= 2e-4;
    EXPECT_NEAR(ConstraintViolation(s), 1e-4, 1e-12);
}

// A massless piston is a mechanism still (only the system's diagonal has a zero, which the pivoting
// steps round): the rod pushes it exactly as hard as the gas pushes back.
TEST_F(RigidFixture, FirstKindMovesAMasslessPiston) {
    t.setText(Text3, "0");
    t.setText(Text17, "500");
    t.win.select(OptionButton::Option11);
    start();
    SimState& s = t.s;
    placeAt(0.6, 5);
    DiffurFirstKind(s, MomentLaw::Constant);
    EXPECT_EQ(s.Fg, 500);
    EXPECT_NEAR(s.F23X, s.Fg, 1e-9);
}

// A mechanism without mass has no acceleration to solve for: the system is singular, and the run
// ends at its first step with the solving handler's message.
TEST(FirstKind, MasslessMechanismIsASingularSystem) {
    Harness t;
    for (TextBox box : {Text1, Text2, Text3}) t.setText(box, "0");
    t.win.fourMethods = true;
    t.win.select(OptionButton::Option11);
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, "Ошибка решения уравнений");
}

// Option10 and Option11 run the new models only with the four methods on; without them Option10 is
// the reuse of the record's Jpr, Jd and Ms, and Option11 runs nothing.
TEST(RigidMethodsSelection, TheOptionsRunTheirModelsOnlyWithTheFourMethodsOn) {
    for (bool on : {false, true}) {
        for (OptionButton option : {OptionButton::Option10, OptionButton::Option11}) {
            Harness t;
            t.win.fourMethods = on;
            t.win.select(option);
            SimState& s = t.s;
            s.m1 = 1, s.m2 = 2, s.m3 = 3, s.L1 = 1, s.L2 = 2, s.Lam = 0.5, s.J1 = 1.0 / 3, s.J2 = 2.0 / 3;
            s.fi1 = 0.5;
            RigidKinematics(s);
            s.Y(1) = 0.5, s.Y(2) = s.fi2, s.Y(3) = s.X2, s.Y(4) = s.Y2, s.Y(5) = s.X3;
            s.Jpr = 5, s.Jd = 0, s.Ms = -7;  // what the original Diffur3 reuses
            for (int k = 1; k <= 10; ++k) s.F(k) = -5;
            EvalDerivatives(s, ReadSelections(t.win));
            const bool oldVirtual = !on && option == OptionButton::Option10;
            if (oldVirtual) { EXPECT_DOUBLE_EQ(s.F(6), (7 - math::cos(0.5) * s.L1 * s.g * (s.m1 + s.m2) / 2) / 5); }
            if (!on && option == OptionButton::Option11) { EXPECT_EQ(s.F(6), -5); }  // nothing ran
            if (on) { EXPECT_NE(s.Ms, -7); }       // the new models evaluate the moment law
            if (on && option == OptionButton::Option11) { EXPECT_NE(s.F21X, 0); }
            if (on && option == OptionButton::Option10) { EXPECT_EQ(s.F(2), 0); }
        }
    }
}

}  // namespace
}  // namespace vendrimar
