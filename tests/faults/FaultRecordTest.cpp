// What a fault leaves: the program's step against the statement-by-statement reference step, the whole record compared field by
// field and bit for bit, after faults of every kind (an overflow, an invalid operation such as 0/0,
// the square root of a negative number, a zero denominator, a subscript) in every stage of every
// model, after clean steps, and from records that an earlier fault left behind. Each case also
// checks that the reference really stops where the case says, so the table covers what its names
// claim.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "control/RK4Step.h"
#include "core/Math.h"
#include "core/RunTimeError.h"
#include "faults/RecordFields.h"
#include "faults/ReferenceStep.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using reference::Progress;
using testing::NonFiniteReals;
using testing::RecordDifferences;

enum class Model { Elastic, Lagrange, TestRotor, Virtual, FirstKind };  // the last two: the four methods on

reference::Selections SelectionsOf(Model m, bool sinusoidal) {
    reference::Selections sel;
    sel.test = m == Model::TestRotor;
    sel.elastic = m == Model::Elastic || m == Model::TestRotor;  // the test mode leaves the method as it was
    sel.lagrange = m == Model::Lagrange;
    sel.virtualDisplacements = m == Model::Virtual;
    sel.firstKind = m == Model::FirstKind;
    sel.allMethods = sel.virtualDisplacements || sel.firstKind;
    sel.sinusoidalMoment = sinusoidal;
    return sel;
}

// The same model selected in the window.
Selections WindowSelections(Model m, bool sinusoidal) {
    testing::Harness t;
    t.win.fourMethods = m == Model::Virtual || m == Model::FirstKind;
    t.win.select(m == Model::TestRotor ? OptionButton::Option1 : OptionButton::Option2);
    t.win.select(m == Model::Lagrange    ? OptionButton::Option9
                 : m == Model::Virtual   ? OptionButton::Option10
                 : m == Model::FirstKind ? OptionButton::Option11
                                         : OptionButton::Option8);
    t.win.select(sinusoidal ? OptionButton::Option4 : OptionButton::Option5);
    return ReadSelections(t.win);
}

// The default mechanism (m = 1, 2, 3 kg, L = 1, 2 m) at rest in its rigid configuration at fi1 = 0.
SimState RestingMechanism() {
    SimState s;
    s.Pi = 3.141592654;
    s.g = 9.81;
    s.N = 10;
    s.m1 = 1, s.m2 = 2, s.m3 = 3, s.L1 = 1, s.L2 = 2, s.Lam = 0.5;
    s.J1 = 1.0 / 3, s.J2 = 2.0 / 3;
    s.kF = 1e9, s.kj = 1e4, s.h = 1e-5;
    s.Y(3) = 2;  // rod centre
    s.Y(5) = 3;  // piston
    s.X1 = 1;    // the crank pin as the run loop stores it
    return s;
}

// The crank angle at which the given stage evaluates the derivatives, the step run on a copy.
double CrankAngleAtStage(const SimState& s, const reference::Selections& sel, int stage) {
    SimState copy = s;
    Progress p;
    double angle = NAN;
    p.atDerivatives = [&](const SimState& at, int st) {
        if (st == stage) angle = at.Y(1);
    };
    try {
        reference::RK4Step(copy, sel, p);
    } catch (const RunTimeError&) {
    }
    return angle;
}

// Moves the start angle Y(1) so that the given stage evaluates at the target angle, to round-off:
// the way there depends on the start angle only through the accelerations, so a few rounds settle.
void LandCrankAt(SimState& s, const reference::Selections& sel, int stage, double target) {
    for (int round = 0; round < 8; ++round) {
        const double at = CrankAngleAtStage(s, sel, stage);
        if (std::isnan(at) || at == target) return;
        s.Y(1) += target - at;
    }
}

