// The Lagrange model against the exact rigid reference. The model is the rigid mechanism with its
// reduced inertia Jpr written as a series in Lam = L1/L2, whose remainder is of order Lam³; both
// conserve their own energy under the same weights, so every difference follows from Jpr − J.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "models/Models.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

// The model's own reduced inertia at one crank angle, with the parameters of a started run.
double ModelInertia(const SimState& run, double fi) {
    static testing::Harness h;
    h.s = run;
    h.s.Y(1) = fi;
    h.s.Y(6) = 0;
    Diffur2(h.s, MomentLaw::Constant);
    return h.s.Jpr + h.s.J4;
}

// The largest relative error of the series inertia over a turn.
double WorstInertiaError(const SimState& run, const Mechanism& m) {
    double worst = 0;
    for (double fi = 0; fi < 2 * M_PI; fi += 1e-3) {
        const double J = ReducedInertia(m, fi).J;
        worst = std::max(worst, std::abs(ModelInertia(run, fi) - J) / J);
    }
    return worst;
}

struct LagrangeRun {
    LagrangeRun(const char* w10, const char* L2, int pumps) {
        t.setText(Text7, w10);
        t.setText(Text5, L2);
        t.win.select(OptionButton::Option9);
        probes = RunAndProbe(t, pumps);
        m = MechanismOf(t);
        ref = Integrate(m, t.s.fi10, t.s.w10, TimesOf(probes));
    }
    double worstDeparture() const {
        double worst = 0;
        for (std::size_t i = 0; i < probes.size(); ++i)
            worst = std::max(worst, std::abs(probes[i].fi1 - ref[i].fi));
        return worst;
    }
    testing::Harness t;
    std::vector<Probe> probes;
    std::vector<Sample> ref;
    Mechanism m;
};

class LagrangeAngleTest : public ::testing::TestWithParam<const char*> {};

// With the same weights and conserved energies, the speeds at one angle stand as sqrt(J/Jpr): any
// stretch of the path takes a time that differs by at most ½·max|Jpr − J|/J, so after t the crank
// lags or leads by at most that fraction of t times its fastest speed.
TEST_P(LagrangeAngleTest, DepartsFromTheReferenceOnlyByTheSeriesError) {
    const LagrangeRun run(GetParam(), "2", 2000);
    ASSERT_TRUE(run.t.win.messages.empty());
    const double inertiaError = WorstInertiaError(run.t.s, run.m);
    double fastest = 0;
    for (const Sample& r : run.ref) fastest = std::max(fastest, std::abs(r.w));
    for (std::size_t i = 0; i < run.probes.size(); ++i)
        EXPECT_LT(std::abs(run.probes[i].fi1 - run.ref[i].fi), inertiaError / 2 * fastest * run.probes[i].t)
            << "t = " << run.probes[i].t;
    RecordProperty("max_dfi1_rad", Figure(run.worstDeparture()));
    RecordProperty("max_rel_inertia_error", Figure(inertiaError));
    RecordProperty("bound_at_end_rad", Figure(inertiaError / 2 * fastest * run.probes.back().t));
}

INSTANTIATE_TEST_SUITE_P(FreeSwingAndTurning, LagrangeAngleTest, ::testing::Values("0", "10"));

// The remainder of the series is of order Lam³: halving Lam (doubling L2) cuts the departure about
// eightfold; the higher terms, largest at Lam = 0.5, move the ratio by well under half.
TEST(LagrangeValidation, DepartureShrinksWithTheCubeOfLam) {
    double previous = 0;
    for (const char* L2 : {"2", "4", "8"}) {
        const double departure = LagrangeRun("10", L2, 1000).worstDeparture();
        if (previous > 0) {
            EXPECT_GT(previous / departure, 6) << "L2 = " << L2;
            EXPECT_LT(previous / departure, 12) << "L2 = " << L2;
        }
        previous = departure;
    }
}

class LagrangeEnergyTest : public ::testing::TestWithParam<std::pair<const char*, int>> {};

// The model keeps E_L = ½·(Jpr + J4)·w² + V; the read-out's energy is ½·J·w² + V with the exact
// kinematics. At each angle, then, E − E0 = (E_L0 − V)·J/(Jpr + J4) + V − E0: the energy error is
// the series error of the inertia alone, and its bound is that expression's largest value over a turn.
TEST_P(LagrangeEnergyTest, ErrorIsTheSeriesErrorOfTheInertia) {
    const LagrangeRun run(GetParam().first, "2", GetParam().second);
    ASSERT_TRUE(run.t.win.messages.empty());
    const SimState& s = run.t.s;
    const double EL0 = ModelInertia(s, s.fi10) * s.w10 * s.w10 / 2 + PotentialEnergy(run.m, s.fi10);
    const auto predicted = [&](double fi) {
        const double V = PotentialEnergy(run.m, fi);
        return ((EL0 - V) * ReducedInertia(run.m, fi).J / ModelInertia(s, fi) + V - s.E0) * 100 / s.E0;
    };
    double bound = 0;
    for (double fi = 0; fi < 2 * M_PI; fi += 1e-4)
        if (PotentialEnergy(run.m, fi) <= EL0) bound = std::max(bound, std::abs(predicted(fi)));

    double worst = 0;
    for (const Probe& p : run.probes) {
        worst = std::max(worst, std::abs(p.dEPercent));
        // what remains is the RK4 error of a smooth one-coordinate motion at h = 1e-5 s
        EXPECT_NEAR(p.dEPercent, predicted(p.fi1), 1e-6) << "t = " << p.t;
    }
    RecordProperty("max_abs_dE_percent", Figure(worst));
    RecordProperty("series_bound_percent", Figure(bound));
    EXPECT_LE(worst, bound * (1 + 1e-5));  // the grid of 1e-4 rad misses the peak by less
}

// the defaults swing from rest to the far dead centre and back; from 10 rad/s, one turn (0.8 s)
INSTANTIATE_TEST_SUITE_P(SwingAndOneTurn, LagrangeEnergyTest,
                         ::testing::Values(std::pair{"0", 3000}, std::pair{"10", 800}));

}  // namespace
}  // namespace vendrimar::validation
