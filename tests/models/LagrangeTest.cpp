// The Lagrange model: its reduced inertia against the mechanics it stands for, its crank equation at
// the dead centres, and its gas moment.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "fakes/Harness.h"
#include "models/Models.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

// The default mechanism in the record, evaluated by Diffur2 at one crank angle.
struct LagrangeFixture : ::testing::Test {
    LagrangeFixture() {
        SimState& s = t.s;
        s.m1 = 1, s.m2 = 2, s.m3 = 3, s.L1 = 1, s.L2 = 2, s.Lam = 0.5;
        s.N = 10;
    }
    void evaluateAt(double fi1, double w1 = 0) {
        t.s.Y(1) = fi1;
        t.s.Y(6) = w1;
        Diffur2(t.s, MomentLaw::Constant);
    }
    // Jpr written as the mechanics says: crank, rod translation, rod rotation, piston
    double physicalJpr(double fi) const {
        const SimState& s = t.s;
        const double c = math::cos(fi), S1 = s.S1, S2 = s.S2, Q = s.Q;
        return s.m1 * s.L1 * s.L1 / 3 + s.m2 * s.L1 * s.L1 * (S1 * S1 + c * c / 4) +
               (s.m2 * s.L2 * s.L2 / 12) * math::pow(s.Lam * c / Q, 2) + s.m3 * s.L1 * s.L1 * S2 * S2;
    }
    Harness t;
};

TEST_F(LagrangeFixture, AtTheDeadCentresTheSeriesVanish) {
    for (double fi : {0.0, M_PI}) {
        evaluateAt(fi);
        const SimState& s = t.s;
        EXPECT_NEAR(s.S1, 0, 1e-15);
        EXPECT_NEAR(s.S2, 0, 1e-15);
        EXPECT_NEAR(s.Q, 1, 1e-15);
        EXPECT_NEAR(s.Jd, 0, 1e-14);
        EXPECT_NEAR(s.Jpr, (s.m1 + s.m2) * s.L1 * s.L1 / 3, 1e-14);
    }
}

TEST_F(LagrangeFixture, ReducedInertiaIsTheMechanicsAndJdHalfItsDerivative) {
    for (double fi = -3; fi <= 7; fi += 0.37) {
        const double d = 1e-5;
        evaluateAt(fi + d);
        const double up = t.s.Jpr;
        evaluateAt(fi - d);
        const double down = t.s.Jpr;
        evaluateAt(fi);
        EXPECT_NEAR(t.s.Jpr, physicalJpr(fi), 1e-13) << "fi1 = " << fi;
        EXPECT_NEAR(t.s.Jd, (up - down) / (2 * d) / 2, 1e-8) << "fi1 = " << fi;
    }
}

TEST_F(LagrangeFixture, WithoutGasTheStoredCrankPinIsLeftAlone) {
    SimState& s = t.s;
    s.Fr = 0;
    s.X1 = 0.5, s.Y1 = 0.5, s.L2x = -7, s.fi2 = -7;
    evaluateAt(0.3, 2);
    EXPECT_EQ(s.Fg, 0);
    EXPECT_EQ(s.X1, 0.5);
    EXPECT_EQ(s.L2x, -7);
    EXPECT_EQ(s.Ms, s.M0);
    EXPECT_EQ(s.I, 6);
}

TEST_F(LagrangeFixture, GasTestReadsTheCrankPinStoredLast) {
    SimState& s = t.s;
    s.Fr = 100;
    // the stored pin lies on the far side: no gas this evaluation, though fi1 is in the working stroke
    s.X1 = -1, s.Y1 = 0.1;
    evaluateAt(0.3, 2);
    EXPECT_EQ(s.Fg, 0);
    EXPECT_EQ(s.X1, -1);

    // stored in the working stroke: the full force, and the pin moved to the current angle
    s.X1 = 0.9, s.Y1 = 0.1;
    evaluateAt(0.3, 2);
    EXPECT_EQ(s.Fg, 100);
    EXPECT_DOUBLE_EQ(s.X1, math::cos(0.3));
    EXPECT_DOUBLE_EQ(s.fi2, math::atan(-math::sin(0.3) / std::sqrt(4 - math::sin(0.3) * math::sin(0.3))));
    // the generalised force of the gas: Fg times the piston's displacement per unit crank angle
    EXPECT_DOUBLE_EQ(s.Ms, s.M0 + 100 * (-s.Y1 + s.X1 * math::tan(s.fi2)));
}