// A step of the exact rigid models that the program splits at a gas switch: its new state lies
// where the gas force is another than the one the step held. The reference does not split.
bool SplitByTheProgram(Model m, const SimState& after) {
    if (m != Model::Virtual && m != Model::FirstKind) return false;
    if (after.Fr == 0) return false;
    const double X1 = math::cos(after.Y(1)) * after.L1, Y1 = math::sin(after.Y(1)) * after.L1, w1 = after.Y(6);
    const int end = X1 > 0 && Y1 > 0 ? (w1 >= 0 ? 1 : 2) : X1 > 0 && Y1 < 0 ? 2 : 0;
    auto force = [&](int stroke) { return stroke == 1 ? after.Fr : stroke == 2 ? 0.2 * after.Fr : 0; };
    return force(end) != force(after.Stroke);
}

struct Outcome {
    SimState record;
    bool failed = false;
    ErrorKind kind{};
};

template <class Take>
Outcome ProgramStep(const SimState& before, const Selections& sel, Take take) {
    Outcome out{before};
    try {
        take(out.record, sel);
    } catch (const RunTimeError& e) {
        out.failed = true;
        out.kind = e.kind();
    }
    return out;
}

void TakeTheStep(SimState& s, const Selections& sel) { RK4Step(s, sel); }

struct Case {
    std::string name;
    Model model;
    bool sinusoidal;
    std::function<void(SimState&, const reference::Selections&)> setUp;
    bool fails;        // the step raises an error
    int stage;         // where the reference stops
    Progress::Phase phase;
    std::string target;  // the reals the fault left not finite, by a space; empty: nothing stored
    ErrorKind kind = ErrorKind::Arithmetic;
};

class FaultRecordTest : public ::testing::TestWithParam<Case> {};

TEST_P(FaultRecordTest, ProgramLeavesTheReferenceRecord) {
    const Case& c = GetParam();
    const reference::Selections sel = SelectionsOf(c.model, c.sinusoidal);
    SimState before = RestingMechanism();
    c.setUp(before, sel);

    // the reference, statement by statement
    SimState expected = before;
    Progress progress;
    bool referenceFailed = false;
    ErrorKind referenceKind{};
    try {
        reference::RK4Step(expected, sel, progress);
    } catch (const RunTimeError& e) {
        referenceFailed = true;
        referenceKind = e.kind();
    }
    ASSERT_EQ(referenceFailed, c.fails) << "the case does not fault as it says";
    ASSERT_FALSE(!referenceFailed && SplitByTheProgram(c.model, expected)) << "the case crosses a gas switch";
    if (c.fails) {
        EXPECT_EQ(referenceKind, c.kind);
        EXPECT_EQ(progress.stage, c.stage) << "stopped in another stage";
        EXPECT_EQ(progress.phase, c.phase) << "stopped in another part of the stage";
        std::vector<std::string> now = NonFiniteReals(expected), earlier = NonFiniteReals(before);
        std::erase_if(now, [&](const std::string& f) { return std::ranges::count(earlier, f) > 0; });
        std::vector<std::string> target;
        for (std::size_t at = 0; at < c.target.size();) {
            const std::size_t space = std::min(c.target.find(' ', at), c.target.size());
            target.push_back(c.target.substr(at, space - at));
            at = space + 1;
        }
        std::ranges::sort(now);
        std::ranges::sort(target);
        EXPECT_EQ(now, target) << "another statement failed";
    }

    // the program, through its window's selections
    const Outcome program = ProgramStep(before, WindowSelections(c.model, c.sinusoidal), TakeTheStep);
    EXPECT_EQ(program.failed, referenceFailed);
    if (program.failed && referenceFailed) {
        EXPECT_EQ(program.kind, referenceKind);
    }
    const std::vector<std::string> differences = RecordDifferences(expected, program.record);
    EXPECT_TRUE(differences.empty()) << "field: reference / program\n" << ::testing::PrintToString(differences);
}

using enum Model;
constexpr auto D = Progress::Derivatives, I = Progress::Increments, W = Progress::WeightedSum;
constexpr double kMax = 1.7976931348623157e308;

// A step of 1 s makes the stages far apart; with the joints cut (kF = kj = 0) the bodies move alone.
void CutJointsLongStep(SimState& s) {
    s.h = 1;
    s.kF = 0;
    s.kj = 0;
}

