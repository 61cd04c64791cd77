// The Runge-Kutta step, seen through the test rotor whose exact motion is known.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "control/RK4Step.h"
#include "core/Math.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using testing::Harness;

// The rotor of the defaults (J1 = 1/3) in the test mode, ready to step without Start.
struct RotorFixture : ::testing::Test {
    RotorFixture() {
        t.win.select(OptionButton::Option1);
        SimState& s = t.s;
        s.N = 10;
        s.J1 = 1.0 / 3;
        s.h = 0.1;
    }
    Harness t;
};

TEST_F(RotorFixture, ConstantDerivativeGivesEqualIncrements) {
    SimState& s = t.s;
    s.M0 = -2 * s.J1;  // F(6) = -Ms / J1 = 2
    s.Y(6) = 5;
    RK4Step(t.s, ReadSelections(t.win));
    EXPECT_DOUBLE_EQ(s.Y(6), 5.2);
    for (Vec22* k : {&s.K1, &s.K2, &s.K3, &s.K4}) EXPECT_DOUBLE_EQ((*k)(6), 0.2);
}

TEST_F(RotorFixture, TimeBaseAdvancesFirstAndTEndsOneStepAhead) {
    SimState& s = t.s;
    t.win.select(OptionButton::Option4);  // sinusoidal: Ms records the time of the last evaluation
    s.M0 = 1;
    s.w0 = 1;
    RK4Step(t.s, ReadSelections(t.win));
    EXPECT_DOUBLE_EQ(s.Tn, 0.1);
    EXPECT_DOUBLE_EQ(s.T, 0.2);
    EXPECT_EQ(s.Ms, math::sin(s.w0 * s.T) * s.M0);
}

TEST_F(RotorFixture, ZeroStepChangesNothing) {
    SimState& s = t.s;
    s.h = 0;
    s.M0 = 3;
    s.Y(1) = 0.7;
    s.Y(6) = -2;
    for (int i = 0; i < 10; ++i) RK4Step(t.s, ReadSelections(t.win));
    EXPECT_EQ(s.Tn, 0);
    EXPECT_EQ(s.T, 0);
    EXPECT_EQ(s.Y(1), 0.7);
    EXPECT_EQ(s.Y(6), -2);
}

TEST_F(RotorFixture, ConstantMomentReproducesTheExactParabola) {
    SimState& s = t.s;
    s.h = 1e-3;
    s.M0 = 0.8;
    s.Y(1) = 0.3;
    s.Y(6) = 4;
    for (int i = 1; i <= 5000; ++i) {
        RK4Step(t.s, ReadSelections(t.win));
        const double tt = s.Tn;
        const double exact = 0.3 + 4 * tt - tt * tt / 2 * s.M0 / s.J1;
        ASSERT_NEAR(s.Y(1), exact, 1e-11 * (1 + std::fabs(exact))) << "step " << i;
    }
}

TEST_F(RotorFixture, SinusoidalMomentIsTakenOneStepEarly) {
    // The stage times lie one step after the textbook ones, so the rotor follows M0·sin(w0·(t + h)):
    // its angle departs from the exact solution by an amount of order h, not h⁴.
    auto angleError = [](double h) {
        Harness u;
        u.win.select(OptionButton::Option1);
        u.win.select(OptionButton::Option4);
        SimState& s = u.s;
        s.N = 10, s.J1 = 1.0 / 3, s.M0 = 1, s.w0 = 3, s.h = h;
        while (s.Tn < 1 - h / 2) RK4Step(u.s, ReadSelections(u.win));
        const double t = s.Tn;
        const double exact = (-s.M0 / s.J1 / s.w0) * (t - math::sin(s.w0 * t) / s.w0);
        return s.Y(1) - exact;
    };
    const double e1 = angleError(1e-2), e2 = angleError(5e-3);
    EXPECT_GT(std::fabs(e1), 1e-4);
    EXPECT_NEAR(e1 / e2, 2.0, 0.1);  // first order in h
}

// The stage times the step defines are t + h, t + 3h/2 (twice) and t + 2h: the rotor under
// M0·sin(w0·T) then moves exactly as under M0·sin(w0·(t + h)), to the fourth order in h. Any other
// time for a stage (the textbook ones included) leaves an error of order h or h² against that motion.
TEST(RK4StageTimes, SinusoidalMomentIsIntegratedToFourthOrderAtTheDefinedTimes) {
    const double J1 = 1.0 / 3, M0 = 2, w0 = 3, w10 = 1.5, fi10 = 0.2;
    const auto worstError = [&](double h) {
        Harness u;
        u.win.select(OptionButton::Option1);
        u.win.select(OptionButton::Option4);
        SimState& s = u.s;
        s.N = 10, s.J1 = J1, s.M0 = M0, s.w0 = w0, s.h = h;
        s.Y(1) = fi10, s.Y(6) = w10;
        // J1·w' = −M0·sin(w0·(t + h)) from w10 and fi10 at t = 0
        const double a = M0 / (J1 * w0), c = math::cos(w0 * h), sn = math::sin(w0 * h);
        double worst = 0;
        while (s.Tn < 1 - h / 2) {
            RK4Step(u.s, ReadSelections(u.win));
            const double t = s.Tn;
            const double w = w10 + a * (math::cos(w0 * (t + h)) - c);
            const double fi = fi10 + w10 * t + a * ((math::sin(w0 * (t + h)) - sn) / w0 - t * c);
            worst = std::max({worst, std::fabs(s.Y(6) - w), std::fabs(s.Y(1) - fi)});
        }
        return worst;
    };
    double previous = 0;
    for (double h : {2e-2, 1e-2, 5e-3}) {
        const double error = worstError(h);
        std::ostringstream figure;
        figure << std::setprecision(4) << error;
        ::testing::Test::RecordProperty("error_at_h" + std::to_string(std::lround(h * 1000)) + "ms", figure.str());
        EXPECT_LT(error, 1e-7) << "h = " << h;
        if (previous > 0) {
            EXPECT_GT(previous / error, 12) << "h = " << h;
            EXPECT_LT(previous / error, 20) << "h = " << h;
        }
        previous = error;
    }
}