TEST_F(LagrangeFixture, VirtualDisplacementsReuseWhatTheRecordHolds) {
    SimState& s = t.s;
    s.g = 9.81;
    s.Jpr = 2, s.Jd = 0.5, s.Ms = 1, s.J4 = 0;
    s.Y(1) = 0, s.Y(6) = 2;
    Diffur3(t.s);
    EXPECT_DOUBLE_EQ(s.F(6), (-1 - 1 * 1 * 9.81 * 3 / 2 - 4 * 0.5) / 2);
    EXPECT_EQ(s.F(1), 2);
}

// The flywheel adds to the reduced inertia in the virtual-displacements variant too.
TEST_F(LagrangeFixture, VirtualDisplacementsHoldTheFlywheel) {
    SimState& s = t.s;
    s.g = 9.81;
    s.Jpr = 2, s.Jd = 0.5, s.Ms = 1, s.J4 = 1.5;
    s.Y(1) = 0, s.Y(6) = 2;
    Diffur3(t.s);
    EXPECT_DOUBLE_EQ(s.F(6), (-1 - 1 * 1 * 9.81 * 3 / 2 - 4 * 0.5) / 3.5);
}

// At a dead centre the rod's centre moves at half the crank pin's speed, the rod turns at Lam·w1 and
// the piston stands, so the reduced inertia is exactly (m1 + m2)·L1²/3 with a zero derivative, and the
// crank's equation holds the flywheel, the weights of crank and rod and the resisting moment alone.
// The step with h = 0 evaluates the model at the state.
struct DeadCentre {
    const char* name;
    double fi1, w1, J4;
    bool sinusoidal;
};

void PrintTo(const DeadCentre& c, std::ostream* os) { *os << c.name; }

class DeadCentreTest : public ::testing::TestWithParam<DeadCentre> {};

TEST_P(DeadCentreTest, CrankAccelerationIsTheRigidMechanismsExactly) {
    const DeadCentre& c = GetParam();
    Harness t;
    t.win.select(OptionButton::Option9);
    if (c.sinusoidal) t.win.select(OptionButton::Option4);
    SimState& s = t.s;
    s.N = 10;
    s.m1 = 1.5, s.m2 = 2, s.m3 = 3, s.L1 = 0.8, s.L2 = 2.2, s.Lam = s.L1 / s.L2, s.J4 = c.J4;
    s.M0 = 2.5, s.w0 = 3, s.Fr = 40;  // the pin on the axis: no gas
    s.Tn = 0.4, s.h = 0;
    s.X1 = s.L1 * math::cos(c.fi1), s.Y1 = 0;
    s.Y(1) = c.fi1, s.Y(6) = c.w1;
    RK4Step(t.s, ReadSelections(t.win));

    const double Ms = c.sinusoidal ? s.M0 * math::sin(s.w0 * 0.4) : s.M0;
    const double weights = (s.m1 + s.m2) * s.g * s.L1 * math::cos(c.fi1) / 2;
    const double J = (s.m1 + s.m2) * s.L1 * s.L1 / 3 + c.J4;
    EXPECT_EQ(s.F(1), c.w1);
    EXPECT_NEAR(s.F(6), (-Ms - weights) / J, 1e-12) << "with J4 = " << c.J4;
    EXPECT_EQ(s.Fg, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothDeadCentres, DeadCentreTest,
    ::testing::Values(DeadCentre{"outerAtRest", 0, 0, 0, false}, DeadCentre{"outerTurningFlywheel", 0, 4, 0.7, false},
                      DeadCentre{"innerFlywheelSinusoidal", M_PI, -3, 0.7, true},
                      DeadCentre{"secondTurnFlywheel", 2 * M_PI, 5, 1.9, true}),
    [](const ::testing::TestParamInfo<DeadCentre>& info) { return std::string(info.param.name); });

TEST(Lagrange, ZeroCrankLengthFailsInTheFirstStep) {
    Harness t;
    t.win.select(OptionButton::Option9);
    t.setText(Text4, "0");
    t.win.onPump = [&t](int) { Stop(t.sim); };
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, "Ошибка решения уравнений");
    EXPECT_EQ(t.s.Jpr, 0);
}

TEST(Lagrange, GasSwitchesOnAtTheFirstStepThatStartsInTheWorkingStroke) {
    Harness t;
    t.win.select(OptionButton::Option9);
    t.setText(Text17, "50");
    t.setText(Text7, "10");
    t.setText(Text52, "1");
    bool seen = false;
    t.win.onPump = [&t, &seen](int) {
        const SimState& s = t.s;
        // the step that moved the pin off the axis began on it: no gas yet
        if (t.win.pumps == 1) {
            EXPECT_EQ(s.Fg, 0);
        }
        if (t.win.pumps == 2) {
            EXPECT_EQ(s.Fg, 50);
            seen = true;
            Stop(t.sim);
        }
    };
    Start(t.sim);
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vendrimar