const Case kCases[] = {
    // clean steps: the record as the reference leaves it, every intermediate of the last stage
    {"elastic_clean", Elastic, false, [](SimState& s, auto&) { s.Y(6) = 3, s.Y(1) = 0.3; }, false, 0, D, ""},
    {"elastic_clean_gas_sinusoidal", Elastic, true,
     [](SimState& s, auto&) { s.Y(1) = 0.5, s.Y(6) = 2, s.Fr = 300, s.M0 = 5, s.w0 = 7, s.Tn = 0.4; }, false, 0, D, ""},
    {"lagrange_clean", Lagrange, false, [](SimState& s, auto&) { s.Y(1) = 2, s.Y(6) = -4; }, false, 0, D, ""},
    {"lagrange_clean_gas_switching_on", Lagrange, true,
     [](SimState& s, auto&) { s.Y(1) = 0.4, s.Y(6) = 2, s.X1 = 0.9, s.Y1 = 0.4, s.Fr = 300, s.M0 = 2, s.w0 = 3; },
     false, 0, D, ""},
    {"test_rotor_clean", TestRotor, true,
     [](SimState& s, auto&) { s.M0 = 2, s.w0 = 5, s.Y(6) = 1, s.F(3) = 0.25, s.Tn = 1; }, false, 0, D, ""},
    {"slots_none_before_any_start", Elastic, false, [](SimState& s, auto&) { s.N = 0; }, false, 0, D, ""},
    {"slots_three", Lagrange, false, [](SimState& s, auto&) { s.N = 3, s.Y(1) = 1, s.Y(6) = 1; }, false, 0, D, ""},
    {"lagrange_gas_test_reads_a_stale_nan", Lagrange, false,
     [](SimState& s, auto&) { s.Y(1) = 0.4, s.X1 = NAN, s.Y1 = 0.4, s.Fr = 300; }, false, 0, D, ""},

    // the elastic model: overflows in every stage, from a start at rest under gravity
    {"elastic_overflow_stage1", Elastic, false, [](SimState& s, auto&) { s.kF = 1e308, s.Y(3) = 4; }, true, 1, D,
     "F21X"},
    {"elastic_overflow_stage2", Elastic, false,  // the rod's falling speed meets a huge damper
     [](SimState& s, auto&) { s.h = 1, s.kF = 0, s.kj = 1e308; }, true, 2, D, "Fj21Y"},
    {"elastic_overflow_stage3", Elastic, false,  // the rod's displacement meets a huge spring
     [](SimState& s, auto&) { s.h = 1, s.kF = 1e308, s.kj = 0; }, true, 3, D, "F21X"},
    {"elastic_overflow_stage4", Elastic, false,  // the displacement grows from stage 3 to 4
     [](SimState& s, auto&) { s.h = 1, s.kF = 2.5e307, s.kj = 0; }, true, 4, D, "FY2"},
    {"elastic_invalid_0_by_0", Elastic, false, [](SimState& s, auto&) { s.m3 = 0; }, true, 1, D, "F(10)"},
    {"elastic_zero_denominator", Elastic, false, [](SimState& s, auto&) { s.J1 = 0; }, true, 1, D, "F(6)"},
    {"elastic_trial_point_overflow_stage1", Elastic, false,
     [](SimState& s, auto&) { CutJointsLongStep(s), s.Y(5) = 1.6e308, s.Y(10) = 0.8e308; }, true, 1, I, "Y(5)"},
    {"elastic_trial_point_overflow_stage2", Elastic, false,  // a driven crank gains speed in stage 1
     [](SimState& s, auto&) { CutJointsLongStep(s), s.Y(1) = 1.7e308, s.M0 = -0.2e308; }, true, 2, I, "Y(1)"},
    {"elastic_trial_point_overflow_stage3", Elastic, false,
     [](SimState& s, auto&) { CutJointsLongStep(s), s.Y(5) = 1.2e308, s.Y(10) = 0.6e308; }, true, 3, I, "Y(5)"},
    {"elastic_weighted_sum_overflow", Elastic, false,
     [](SimState& s, auto&) { CutJointsLongStep(s), s.Y(5) = -1e308, s.Y(10) = 1e308; }, true, 4, W, "Y(5)"},
    {"elastic_hidden_denominator_overflow", Elastic, false,  // MJ1 / inf would be 0
     [](SimState& s, auto&) { s.J1 = 1e308, s.J4 = 1e308; }, true, 1, D, ""},
    {"elastic_left_an_infinite_angle", Elastic, false, [](SimState& s, auto&) { s.Y(1) = INFINITY; }, true, 1, D,
     "Y0(1) fi1 X1"},  // the copies never fail
    {"slots_past_the_vectors", Elastic, false, [](SimState& s, auto&) { s.N = 22; }, true, 0, Progress::TimeBase,
     "", ErrorKind::Subscript},

    // the Lagrange model
    {"lagrange_overflow_stage1", Lagrange, false, [](SimState& s, auto&) { s.M0 = -1e308, s.J4 = -0.5; }, true, 1,
     D, "F(6)"},
    {"lagrange_overflow_stage2", Lagrange, false,  // w1 squared
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -1e308; }, true, 2, D, "F(6)"},
    {"lagrange_overflow_stage3", Lagrange, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -2e150; }, true, 3, D, "F(6)"},
    {"lagrange_overflow_stage4", Lagrange, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -2e75; }, true, 4, D, "F(6)"},
    {"lagrange_invalid_0_by_0", Lagrange, false,  // no crank: Jpr = 0, and nothing moves it
     [](SimState& s, auto&) { s.L1 = 0, s.Lam = 0; }, true, 1, D, "F(6)"},
    {"lagrange_invalid_infinity_times_0_stage2", Lagrange, false,  // w1² = inf meets Jd = 0 at fi1 = 0
     [](SimState& s, auto&) { s.h = 1, s.M0 = -1e308; }, true, 2, D, "F(6)"},
    {"lagrange_hidden_q_squared_overflow", Lagrange, false,  // cos² / inf would be 0
     [](SimState& s, auto&) { s.Lam = 2e77, s.Y(1) = 1; }, true, 1, D, ""},
    {"lagrange_hidden_q_cubed_overflow", Lagrange, false,
     [](SimState& s, auto&) { s.Lam = 2e52, s.Y(1) = 1; }, true, 1, D, ""},
    {"lagrange_hidden_denominator_overflow", Lagrange, false,  // Jpr + J4
     [](SimState& s, auto&) { s.L1 = 1e153, s.J4 = 0.9995 * kMax; }, true, 1, D, ""},
    {"lagrange_trial_point_overflow_stage3", Lagrange, false,  // a slot the model does not write
     [](SimState& s, auto&) { s.h = 1, s.Y(7) = 1.2e308, s.F(7) = 0.6e308; }, true, 3, I, "Y(7)"},
    {"lagrange_unread_trial_point_overflow_stage1", Lagrange, false,  // the rod's angle, halfway; its
     [](SimState& s, auto&) {  // velocity falls so fast that the third trial point stays finite
         s.h = 1, s.Y(2) = 1.75e308, s.Y(7) = 0.12e308, s.F(7) = -0.6e308;
     },
     true, 1, I, "Y(2)"},
    {"lagrange_weighted_sum_overflow", Lagrange, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(7) = 0.9e308, s.F(7) = -kMax; }, true, 4, W, "Y(7)"},

    // the virtual displacements: the exact model, which writes every slot of F
    {"virtual_clean", Virtual, false, [](SimState& s, auto&) { s.Y(1) = 2, s.Y(6) = -4, s.F(7) = 5; }, false, 0, D, ""},
    {"virtual_clean_gas_working_stroke", Virtual, true,
     [](SimState& s, auto&) { s.Y(1) = 0.4, s.Y(6) = 2, s.X1 = 0.9, s.Y1 = 0.4, s.Fr = 300, s.M0 = 2, s.w0 = 3; },
     false, 0, D, ""},
    {"virtual_clean_compression", Virtual, false,
     [](SimState& s, auto&) { s.Y(1) = -0.4, s.Y(6) = 2, s.X1 = 0.9, s.Y1 = -0.4, s.Fr = 300, s.J4 = 0.5; }, false,
     0, D, ""},
    {"virtual_stored_crank_pin_unread", Virtual, false,  // the stroke comes from the state
     [](SimState& s, auto&) { s.Y(1) = 0.4, s.X1 = NAN, s.Y1 = 0.4, s.Fr = 300; }, false, 0, D, ""},
    {"virtual_overflow_stage1", Virtual, false, [](SimState& s, auto&) { s.M0 = -1e308, s.J4 = -0.5; }, true, 1,
     D, "F(6)"},
    {"virtual_overflow_stage2", Virtual, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -1e308; }, true, 2, D, "F(6)"},
    {"virtual_overflow_stage3", Virtual, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -2e150; }, true, 3, D, "F(6)"},
    {"virtual_overflow_stage4", Virtual, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -2e75; }, true, 4, D, "F(6)"},
    {"virtual_invalid_0_by_0", Virtual, false,  // no crank and nothing on it: Jpr = 0
     [](SimState& s, auto&) { s.L1 = 0, s.Lam = 0, s.J1 = 0; }, true, 1, D, "F(6)"},
    {"virtual_hidden_denominator_overflow", Virtual, false,  // Jpr + J4
     [](SimState& s, auto&) { s.J1 = 1e308, s.J4 = 1e308; }, true, 1, D, ""},
    {"virtual_hidden_inertia_overflow", Virtual, false,  // Jpr itself, a statement of its own
     [](SimState& s, auto&) { s.Y(1) = 1.2, s.m3 = kMax; }, true, 1, D, "Jpr"},
    {"virtual_hidden_square_root_of_infinity", Virtual, false,  // L2² overflows: the rod's projection
     [](SimState& s, auto&) { s.L2 = 1e155; }, true, 1, D, ""},
    {"virtual_gas_moment_overflow", Virtual, false,
     [](SimState& s, auto&) { s.Y(1) = 1.2, s.X1 = 0.9, s.Y1 = 0.4, s.Fr = kMax, s.Y(6) = 1; }, true, 1, D, "Ms"},
    {"virtual_left_an_infinite_rod_slot", Virtual, false, [](SimState& s, auto&) { s.Y(3) = INFINITY; }, true, 1,
     I, "Y0(3)"},
    {"virtual_trial_point_overflow_stage1", Virtual, false,
     [](SimState& s, auto&) { s.h = 1e300, s.Y(1) = 1.5e308, s.Y(6) = 1e8; }, true, 1, I, "Y(1)"},

    // the first kind: the elastic model's state and loads, the multipliers solved
    {"first_kind_clean", FirstKind, false, [](SimState& s, auto&) { s.Y(1) = 0.3, s.Y(6) = 3; }, false, 0, D, ""},
    {"first_kind_clean_gas_sinusoidal", FirstKind, true,
     [](SimState& s, auto&) { s.Y(1) = 0.4, s.Y(6) = 2, s.X1 = 0.9, s.Y1 = 0.4, s.Fr = 300, s.M0 = 2, s.w0 = 3; },
     false, 0, D, ""},
    {"first_kind_clean_massless_piston", FirstKind, false,  // the whole system, statement by statement
     [](SimState& s, auto&) { s.m3 = 0, s.Y(1) = 0.3, s.Y(6) = 3; }, false, 0, D, ""},
    {"first_kind_singular_without_mass", FirstKind, false,
     [](SimState& s, auto&) { s.m1 = s.m2 = s.m3 = s.J1 = s.J2 = 0; }, true, 1, D, ""},
    {"first_kind_singular_constraints", FirstKind, false,  // no crank, no rod: two joints are one
     [](SimState& s, auto&) { s.L1 = s.L2 = s.Lam = 0; }, true, 1, D, ""},
    {"first_kind_overflow_stage1", FirstKind, false, [](SimState& s, auto&) { s.M0 = -1e308, s.J4 = -0.5; }, true,
     1, D, ""},
    {"first_kind_overflow_stage3", FirstKind, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -2e150; }, true, 3, D, ""},
    {"first_kind_overflow_stage4", FirstKind, false,
     [](SimState& s, auto&) { s.h = 1, s.Y(1) = 0.5, s.M0 = -2e75; }, true, 4, D, ""},
    {"first_kind_hidden_mass_overflow", FirstKind, false,  // 1 / inf is 0
     [](SimState& s, auto&) { s.J1 = 1e308, s.J4 = 1e308; }, true, 1, D, ""},
    {"first_kind_left_an_infinite_rod_angle", FirstKind, false, [](SimState& s, auto&) { s.Y(2) = INFINITY; },
     true, 1, D, "Y0(2) fi2"},
};

