// The work-energy balance of both models under load, followed step by step: the change of the total
// energy the read-out shows equals the work of the resisting moment and of the gas force along the
// run, up to what each model leaves out of that energy. The work is summed here from the motion and
// the load laws; the program's own loads are never read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "models/Models.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

constexpr int kSteps = 100000;  // one second at the default step

struct Load {
    const char* name;
    bool lagrange;
    const char* w10;  // rad/s
    const char* M0;   // N·m
    bool sinusoidal;
    const char* w0;  // rad/s
    const char* Fr;  // N
    const char* J4;  // kg·m²
};

void PrintTo(const Load& l, std::ostream* os) { *os << l.name; }

// What the read-out's energy leaves out of the elastic model: the joint springs' energy and what the
// joint dampers have dissipated. Both from the state vector: the rod ends against their pins.
struct Joints {
    double springEnergy;
    double damperPower;
    double pistonSpring;  // the spring force on the piston pin
};
Joints JointsOf(const SimState& s) {
    const double fi1 = s.Y(1), fi2 = s.Y(2), X2 = s.Y(3), Y2 = s.Y(4), X3 = s.Y(5);
    const double w1 = s.Y(6), w2 = s.Y(7), VX2 = s.Y(8), VY2 = s.Y(9), VX3 = s.Y(10);
    const double c2 = math::cos(fi2) * s.L2 / 2, s2 = math::sin(fi2) * s.L2 / 2;
    // gaps: end A − crank pin, end B − piston pin; their rates
    const double ax = X2 - c2 - s.L1 * math::cos(fi1), ay = Y2 - s2 - s.L1 * math::sin(fi1);
    const double bx = X2 + c2 - X3, by = Y2 + s2;
    const double vax = VX2 + w2 * s2 + w1 * s.L1 * math::sin(fi1), vay = VY2 - w2 * c2 - w1 * s.L1 * math::cos(fi1);
    const double vbx = VX2 - w2 * s2 - VX3, vby = VY2 + w2 * c2;
    return {s.kF * (ax * ax + ay * ay + bx * bx + by * by) / 2,
            s.kj * (vax * vax + vay * vay + vbx * vbx + vby * vby), s.kF * math::hypot(bx, by)};
}

// The Lagrange model's own reduced inertia, flywheel included, at one crank angle.
double ModelInertia(const SimState& run, double fi) {
    static testing::Harness h;
    h.s = run;
    h.s.Y(1) = fi;
    h.s.Y(6) = 0;
    h.s.Fr = 0;
    Diffur2(h.s, MomentLaw::Constant);
    return h.s.Jpr + h.s.J4;
}

class WorkEnergyBalanceTest : public ::testing::TestWithParam<Load> {};

