// The two rigid models of the four methods switched on, the virtual displacements (Option10) and
// Lagrange's equations of the first kind (Option11), against the exact rigid reference (its own
// derivation, integrated by Boost.Odeint at 1e-12) and against each other. Both are exact models of
// the rigid mechanism: what separates them from the reference is the integrator's error alone, and
// for the first kind the constraint drift that its stabilisation holds down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "models/Kinematics.h"
#include "models/Loads.h"
#include "models/Models.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

struct Method {
    const char* name;
    OptionButton option;
};
void PrintTo(const Method& m, std::ostream* os) { *os << m.name; }
const Method kVirtual{"virtualDisplacements", OptionButton::Option10};
const Method kFirstKind{"firstKind", OptionButton::Option11};
std::string NameOf(const ::testing::TestParamInfo<Method>& info) { return info.param.name; }

void Choose(testing::Harness& t, const Method& method) {
    t.win.fourMethods = true;
    t.win.select(method.option);
}

// A run of the default mechanism from fi10 = 0 at w10, sampled at every update, and the reference.
struct RigidRun {
    RigidRun(const Method& method, const char* w10, int pumps, const char* M0 = "0", const char* Fr = "0") {
        t.setText(Text7, w10);
        t.setText(Text8, M0);
        t.setText(Text17, Fr);
        Choose(t, method);
        probes = RunAndProbe(t, pumps);
        m = MechanismOf(t);
        ref = Integrate(m, t.s.fi10, t.s.w10, TimesOf(probes));
    }
    double worst(double Probe::*field, double Sample::*exact) const {
        double d = 0;
        for (std::size_t i = 0; i < probes.size(); ++i) d = std::max(d, std::abs(probes[i].*field - ref[i].*exact));
        return d;
    }
    double worstEnergyError() const {
        double d = 0;
        for (const Probe& p : probes) d = std::max(d, std::abs(p.dEPercent));
        return d;
    }
    testing::Harness t;
    std::vector<Probe> probes;
    std::vector<Sample> ref;
    Mechanism m;
};

class RigidMethodTest : public ::testing::TestWithParam<Method> {};

// Two seconds at the default step: the free swing from rest and the turning crank from 10 rad/s. The
// read-out dE% is then the integrator's error alone (the models' inertia is exact), well under the
// read-out's last digits.
TEST_P(RigidMethodTest, FollowsTheReferenceAndKeepsItsEnergy) {
    for (const char* w10 : {"0", "10"}) {
        const RigidRun run(GetParam(), w10, 2000);
        ASSERT_TRUE(run.t.win.messages.empty());
        const double dfi = run.worst(&Probe::fi1, &Sample::fi), dw = run.worst(&Probe::w1, &Sample::w);
        const double dE = run.worstEnergyError();
        EXPECT_LT(dfi, 1e-9) << "w10 = " << w10;
        EXPECT_LT(dw, 1e-8) << "w10 = " << w10;
        EXPECT_LT(dE, 1e-9) << "w10 = " << w10;
        RecordProperty(std::string("w10_") + w10 + "_max_dfi1_rad", Figure(dfi));
        RecordProperty(std::string("w10_") + w10 + "_max_dw1_rad_s", Figure(dw));
        RecordProperty(std::string("w10_") + w10 + "_max_abs_dE_percent", Figure(dE));
    }
}

// The state after 0.96 s from the state Start loads (made with h = 0, so that its run leaves it as it
// is), under a constant moment and with a flywheel; and the energy error of the free motion.
struct StepResult {
    double fi1, w1, energyError;
};
StepResult After(const Method& method, double h, const char* M0) {
    testing::Harness t;
    t.setText(Text7, "10");
    t.setText(Text8, M0);
    t.setText(Text24, "0,3");
    t.setText(Text18, "0");
    Choose(t, method);
    t.win.onPump = [&t](int) { Stop(t.sim); };
    t.startFrozen();
    EXPECT_TRUE(t.win.messages.empty());
    t.s.h = h;
    const long steps = std::lround(0.96 / h);
    for (long i = 0; i < steps; ++i) RK4Step(t.s, ReadSelections(t.win));
    CopyStateToNames(t.s);
    t.s.X1 = math::cos(t.s.fi1) * t.s.L1;
    t.s.Y1 = math::sin(t.s.fi1) * t.s.L1;
    t.s.VX1 = -t.s.L1 * t.s.w1 * math::sin(t.s.fi1);
    t.s.VY1 = t.s.L1 * t.s.w1 * math::cos(t.s.fi1);
    if (method.option == OptionButton::Option10) RigidKinematicsFromRod(t.s);
    return {t.s.Y(1), t.s.Y(6), TotalEnergy(t.s) - t.s.E0};
}

