// The elastic-joint model at the default stiffness kF = 1e9 N/m and friction kj = 1e4 N·s/m against
// the rigid reference: the joints are stiff enough that the mechanism moves as the rigid one does,
// its joints open by the joint force over kF, and its energy error is what the joints hold back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

constexpr int kPumps = 2000;  // NC0 = 100 steps of 1e-5 s each: two seconds

// A default run from fi10 = 0 with the given w10, its rigid reference, and the joint forces the
// rigid mechanism needs along the reference.
struct ElasticRun {
    explicit ElasticRun(const char* w10) {
        t.setText(Text7, w10);
        probes = RunAndProbe(t, kPumps);
        m = MechanismOf(t);
        ref = Integrate(m, t.s.fi10, t.s.w10, TimesOf(probes));
        for (const Sample& r : ref) {
            const JointForces f = RigidJointForces(m, r.fi, r.w);
            maxForceA = std::max(maxForceA, math::hypot(f.F21X, f.F21Y));
            maxForceB = std::max(maxForceB, math::hypot(f.F23X, f.F23Y));
        }
        kF = t.s.kF;
    }
    // An undeformed joint meeting its load rings to twice the static deflection F/kF and so holds
    // up to ½·kF·(2F/kF)² = 2F²/kF of the mechanical energy; its damper then dissipates the ringing.
    double energyHeldByJoints() const {
        return 2 * (maxForceA * maxForceA + maxForceB * maxForceB) / kF;
    }
    double gapSum() const { return (maxForceA + maxForceB) / kF; }  // static deflections

    testing::Harness t;
    std::vector<Probe> probes;
    std::vector<Sample> ref;
    Mechanism m;
    double kF = 0, maxForceA = 0, maxForceB = 0;
};

TEST(ElasticValidation, FreeSwingFollowsTheRigidCrankAngle) {
    const ElasticRun run("0");
    ASSERT_TRUE(run.t.win.messages.empty());
    // The joints hold back at most ΔE of the energy; under the weights' moment Mg = (m1+m2)·g·L1/2
    // that shifts the swing by at most ΔE/Mg, and the crank pin sits off by the gaps over L1.
    const double Mg = (run.m.m1 + run.m.m2) * run.m.g * run.m.L1 / 2;
    const double bound = run.energyHeldByJoints() / Mg + run.gapSum() / run.m.L1;
    double worst = 0;
    for (std::size_t i = 0; i < run.probes.size(); ++i)
        worst = std::max(worst, std::abs(run.probes[i].fi1 - run.ref[i].fi));
    RecordProperty("max_dfi1_rad", Figure(worst));
    RecordProperty("bound_rad", Figure(bound));
    EXPECT_LT(worst, bound);
    EXPECT_GT(run.ref.back().fi, -3.2) << "the swing stays within the far dead centre";
}

TEST(ElasticValidation, TurningCrankLagsTheRigidOneOnlyByTheEnergyItsJointsHold) {
    const ElasticRun run("10");
    ASSERT_TRUE(run.t.win.messages.empty());
    // A turning crank that lost ΔE of its kinetic energy falls behind steadily: the rigid crank
    // started with ΔE less (and so slower) bounds the lag; the gaps add their angle.
    const double J0 = ReducedInertia(run.m, 0).J;
    const double w10 = run.t.s.w10;
    const double slower = std::sqrt(w10 * w10 - 2 * run.energyHeldByJoints() / J0);
    const std::vector<Sample> lagging = Integrate(run.m, 0, slower, TimesOf(run.probes));
    double worst = 0, widest = 0;
    for (std::size_t i = 0; i < run.probes.size(); ++i) {
        const double dfi = std::abs(run.probes[i].fi1 - run.ref[i].fi);
        const double bound = std::abs(lagging[i].fi - run.ref[i].fi) + run.gapSum() / run.m.L1;
        worst = std::max(worst, dfi);
        widest = std::max(widest, bound);
        EXPECT_LT(dfi, bound) << "t = " << run.probes[i].t;
    }
    RecordProperty("max_dfi1_rad", Figure(worst));
    RecordProperty("bound_at_end_rad", Figure(widest));
    EXPECT_GT(run.ref.back().fi, 3 * M_PI) << "more than one and a half turns";
}

class JointGapTest : public ::testing::TestWithParam<const char*> {};

TEST_P(JointGapTest, IsTheRigidJointForceOverStiffness) {
    const ElasticRun run(GetParam());
    ASSERT_TRUE(run.t.win.messages.empty());
    double worstA = 0, worstB = 0;
    for (const Probe& p : run.probes) {
        worstA = std::max(worstA, p.gapA);
        worstB = std::max(worstB, p.gapB);
        // once the start's ringing has died out (damping rate kj/(2·m) > 1600 /s), each joint opens
        // quasi-statically by the force the rigid mechanism needs there, over kF. The deflection
        // trails the load by the damper's time kj/kF and the sample is one step h ahead; the load
        // turns with the crank's first and second harmonics, |dF/dt| <= 4|w|·Fmax
        if (p.t < 0.05) continue;
        const JointForces f = RigidJointForces(run.m, p.fi1, p.w1);
        const double staticA = math::hypot(f.F21X, f.F21Y) / run.kF;
        const double staticB = math::hypot(f.F23X, f.F23Y) / run.kF;
        const double lag = 4 * std::abs(p.w1) * (run.t.s.kj / run.kF + run.t.s.h);
        EXPECT_NEAR(p.gapA, staticA, 1e-3 * staticA + lag * run.maxForceA / run.kF) << "t = " << p.t;
        EXPECT_NEAR(p.gapB, staticB, 1e-3 * staticB + lag * run.maxForceB / run.kF) << "t = " << p.t;
    }
    // even the ringing of the start stays within twice the largest static deflection
    EXPECT_LE(worstA, 2 * run.maxForceA / run.kF);
    EXPECT_LE(worstB, 2 * run.maxForceB / run.kF);
    RecordProperty("max_gap_A_m", Figure(worstA));
    RecordProperty("max_gap_B_m", Figure(worstB));
}

INSTANTIATE_TEST_SUITE_P(FreeSwingAndTurning, JointGapTest, ::testing::Values("0", "10"));

class ElasticEnergyTest : public ::testing::TestWithParam<const char*> {};

// The energy of the read-out leaves out the joints' springs and their dampers' losses, so its error
// is at most what the joints hold back, 2·ΣF²/kF. At usual speeds that is far below a tenth of a per cent.
TEST_P(ElasticEnergyTest, ErrorIsWhatTheJointsHoldBack) {
    const ElasticRun run(GetParam());
    ASSERT_TRUE(run.t.win.messages.empty());
    double worst = 0;
    for (const Probe& p : run.probes) worst = std::max(worst, std::abs(p.dEPercent));
    const double bound = run.energyHeldByJoints() * 100 / run.t.s.E0;
    RecordProperty("max_abs_dE_percent", Figure(worst));
    RecordProperty("bound_percent", Figure(bound));
    EXPECT_LT(worst, bound);
    EXPECT_LT(worst, 0.1) << "hundredths of a per cent";
}

INSTANTIATE_TEST_SUITE_P(UsualSpeeds, ElasticEnergyTest, ::testing::Values("0", "10", "30"));

}  // namespace
}  // namespace vendrimar::validation