// The square root of a negative number (the crank pin beyond the rod's reach, L1 > L2) and a zero
// denominator (the rod upright, L2x = 0: in the Lagrange model's gas moment, in the velocity ratios
// of the virtual displacements), each met first in the given stage.
std::vector<Case> GasMomentCases() {
    std::vector<Case> out;
    for (int stage = 1; stage <= 4; ++stage) {
        auto common = [](SimState& s) {
            s.h = 1e-3, s.Fr = 100, s.M0 = -100, s.Y(6) = 20, s.X1 = 0.4, s.Y1 = 0.5;
        };
        out.push_back({"lagrange_sqrt_of_negative_stage" + std::to_string(stage), Lagrange, false,
                       [stage, common](SimState& s, const reference::Selections& sel) {
                           common(s);
                           s.L2 = 0.9, s.Lam = s.L1 / s.L2;
                           const double reach = std::asin(0.9);  // |Y1| > L2 beyond it
                           s.Y(1) = reach - 0.1;
                           LandCrankAt(s, sel, stage, reach + 1e-9);
                       },
                       true, stage, D, ""});
        out.push_back({"lagrange_zero_denominator_stage" + std::to_string(stage), Lagrange, false,
                       [stage, common](SimState& s, const reference::Selections& sel) {
                           common(s);
                           s.L2 = 1, s.Lam = 1;
                           s.Y(1) = M_PI / 2 - 0.1;
                           LandCrankAt(s, sel, stage, M_PI / 2);  // sin = 1: Y1 = L2
                       },
                       true, stage, D, ""});
    }
    // the virtual displacements form the rod's projection at every evaluation, not only under the gas;
    // the stages' angles of the drive below are not ordered so that a later stage alone goes beyond
    // the rod's reach
    for (Case c : std::vector<Case>(out)) {
        if (c.name.starts_with("lagrange_sqrt") && c.stage > 2) continue;
        c.name.replace(0, std::string("lagrange").size(), "virtual");
        c.model = Virtual;
        out.push_back(c);
    }
    return out;
}