// Halving h cuts the error of the crank's motion, and the energy error of the free motion, about
// sixteenfold: a fourth-order step on an exact model, the first kind's stabilisation included.
TEST_P(RigidMethodTest, ErrorsFallAsTheFourthPowerOfTheStep) {
    const Method& method = GetParam();
    const StepResult exact = After(method, 4e-3 / 8 / 16, "5");
    double previousMotion = 0, previousEnergy = 0;
    for (int halvings = 0; halvings <= 3; ++halvings) {
        const double h = 4e-3 / (1 << halvings);
        const StepResult loaded = After(method, h, "5");
        const double motion = std::max(std::abs(loaded.fi1 - exact.fi1), std::abs(loaded.w1 - exact.w1));
        const double energy = std::abs(After(method, h, "0").energyError);
        RecordProperty("motion_error_at_h" + std::to_string(halvings), Figure(motion));
        RecordProperty("energy_error_J_at_h" + std::to_string(halvings), Figure(energy));
        if (halvings > 0) {
            EXPECT_GT(previousMotion / motion, 12) << "h = " << h;
            EXPECT_LT(previousMotion / motion, 20) << "h = " << h;
            EXPECT_GT(previousEnergy / energy, 12) << "h = " << h;
            EXPECT_LT(previousEnergy / energy, 20) << "h = " << h;
        }
        previousMotion = motion;
        previousEnergy = energy;
    }
}

// Under the gas, which switches four times a turn, the located switch keeps the models on the exact
// motion: from 10 rad/s under a brake and the gas for two seconds (the loaded lesson's set-up), far
// closer to it than the elastic model's joints let that one come.
TEST_P(RigidMethodTest, FollowsTheReferenceUnderTheGas) {
    const RigidRun run(GetParam(), "10", 2000, "30", "200");
    ASSERT_TRUE(run.t.win.messages.empty());
    const double dfi = run.worst(&Probe::fi1, &Sample::fi), dw = run.worst(&Probe::w1, &Sample::w);

    testing::Harness elastic;
    elastic.setText(Text7, "10");
    elastic.setText(Text8, "30");
    elastic.setText(Text17, "200");
    const std::vector<Probe> probes = RunAndProbe(elastic, 2000);
    double elasticDfi = 0;
    for (std::size_t i = 0; i < probes.size(); ++i) elasticDfi = std::max(elasticDfi, std::abs(probes[i].fi1 - run.ref[i].fi));

    EXPECT_LT(dfi, 1e-8);
    EXPECT_LT(dw, 1e-7);
    EXPECT_LT(dfi, elasticDfi / 100) << "the elastic model: " << elasticDfi;
    RecordProperty("max_dfi1_rad", Figure(dfi));
    RecordProperty("max_dw1_rad_s", Figure(dw));
    RecordProperty("elastic_max_dfi1_rad", Figure(elasticDfi));
}