// Between two steps the moment does −∫Ms·w dt (trapezoid: its error is of order h³ per step) and
// the gas −Fg·ΔX3 of the piston, exactly while the law stays on one side of a switch. A step across a
// switch is charged the mean of the two sides, within ½·ΔFg·|ΔX3|; the Lagrange model, which switches
// the gas on one step late, by up to one step's ΔFg·|ΔX3| more. Those allowances make the bound.
//
// Elastic model: E − E0 − W = −(spring energy) − (damper losses) + the RK4 error.
// Lagrange model: it keeps ½·(Jpr + J4)·w² + V in balance with the work, the read-out shows
// ½·J·w² + V with the exact J, so E − E0 − W = ½·(J − Jpr − J4)·w² − (the same at the start).
TEST_P(WorkEnergyBalanceTest, EnergyChangeIsTheWorkOfTheLoads) {
    const Load& l = GetParam();
    testing::Harness t;
    t.setText(Text7, l.w10);
    t.setText(Text8, l.M0);
    t.setText(Text9, l.w0);
    t.setText(Text17, l.Fr);
    t.setText(Text24, l.J4);
    t.setText(Text52, "1");  // every step is an update
    if (l.sinusoidal) t.win.select(OptionButton::Option4);
    if (l.lagrange) t.win.select(OptionButton::Option9);

    Mechanism m;
    double work = 0, losses = 0, allowance = 0, quadrature = 0, worstResidual = 0, worstMissing = 0, worstBound = 0;
    struct Point {
        double t, fi, w, x3, power, damper;
    } last{}, beforeLast{};
    const auto pointOf = [&](const SimState& s) {
        const double fi = s.Y(1), w = s.Y(6);
        const double x3 = l.lagrange ? GeometryAt(m, fi).xB : s.Y(5);
        const double damper = l.lagrange ? 0 : JointsOf(s).damperPower;
        return Point{s.Tn, fi, w, x3, -ResistingMoment(m, s.Tn) * w, damper};
    };
    double E0 = 0, missing0 = 0, largestResidual = 0;
    t.win.onPump = [&](int pump) {
        const SimState& s = t.s;
        if (pump == 1) {
            // the first pump: the mechanism is known and the run's first step is made
            m = MechanismOf(t);
            E0 = s.E0;
            const double fi0 = s.fi10, w0 = s.w10;
            missing0 = l.lagrange ? (ReducedInertia(m, fi0).J - ModelInertia(s, fi0)) * w0 * w0 / 2 : 0;
            const double x0 = GeometryAt(m, fi0).xB;
            last = Point{0, fi0, w0, x0, -ResistingMoment(m, 0) * w0, 0};
        }
        const Point p = pointOf(s);
        // the trapezoid errs by h³·|P''|/12 per step; each second difference of the powers (h²·P'')
        // stands for the two steps beside it, and is taken twice over for P'' changing within them
        const double curvature = (p.power + p.damper) - 2 * (last.power + last.damper) +
                                 (beforeLast.power + beforeLast.damper);
        if (pump > 1) quadrature += 2 * 2 * std::abs(curvature) * (p.t - last.t) / 12;
        work += (last.power + p.power) * (p.t - last.t) / 2;
        losses += (last.damper + p.damper) * (p.t - last.t) / 2;
        const double gasBefore = GasForce(m, last.fi, last.w), gasNow = GasForce(m, p.fi, p.w);
        const double dx = p.x3 - last.x3;
        work -= (gasBefore + gasNow) / 2 * dx;
        if (gasBefore != gasNow) {
            const double jump = std::abs(gasNow - gasBefore), h = p.t - last.t;
            if (l.lagrange) {
                allowance += jump * (2.5 * std::abs(dx));
            } else {
                allowance += jump * (5.0 / 6 * std::abs(dx) + JointsOf(s).pistonSpring * h * h / (2 * s.m3));
            }
        }
        beforeLast = last;
        last = p;

        // what the read-out's energy does not hold
        const double missing = l.lagrange
                                   ? (ReducedInertia(m, p.fi).J - ModelInertia(s, p.fi)) * p.w * p.w / 2 - missing0
                                   : -(JointsOf(s).springEnergy + losses);
        const double residual = (s.E - E0) - work - missing;
        const double bound = allowance + quadrature + 1e-11 * E0;  // and the rounding of 1e5 sums
        // the first step alone has no second difference to charge it with
        if (pump > 1) worstResidual = std::max(worstResidual, std::abs(residual) / bound);
        largestResidual = std::max(largestResidual, std::abs(residual));
        worstMissing = std::max(worstMissing, std::abs(missing));
        worstBound = std::max(worstBound, bound);
        if (pump == kSteps) Stop(t.sim);
    };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty());
    EXPECT_LT(worstResidual, 1) << "the residual reached that many times its bound";
    RecordProperty("max_residual_J", Figure(largestResidual));
    RecordProperty("max_residual_over_bound", Figure(worstResidual));
    RecordProperty("bound_at_end_J", Figure(worstBound));
    RecordProperty("largest_left_out_J", Figure(worstMissing));
    RecordProperty("work_J", Figure(work));
    RecordProperty("E0_J", Figure(E0));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, WorkEnergyBalanceTest,
    ::testing::Values(Load{"elasticBrakedWithFlywheel", false, "15", "5", false, "1", "0", "0,5"},
                      Load{"elasticSinusoidal", false, "15", "30", true, "5", "0", "0"},
                      Load{"elasticGas", false, "15", "30", false, "1", "200", "0"},
                      Load{"lagrangeBrakedWithFlywheel", true, "15", "5", false, "1", "0", "0,5"},
                      Load{"lagrangeSinusoidal", true, "15", "30", true, "5", "0", "0"},
                      Load{"lagrangeGas", true, "15", "30", false, "1", "200", "0"}),
    [](const ::testing::TestParamInfo<Load>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar::validation