// The test rotor: its moment follows the stage time, T = Tn + h, Tn + 3h/2, Tn + 2h.
std::vector<Case> TestRotorCases() {
    std::vector<Case> out = {
        {"test_rotor_zero_denominator", TestRotor, false, [](SimState& s, auto&) { s.J1 = 0, s.M0 = 1; }, true, 1,
         D, "F(6)"},
        {"test_rotor_hidden_denominator_overflow", TestRotor, false,
         [](SimState& s, auto&) { s.J1 = 1e308, s.J4 = 1e308, s.M0 = 1; }, true, 1, D, ""},
        {"test_rotor_invalid_0_by_0", TestRotor, false, [](SimState& s, auto&) { s.J1 = 0; }, true, 1, D, "F(6)"},
        {"test_rotor_trial_point_overflow_stage1", TestRotor, false,
         [](SimState& s, auto&) { s.h = 1, s.Y(3) = 1.6e308, s.F(3) = 0.8e308; }, true, 1, I, "Y(3)"},
        {"test_rotor_trial_point_overflow_stage2", TestRotor, false,
         [](SimState& s, auto&) { s.h = 1, s.Y(1) = 1.7e308, s.M0 = -0.2e308; }, true, 2, I, "Y(1)"},
        {"test_rotor_trial_point_overflow_stage3", TestRotor, false,
         [](SimState& s, auto&) { s.h = 1, s.Y(3) = 1.2e308, s.F(3) = 0.6e308; }, true, 3, I, "Y(3)"},
        {"test_rotor_weighted_sum_overflow", TestRotor, false,
         [](SimState& s, auto&) { s.h = 1, s.Y(3) = -1e308, s.F(3) = 1e308; }, true, 4, W, "Y(3)"},
        {"test_rotor_left_an_infinite_derivative", TestRotor, false,
         [](SimState& s, auto&) { s.F(8) = -INFINITY; }, true, 1, I, "K1(8)"},
        // The angle's third trial point overflows, while its new state would not: the moment turns
        // from braking (stage 1) to driving (stages 2, 3) and back, and nothing reads the angle.
        {"test_rotor_unread_trial_point_overflow_stage3", TestRotor, true,
         [](SimState& s, auto&) {
             s.h = 1, s.Tn = 0.25, s.w0 = 2 * M_PI, s.J1 = 1, s.M0 = 0.5e308;
             s.Y(1) = 1.75e308, s.Y(6) = -0.5e308 / 3;
         },
         true, 3, I, "Y(1)"},
        // Each halfway trial point of the angle overflows alone: its full way's point and new state
        // stay finite, and so does their sum, because the angle's increments change sign between
        // the stages as the moment turns (M0·sin(w0·T) at T = Tn + h, Tn + 3h/2, Tn + 2h).
        {"test_rotor_unread_trial_point_overflow_stage1", TestRotor, true,
         [](SimState& s, auto&) {
             s.h = 20, s.w0 = std::acos(0.75) / 10, s.Tn = M_PI / 2 / s.w0 - 20, s.J1 = 1, s.M0 = 0.006 * kMax;
             s.Y(1) = 0.58 * kMax, s.Y(6) = 0.0425 * kMax;
         },
         true, 1, I, "Y(1)"},
        {"test_rotor_unread_trial_point_overflow_stage2", TestRotor, true,
         [](SimState& s, auto&) {
             s.h = 4, s.w0 = M_PI / 2, s.Tn = 1, s.J1 = 1, s.M0 = -0.06125 * kMax;
             s.Y(1) = 0.77 * kMax, s.Y(6) = 0;
         },
         true, 2, I, "Y(1)"},
    };
    // the moment M0·sin(w0·T) ≈ M0·w0·T over a tiny inertia overflows once T passes a threshold
    const double thresholds[] = {0.9, 1.25, 0, 1.75};  // between the stage times 1, 1.5 and 2
    for (int stage : {1, 2, 4}) {
        const double J = thresholds[stage - 1] * 1e108 / kMax;
        out.push_back({"test_rotor_overflow_stage" + std::to_string(stage), TestRotor, true,
                       [J](SimState& s, auto&) { s.h = 1, s.J1 = J, s.w0 = 1e-200, s.M0 = 1e308; }, true, stage,
                       D, "F(6)"});
    }
    // w0·T itself overflows: the sine of an infinity is not a number
    const double w0s[] = {1.5e308, 1.5e308, 0, 1e308};
    for (int stage : {1, 2, 4}) {
        const double w0 = w0s[stage - 1], Tn = stage == 1 ? 1 : 0;
        out.push_back({"test_rotor_invalid_stage" + std::to_string(stage), TestRotor, true,
                       [w0, Tn](SimState& s, auto&) { s.h = 1, s.w0 = w0, s.M0 = 1, s.Tn = Tn; }, true, stage, D,
                       "Ms"});
    }
    return out;
}