// With the gas on, halving h still cuts the error against the reference about sixteenfold: the
// switches, located inside the steps, cost no order.
TEST_P(RigidMethodTest, KeepsTheFourthOrderUnderTheGas) {
    const Method& method = GetParam();
    double previous = 0;
    for (int halvings = 0; halvings <= 3; ++halvings) {
        const double h = 5e-4 / (1 << halvings);
        testing::Harness t;
        t.setText(Text7, "10");
        t.setText(Text8, "5");
        t.setText(Text17, "300");
        Choose(t, method);
        t.win.onPump = [&t](int) { Stop(t.sim); };
        t.startFrozen();
        ASSERT_TRUE(t.win.messages.empty());
        t.s.h = h;
        const long steps = std::lround(0.96 / h);
        for (long i = 0; i < steps; ++i) RK4Step(t.s, ReadSelections(t.win));
        const Mechanism m = MechanismOf(t);
        const Sample exact = Integrate(m, t.s.fi10, t.s.w10, {t.s.Tn}).back();
        const double error = std::max(std::abs(t.s.Y(1) - exact.fi), std::abs(t.s.Y(6) - exact.w));
        RecordProperty("error_at_h" + std::to_string(halvings), Figure(error));
        if (halvings > 0) {
            EXPECT_GT(previous / error, 12) << "h = " << h << ": " << previous << " then " << error;
            EXPECT_LT(previous / error, 20) << "h = " << h << ": " << previous << " then " << error;
        }
        previous = error;
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, RigidMethodTest, ::testing::Values(kVirtual, kFirstKind), NameOf);

// The work-energy balance under load, step by step (every step an update): the change of the total
// energy equals the work of the resisting moment, −∫Ms·w1 dt, and of the gas, −∫Fg dX3, summed here
// from the motion and the load laws (the program's own loads are never read). The trapezoid errs by
// h³·|P''|/12 per step. The gas does its work piecewise: a step across a switch where the crank pin
// crosses an axis is charged exactly, each side's force over its part of the piston's travel, as the
// models locate the switch inside the step; across a turn of the crank's sense, where the piston
// stands almost still, within ΔFg·|ΔX3|.
struct Load {
    const char* name;
    const char* M0;
    bool sinusoidal;
    const char* Fr;
    const char* J4;
};
struct Balance {
    Method method;
    Load load;
};
void PrintTo(const Balance& b, std::ostream* os) { *os << b.method.name << "_" << b.load.name; }
class RigidBalanceTest : public ::testing::TestWithParam<Balance> {};

TEST_P(RigidBalanceTest, EnergyChangeIsTheWorkOfTheLoads) {
    const auto& [method, load] = GetParam();
    constexpr int kSteps = 100000;  // one second
    testing::Harness t;
    t.setText(Text7, "15");
    t.setText(Text8, load.M0);
    t.setText(Text9, "5");
    t.setText(Text17, load.Fr);
    t.setText(Text24, load.J4);
    t.setText(Text52, "1");
    if (load.sinusoidal) t.win.select(OptionButton::Option4);
    Choose(t, method);
    Mechanism m;
    struct Point {
        double t, fi, w, x3, power;
    } last{}, beforeLast{};
    double work = 0, allowance = 0, quadrature = 0, worstRatio = 0, largest = 0, E0 = 0;
    t.win.onPump = [&](int pump) {
        const SimState& s = t.s;
        if (pump == 1) {
            m = MechanismOf(t);
            E0 = s.E0;
            last = Point{0, s.fi10, s.w10, GeometryAt(m, s.fi10).xB, -ResistingMoment(m, 0) * s.w10};
        }
        const Point p{s.Tn, s.Y(1), s.Y(6), s.X3, -ResistingMoment(m, s.Tn) * s.Y(6)};
        if (pump > 1) quadrature += 2 * 2 * std::abs(p.power - 2 * last.power + beforeLast.power) * (p.t - last.t) / 12;
        work += (last.power + p.power) * (p.t - last.t) / 2;
        const double gasBefore = GasForce(m, last.fi, last.w), gasNow = GasForce(m, p.fi, p.w);
        const double quarter = M_PI / 2, axis = std::floor(std::max(last.fi, p.fi) / quarter) * quarter;
        if (gasBefore == gasNow) {
            work -= gasBefore * (p.x3 - last.x3);
        } else if (axis > std::min(last.fi, p.fi)) {
            const double x3 = GeometryAt(m, axis).xB;
            work -= gasBefore * (x3 - last.x3) + gasNow * (p.x3 - x3);
        } else {
            work -= (gasBefore + gasNow) / 2 * (p.x3 - last.x3);
            allowance += std::abs(gasNow - gasBefore) * std::abs(p.x3 - last.x3);
        }
        beforeLast = last;
        last = p;
        const double residual = (s.E - E0) - work;
        if (pump > 1) worstRatio = std::max(worstRatio, std::abs(residual) / (allowance + quadrature + 1e-11 * E0));
        largest = std::max(largest, std::abs(residual));
        if (pump == kSteps) Stop(t.sim);
    };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty());
    EXPECT_LT(worstRatio, 1) << "the residual reached that many times its bound";
    RecordProperty("max_residual_J", Figure(largest));
    RecordProperty("max_residual_over_bound", Figure(worstRatio));
    RecordProperty("work_J", Figure(work));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, RigidBalanceTest,
    ::testing::Values(Balance{kVirtual, {"brakedWithFlywheel", "5", false, "0", "0,5"}},
                      Balance{kVirtual, {"sinusoidal", "30", true, "0", "0"}},
                      Balance{kVirtual, {"gas", "30", false, "200", "0"}},
                      Balance{kFirstKind, {"brakedWithFlywheel", "5", false, "0", "0,5"}},
                      Balance{kFirstKind, {"sinusoidal", "30", true, "0", "0"}},
                      Balance{kFirstKind, {"gas", "30", false, "200", "0"}}),
    [](const ::testing::TestParamInfo<Balance>& info) {
        return std::string(info.param.method.name) + "_" + info.param.load.name;
    });