// A slot beyond the model's ten is carried along with what F holds for it and changes nothing in
// the others: the step over eleven slots moves the first ten bit for bit as the step over ten, in
// every model, with the sinusoidal moment (which shows the stage times) and the gas on.
TEST(RK4SlotCount, AnIdleEleventhSlotLeavesTheOtherTenAsTheyWouldBe) {
    for (const OptionButton model : {OptionButton::Option1, OptionButton::Option8, OptionButton::Option9}) {
        Harness ten, eleven;
        for (Harness* u : {&ten, &eleven}) {
            u->win.select(model);
            u->win.select(OptionButton::Option4);
            SimState& s = u->s;
            s.m1 = 1, s.m2 = 2, s.m3 = 3, s.L1 = 1, s.L2 = 2, s.Lam = 0.5;
            s.J1 = 1.0 / 3, s.J2 = 2.0 / 3, s.J4 = 0.2;
            s.kF = 1e5, s.kj = 10, s.M0 = 3, s.w0 = 7, s.Fr = 50, s.h = 1e-4;
            // the rigid mechanism at fi1 = 0.3 turning at 10 rad/s, the crank pin stored there
            const double fi = 0.3, w = 10, y1 = math::sin(fi), r = std::sqrt(4 - y1 * y1), psi = math::atan(-y1 / r);
            const double w2 = -0.5 * w * math::cos(fi) / math::cos(psi);
            const double state[] = {fi, psi, math::cos(fi) + r / 2, y1 / 2, math::cos(fi) + r,
                                    w, w2, -w * y1 - w2 * math::sin(psi), w * math::cos(fi) / 2,
                                    -w * y1 - 2 * w2 * math::sin(psi)};
            for (int k = 1; k <= 10; ++k) s.Y(k) = state[k - 1];
            s.X1 = math::cos(fi), s.Y1 = y1;
        }
        eleven.s.N = 11;
        eleven.s.Y(11) = 0.5;
        eleven.s.F(11) = -1;  // left by nothing the step evaluates, so slot 11 moves uniformly
        ten.s.N = 10;
        for (int step = 0; step < 300; ++step) {
            RK4Step(ten.s, ReadSelections(ten.win));
            RK4Step(eleven.s, ReadSelections(eleven.win));
        }
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(eleven.s.Y(k), ten.s.Y(k)) << "Y(" << k << "), model option " << static_cast<int>(model);
        EXPECT_EQ(eleven.s.T, ten.s.T);
        EXPECT_EQ(eleven.s.Fg, ten.s.Fg);
        EXPECT_NEAR(eleven.s.Y(11), 0.5 - 300 * 1e-4, 1e-12);
        EXPECT_GT(ten.s.Y(1), 0.3 + 0.25) << "the crank turned";
    }
}

TEST_F(RotorFixture, SlotsTheModelDoesNotWriteMoveWithWhatFHolds) {
    SimState& s = t.s;
    s.F(3) = 2;  // left by an earlier run of the elastic model
    s.Y(3) = 1;
    RK4Step(t.s, ReadSelections(t.win));
    EXPECT_DOUBLE_EQ(s.Y(3), 1.2);
}

TEST_F(RotorFixture, AFaultStopsTheStepWhereItHappens) {
    SimState& s = t.s;
    s.J1 = 0;  // F(6) = -Ms / 0
    s.M0 = 1;
    s.Y(6) = 1;
    EXPECT_THROW(RK4Step(t.s, ReadSelections(t.win)), RunTimeError);
    EXPECT_DOUBLE_EQ(s.Tn, 0.1) << "the time base was advanced before the fault";
    EXPECT_TRUE(std::isinf(s.F(6))) << "the failing statement keeps its result";
    EXPECT_EQ(s.K1(1), 0) << "no later statement ran";
}

// A fault in a stage loop stops it at the failing statement of the failing slot: the increment of
// slot 3, or its trial point when only the sum overflows. Later slots keep what they held.
struct StageFault {
    double F3, Y3;  // the slot's derivative (left by another model) and its start value
    bool incrementFails;
};

class StageFaultTest : public RotorFixture, public ::testing::WithParamInterface<StageFault> {};

TEST_P(StageFaultTest, StopsAtTheFailingStatement) {
    SimState& s = t.s;
    s.h = 10;
    s.F(3) = GetParam().F3;
    s.Y(3) = GetParam().Y3;
    s.K1(3) = s.K1(4) = -1;  // what the previous step left
    s.Y(4) = 7;
    EXPECT_THROW(RK4Step(t.s, ReadSelections(t.win)), RunTimeError);
    EXPECT_EQ(int(s.K), 3);
    EXPECT_EQ(s.K1(4), -1);
    EXPECT_EQ(s.Y(4), 7);
    if (GetParam().incrementFails) {
        EXPECT_TRUE(std::isinf(s.K1(3)));
        EXPECT_EQ(s.Y(3), GetParam().Y3) << "the trial point was not formed";
    } else {
        EXPECT_EQ(s.K1(3), 10 * GetParam().F3);
        EXPECT_TRUE(std::isinf(s.Y(3)));
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, StageFaultTest,
                         ::testing::Values(StageFault{1e308, 0, true},        // h·F overflows
                                           StageFault{1e307, 1.7e308, false}  // K1/2 + Y0 overflows
                                           ));

}  // namespace
}  // namespace vendrimar
