// The elastic-joint model under load against the rigid reference: the resisting moment of both laws,
// the gas of the two-stroke cycle and a flywheel, over runs that turn the crank several times. The
// model departs from the rigid mechanism only by what its joints hold back and, with the gas, by
// what the step makes of a force that switches within it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Math.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

constexpr int kPumps = 2000;  // two seconds at the default step and NC0

struct Load {
    const char* name;
    const char* w10;  // rad/s
    const char* M0;   // N·m
    bool sinusoidal;
    const char* w0;  // rad/s
    const char* Fr;  // N
    const char* J4;  // kg·m²
};

void PrintTo(const Load& l, std::ostream* os) { *os << l.name; }

struct LoadedRun {
    explicit LoadedRun(const Load& l) {
        t.setText(Text7, l.w10);
        t.setText(Text8, l.M0);
        t.setText(Text9, l.w0);
        t.setText(Text17, l.Fr);
        t.setText(Text24, l.J4);
        if (l.sinusoidal) t.win.select(OptionButton::Option4);
        probes = RunAndProbe(t, kPumps);
        m = MechanismOf(t);
        ref = Integrate(m, t.s.fi10, t.s.w10, TimesOf(probes));
    }
    testing::Harness t;
    std::vector<Probe> probes;
    std::vector<Sample> ref;
    Mechanism m;
};

class LoadedElasticTest : public ::testing::TestWithParam<Load> {};

// Two causes part the model from the rigid crank, and each is an error in its energy:
// - the joints take up to ΔE = 2·ΣF²/kF of it (an undeformed joint meeting its load rings to twice
//   the static deflection);
// - where the gas law switches within a step, RK4 weighs the two sides of the jump by its stage
//   weights (1/6 and 5/6) instead of the true fractions: the impulse errs by at most ΔM·h/3, with
//   ΔM = ΔFg·|xB'| the jump of the gas moment, and the energy by w times that.
// The reference started with that much energy more and less bounds where the crank can be; the
// joint gaps over L1 add their angle.
TEST_P(LoadedElasticTest, CrankFollowsTheRigidOneWithinWhatItsJointsAndTheGasSwitchesExplain) {
    const LoadedRun run(GetParam());
    ASSERT_TRUE(run.t.win.messages.empty());
    const Mechanism& m = run.m;
    const double h = run.t.s.h, kF = run.t.s.kF;

    double maxA = 0, maxB = 0, slowest = HUGE_VAL, switchError = 0;
    int switches = 0;
    for (std::size_t i = 0; i < run.ref.size(); ++i) {
        const Sample& r = run.ref[i];
        const JointForces f = RigidJointForces(m, r.fi, r.w, r.t);
        maxA = std::max(maxA, math::hypot(f.F21X, f.F21Y));
        maxB = std::max(maxB, math::hypot(f.F23X, f.F23Y));
        slowest = std::min(slowest, r.w);
        if (i == 0) continue;
        const Sample& q = run.ref[i - 1];
        const double jump = std::abs(GasForce(m, r.fi, r.w) - GasForce(m, q.fi, q.w));
        if (jump == 0) continue;
        ++switches;
        const double lever = std::max(std::abs(GeometryAt(m, q.fi).xB1), std::abs(GeometryAt(m, r.fi).xB1));
        switchError += std::max(q.w, r.w) * jump * lever * h / 3;
    }
    ASSERT_GT(slowest, 1) << "the crank keeps turning forward";

    const double heldByJoints = 2 * (maxA * maxA + maxB * maxB) / kF;
    const double dE = heldByJoints + switchError;
    const double gaps = (maxA + maxB) / kF / m.L1;
    const double fi10 = run.t.s.fi10, w10 = run.t.s.w10, J0 = ReducedInertia(m, fi10).J;
    const std::vector<double> times = TimesOf(run.probes);
    const std::vector<Sample> faster = Integrate(m, fi10, std::sqrt(w10 * w10 + 2 * dE / J0), times);
    const std::vector<Sample> slower = Integrate(m, fi10, std::sqrt(w10 * w10 - 2 * dE / J0), times);

    double worst = 0, bound = 0;
    for (std::size_t i = 0; i < run.probes.size(); ++i) {
        // a speed error may arise at any time before t, so the widest spread so far bounds it
        bound = std::max({bound, std::abs(faster[i].fi - run.ref[i].fi), std::abs(slower[i].fi - run.ref[i].fi)});
        const double dfi = std::abs(run.probes[i].fi1 - run.ref[i].fi);
        worst = std::max(worst, dfi);
        EXPECT_LT(dfi, bound + gaps) << "t = " << run.probes[i].t;
    }
    EXPECT_GT(run.ref.back().fi, 4 * M_PI) << "at least two turns";
    if (m.Fr != 0) {
        EXPECT_GE(switches, 6) << "the gas switched on and off every turn";
    }
    RecordProperty("max_dfi1_rad", Figure(worst));
    RecordProperty("bound_at_end_rad", Figure(bound + gaps));
    RecordProperty("turns", Figure(run.ref.back().fi / (2 * M_PI)));
    RecordProperty("energy_held_by_joints_J", Figure(heldByJoints));
    RecordProperty("gas_switch_energy_J", Figure(switchError));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LoadedElasticTest,
    ::testing::Values(Load{"brakedWithFlywheel", "15", "5", false, "1", "0", "0,5"},
                      Load{"driven", "10", "-3", false, "1", "0", "0"},
                      Load{"sinusoidalSlow", "15", "30", true, "5", "0", "0"},
                      Load{"sinusoidalFast", "15", "30", true, "40", "0", "0"},
                      Load{"gasAgainstBrake", "15", "30", false, "1", "200", "0"},
                      Load{"gasWithFlywheel", "15", "30", false, "1", "200", "1"},
                      Load{"gasAndSinusoidal", "10", "30", true, "10", "150", "0,5"}),
    [](const ::testing::TestParamInfo<Load>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar::validation