// The two models, derived in different ways (one coordinate by the virtual powers; five coordinates,
// four constraints and their multipliers), move alike under every load: both moment laws, the
// flywheel, the gas with its switching rule.
TEST(RigidMethods, VirtualDisplacementsAndFirstKindAgree) {
    struct Load {
        const char* M0;
        bool sinusoidal;
        const char* Fr;
    };
    for (const Load& load : {Load{"5", false, "0"}, Load{"30", true, "0"}, Load{"30", false, "200"}}) {
        std::vector<Probe> runs[2];
        for (int k = 0; k < 2; ++k) {
            testing::Harness t;
            t.setText(Text7, "15");
            t.setText(Text8, load.M0);
            t.setText(Text9, "5");
            t.setText(Text17, load.Fr);
            t.setText(Text24, "0,5");
            if (load.sinusoidal) t.win.select(OptionButton::Option4);
            Choose(t, k == 0 ? kVirtual : kFirstKind);
            runs[k] = RunAndProbe(t, 1000);
            ASSERT_TRUE(t.win.messages.empty());
        }
        double dfi = 0, dw = 0;
        for (std::size_t i = 0; i < runs[0].size(); ++i) {
            dfi = std::max(dfi, std::abs(runs[0][i].fi1 - runs[1][i].fi1));
            dw = std::max(dw, std::abs(runs[0][i].w1 - runs[1][i].w1));
        }
        EXPECT_LT(dfi, 1e-9) << "M0 = " << load.M0 << ", Fr = " << load.Fr;
        EXPECT_LT(dw, 1e-8) << "M0 = " << load.M0 << ", Fr = " << load.Fr;
        RecordProperty(std::string("M0_") + load.M0 + (load.sinusoidal ? "_sine" : "") + "_Fr_" + load.Fr + "_max_dfi1",
                       Figure(dfi));
    }
}

// The multipliers of the first kind are the joint forces Newton's and Euler's laws give the rigid
// mechanism, at states sampled over a turn, turning either way, braked and under the gas.
TEST(RigidMethods, FirstKindMultipliersAreTheNewtonEulerJointForces) {
    testing::Harness t;
    t.setText(Text8, "7");
    t.setText(Text17, "300");
    t.setText(Text24, "0,5");
    t.setText(Text18, "0");
    Choose(t, kFirstKind);
    t.win.onPump = [&t](int) { Stop(t.sim); };
    t.startFrozen();
    ASSERT_TRUE(t.win.messages.empty());
    const Mechanism m = MechanismOf(t);
    SimState& s = t.s;
    double worst = 0;
    for (double w : {0.0, 10.0, -7.0}) {
        for (double fi = -3; fi <= 7; fi += 0.29) {
            s.fi1 = fi;
            s.w1 = w;
            RigidKinematics(s);
            s.Y(1) = fi, s.Y(2) = s.fi2, s.Y(3) = s.X2, s.Y(4) = s.Y2, s.Y(5) = s.X3;
            s.Y(6) = w, s.Y(7) = s.w2, s.Y(8) = s.VX2, s.Y(9) = s.VY2, s.Y(10) = s.VX3;
            s.T = 0;
            HoldGasStroke(s, GasStrokeOfCrank(s, fi, w));  // the stroke of this state
            DiffurFirstKind(s, MomentLaw::Constant);
            const JointForces f = RigidJointForces(m, fi, w);
            const double scale = math::hypot(f.F21X, f.F21Y) + math::hypot(f.F23X, f.F23Y);
            for (auto [model, exact] : {std::pair{s.F21X, f.F21X}, {s.F21Y, f.F21Y}, {s.F23X, f.F23X}, {s.F23Y, f.F23Y}}) {
                EXPECT_NEAR(model, exact, 1e-12 * scale) << "fi = " << fi << ", w = " << w;
                worst = std::max(worst, std::abs(model - exact) / scale);
            }
            EXPECT_NEAR(s.F(6), CrankAcceleration(m, fi, w), 1e-12 * (1 + std::abs(s.F(6))));
            EXPECT_EQ(s.Fj21X + s.Fj21Y + s.Fj23X + s.Fj23Y, 0);
        }
    }
    RecordProperty("max_rel_reaction_error", Figure(worst));
}

}  // namespace
}  // namespace vendrimar::validation