std::vector<Case> AllCases() {
    std::vector<Case> all(std::begin(kCases), std::end(kCases));
    for (auto& more : {GasMomentCases(), TestRotorCases()}) all.insert(all.end(), more.begin(), more.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultRecordTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The comparison is only whole if the list of fields misses none: the fields, in the record's
// order, must tile it with nothing between them but the padding that aligns the next one.
TEST(RecordFields, CoverTheWholeRecord) {
    std::vector<testing::FieldExtent> extents = testing::FieldExtents();
    std::ranges::sort(extents, {}, &testing::FieldExtent::offset);
    std::size_t end = 0;
    for (const auto& e : extents) {
        const std::size_t aligned = (end + e.alignment - 1) / e.alignment * e.alignment;
        EXPECT_EQ(e.offset, aligned) << "a field is missing from the list before offset " << e.offset;
        end = e.offset + e.size;
    }
    EXPECT_EQ((end + alignof(SimState) - 1) / alignof(SimState) * alignof(SimState), sizeof(SimState))
        << "a field is missing from the list at the end";
}


// Records drawn at random, many of them at the edge of the double range, so that faults fall on
// every statement and every stage, not only on those the table aims at.
class RandomRecordTest : public ::testing::TestWithParam<Model> {};

TEST_P(RandomRecordTest, ProgramLeavesTheReferenceRecord) {
    const Model model = GetParam();
    std::mt19937_64 random(20261222 + static_cast<int>(model));
    // a value of any magnitude and sign, now and then exactly zero or close to the largest double
    auto any = [&random]() {
        const double sign = random() % 2 ? 1 : -1;
        switch (random() % 8) {
            case 0: return 0.0;
            case 1: return sign * std::uniform_real_distribution<double>(0.3, 1)(random) * kMax;
            default: return sign * math::pow(10.0, std::uniform_real_distribution<double>(-3, 308.25)(random));
        }
    };
    // the usual mechanism, one to three of its values replaced by any value
    int faultsPerStage[5] = {};
    int split = 0;  // trials the program splits at a gas switch, which the reference does not
    for (int trial = 0; trial < 20000; ++trial) {
        const bool sinusoidal = random() % 2;
        const reference::Selections sel = SelectionsOf(model, sinusoidal);
        SimState before = RestingMechanism();
        before.Y(1) = 0.7, before.Y(6) = 3, before.Fr = 100, before.M0 = 2, before.w0 = 5, before.Tn = 0.1;
        before.X1 = 0.7, before.Y1 = 0.6;
        // what the model reads
        std::vector<double*> knobs = {&before.M0, &before.w0, &before.h, &before.Tn, &before.J1, &before.J4};
        for (int k = 1; k <= 10; ++k) knobs.push_back(&before.Y(k));
        if (model == Model::TestRotor) {
            for (int k : {2, 3, 7, 8}) knobs.push_back(&before.F(k));  // slots it does not write
        } else {
            for (double* more : {&before.m1, &before.m2, &before.m3, &before.L1, &before.L2, &before.Lam,
                                 &before.J2, &before.Fr, &before.kF, &before.kj, &before.X1, &before.Y1})
                knobs.push_back(more);
            if (model == Model::Lagrange) knobs.push_back(&before.F(7));
            if (model == Model::Virtual) knobs.push_back(&before.L2x);
            if (model == Model::FirstKind) knobs.push_back(&before.Ms);
        }
        for (int changes = 1 + random() % 3; changes > 0; --changes) *knobs[random() % knobs.size()] = any();

        SimState expected = before;
        Progress progress;
        bool referenceFailed = false;
        try {
            reference::RK4Step(expected, sel, progress);
        } catch (const RunTimeError&) {
            referenceFailed = true;
            ++faultsPerStage[progress.stage];
        }
        if (!referenceFailed && SplitByTheProgram(model, expected)) {
            ++split;
            continue;
        }
        const Outcome program = ProgramStep(before, WindowSelections(model, sinusoidal), TakeTheStep);
        ASSERT_EQ(program.failed, referenceFailed) << "trial " << trial;
        const std::vector<std::string> differences = RecordDifferences(expected, program.record);
        ASSERT_TRUE(differences.empty()) << "trial " << trial << ", field: reference / program\n"
                                         << ::testing::PrintToString(differences);
    }
    // The rotor's later stages fail only in the slot loops, when a slot's start and its increment are
    // both near the top of the range; the table above has those.
    EXPECT_LT(split, 2000) << "trials split at a gas switch, not compared";
    const int stagesReached = model == Model::TestRotor ? 2 : 4;
    for (int stage = 1; stage <= stagesReached; ++stage)
        EXPECT_GT(faultsPerStage[stage], 0) << "no fault in stage " << stage;
}

std::string ModelName(const ::testing::TestParamInfo<Model>& info) {
    switch (info.param) {
        case Elastic: return "elastic";
        case Lagrange: return "lagrange";
        case TestRotor: return "test_rotor";
        case Virtual: return "virtual";
        case FirstKind: return "first_kind";
    }
    return "?";
}

INSTANTIATE_TEST_SUITE_P(Models, RandomRecordTest, ::testing::Values(Elastic, Lagrange, TestRotor, Virtual, FirstKind),
                         ModelName);

}  // namespace
}  // namespace vendrimar
