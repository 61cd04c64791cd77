// The step on locals. Why the test at the end finds every fault of the step: a statement's result
// that is not finite makes every sum, difference, product and numerator it enters not finite too
// (inf − inf and 0·inf are NaN), and each evaluation's results all enter the derivatives F, the
// increments h·F and so the new state. Faults hide only where a statement's result is left finite:
// in a denominator (x / inf = 0), in the argument of atan (atan(inf) = π/2), in the radicand of the
// square root, in an operand of a comparison, and in a trial point or stage time that nothing
// later reads. So the test takes the sum of the stage times, each evaluation's denominators, atan
// argument and square root, every unread trial point and the new state: it is not finite if any of
// them is (a sum of finite values that overflows only sends a clean step the slow way). A
// comparison's operands are statements' results that also enter the derivatives. In an unread slot
// whose derivative the model does not write either, the four increments are one value k, and the
// halfway point k/2 + Y0 lies between Y0 and the full way's Y0 + k, where rounding keeps it: it is
// finite when the full way's is, so only the full way's is taken.

#include "control/StraightLineStep.h"

#include <array>

#include "control/RK4Stages.h"
#include "core/Math.h"
#include "models/ElasticJoint.h"
#include "models/FirstKind.h"
#include "models/Lagrange.h"
#include "models/TestRotor.h"
#include "models/VirtualDisplacements.h"

namespace VENDRIMAR_NS {
namespace {

constexpr int kSlots = 10;

// The exact rigid models hold the gas stroke of the step's start: a step whose new state lies where
// the gas force is another is split at the switch, statement by statement (control/GasSwitchStep.h).
// Without a gas force no switch changes anything.
bool LeavesTheStroke(const SimState& s, GasStroke held, const double* next) {
    if (s.Fr == 0) return false;
    const GasStroke end = GasStrokeAt(math::cos(next[1]) * s.L1, math::sin(next[1]) * s.L1, next[6]);
    return GasForceOf(s, end) != GasForceOf(s, held);
}

// Each model: its evaluation on locals, the values in which its faults could hide, the slots of F it
// writes (the others keep the record's values and are integrated all the same), its store.
struct Elastic {
    using Evaluation = ElasticEvaluation;
    // Every slot's trial point enters the next evaluation through sums, differences, products and
    // sines, and so the derivatives and the new state: no trial point needs a test of its own.
    static constexpr bool kReadsEveryTrialPoint = true;
    static constexpr std::array<int, 0> kUnreadWritten{};
    MomentLaw law;
    void begin(const SimState&, Evaluation&) const {}
    void evaluate(const SimState& s, const double* y, double T, Evaluation& e) const {
        EvaluateElastic(s, y, T, law, e);
    }
    // J1 + J4, the same in every evaluation: the first one's stands for all four
    static constexpr bool kHiddenIsConstant = true;
    static double hidden(const Evaluation& e) { return e.inertia; }
    static constexpr bool writes(int) { return true; }
    void store(SimState& s, const Evaluation& e) const { StoreElastic<StoreAsTested>(s, e, law); }
    static bool leavesTheStroke(const SimState&, const Evaluation&, const double*) { return false; }
};

struct Lagrange {
    using Evaluation = LagrangeEvaluation;
    static constexpr bool kReadsEveryTrialPoint = false;  // Y(2..5) only integrated
    static constexpr std::array kUnreadWritten{2, 3, 4, 5};
    MomentLaw law;
    void begin(const SimState& s, Evaluation& e) const { BeginLagrange(s, e); }
    void evaluate(const SimState& s, const double* y, double T, Evaluation& e) const {
        EvaluateLagrange(s, y, T, law, e);
    }
    static constexpr bool kHiddenIsConstant = false;
    static double hidden(const Evaluation& e) {
        const double always = e.Q2 + e.Q3 + e.inertia;
        return e.gasMoment ? always + e.L2x + e.slope : always;
    }
    static constexpr bool writes(int k) { return k <= 6; }
    void store(SimState& s, const Evaluation& e) const {
        StoreLagrange<StoreAsTested>(s, e, law);
        // the gas moment of an earlier stage left its crank pin and rod in the record; the next
        // step's gas test reads them
        s.X1 = e.X1, s.Y1 = e.Y1, s.L2x = e.L2x, s.fi2 = e.fi2;
    }
    static bool leavesTheStroke(const SimState&, const Evaluation&, const double*) { return false; }
};

struct Virtual {
    using Evaluation = VirtualEvaluation;
    // Y(1) and Y(6) alone. The other slots' derivatives are the zeros the model writes in every
    // stage, so their four increments are one value, as in a slot the model does not write: only
    // their full way's trial point needs a test.
    static constexpr bool kReadsEveryTrialPoint = false;
    static constexpr std::array<int, 0> kUnreadWritten{};
    MomentLaw law;
    void begin(const SimState& s, Evaluation& e) const {
        BeginVirtual(s, e);
        e.strokeOfThisState = true;
    }
    void evaluate(const SimState& s, const double* y, double T, Evaluation& e) const {
        EvaluateVirtual(s, y, T, law, e);
    }
    static constexpr bool kHiddenIsConstant = false;
    // the rod's projection: the denominator of the velocity ratios, and the square root
    static double hidden(const Evaluation& e) { return e.L2x + e.inertia; }
    static constexpr bool writes(int) { return true; }
    void store(SimState& s, const Evaluation& e) const {
        HoldGasStroke(s, e.stroke);
        StoreVirtual<StoreAsTested>(s, e, law);
    }
    static bool leavesTheStroke(const SimState& s, const Evaluation& e, const double* next) {
        return LeavesTheStroke(s, e.stroke, next);
    }
};

struct FirstKind {
    using Evaluation = FirstKindEvaluation;
    // Every slot's trial point enters the next evaluation, the positions through the constraints and
    // so the multipliers and the accelerations, the velocities also as the positions' derivatives.
    static constexpr bool kReadsEveryTrialPoint = true;
    static constexpr std::array<int, 0> kUnreadWritten{};
    MomentLaw law;
    void begin(const SimState& s, Evaluation& e) const {
        BeginFirstKind(s, e);
        e.strokeOfThisState = true;
    }
    void evaluate(const SimState& s, const double* y, double T, Evaluation& e) const {
        EvaluateFirstKindKinematics(s, y, T, law, e);
        CollectPivots pivots;
        SolveFirstKind(s, e, pivots);
        EvaluateFirstKindForces(s, y, e);
        // the masses are denominators (M⁻¹); the resultants and moments are stored and enter nothing
        const double masses = (s.J1 + s.J4) + s.J2 + s.m2 + s.m3;
        const double stored = e.FX2 + e.FY2 + e.FX3 + e.MJ1 + e.MJ2;
        e.watched = pivots.sum + masses + stored;
    }
    static constexpr bool kHiddenIsConstant = false;
    static double hidden(const Evaluation& e) { return e.watched; }
    static constexpr bool writes(int) { return true; }
    void store(SimState& s, const Evaluation& e) const {
        HoldGasStroke(s, e.stroke);
        StoreFirstKindKinematics<StoreAsTested>(s, e, law);
        StoreFirstKindForces<StoreAsTested>(s, e);
    }
    static bool leavesTheStroke(const SimState& s, const Evaluation& e, const double* next) {
        return LeavesTheStroke(s, e.stroke, next);
    }
};

struct Rotor {
    using Evaluation = RotorEvaluation;
    static constexpr bool kReadsEveryTrialPoint = false;  // Y(6) alone
    static constexpr std::array kUnreadWritten{1};
    MomentLaw law;
    void begin(const SimState&, Evaluation&) const {}
    void evaluate(const SimState& s, const double* y, double T, Evaluation& e) const {
        EvaluateRotor(s, y, T, law, e);
    }
    // J1 + J4, the same in every evaluation: the first one's stands for all four
    static constexpr bool kHiddenIsConstant = true;
    static double hidden(const Evaluation& e) { return e.inertia; }
    static constexpr bool writes(int k) { return k == 1 || k == 6; }
    void store(SimState& s, const Evaluation& e) const { StoreRotor<StoreAsTested>(s, e, law); }
    static bool leavesTheStroke(const SimState&, const Evaluation&, const double*) { return false; }
};

template <class Model>
bool Step(SimState& s, const Model& model) {
    const double h = s.h;
    typename Model::Evaluation e;
    model.begin(s, e);
    double f[kSlots + 1];
    double y0[kSlots + 1], y[kSlots + 1], k1[kSlots + 1], k2[kSlots + 1], k3[kSlots + 1];
    double k4[kSlots + 1], next[kSlots + 1];
    double watch[kSlots + 1];  // each slot's full-way trial point and new state, summed
    double halfway = 0;        // the halfway trial points of the unread slots the model writes
    auto watchHalfway = [&] {
        for (int k : Model::kUnreadWritten) halfway += y[k];
    };
    for (int k = 1; k <= kSlots; ++k) {
        y0[k] = s.Y.unchecked(k);
        if (!Model::writes(k)) f[k] = s.F.unchecked(k);
    }
    // A slot's derivative in a stage: the evaluation's where the model writes it, else the record's.
    // Read where it lies, not copied first: a copy of slots just stored one by one would wait for
    // each of those stores to reach the cache.
    auto derivative = [&](int k) { return Model::writes(k) ? e.F[k] : f[k]; };
    const double tn = s.Tn + h;
    const double half = h / 2 + tn;
    const double full = tn + h;
    double hidden = 0;

    bool first = true;
    auto derive = [&] {
        if (!Model::kHiddenIsConstant || first) hidden += Model::hidden(e);
        first = false;
    };
    auto evaluate = [&](const double* at, double T) {
        model.evaluate(s, at, T, e);
        derive();
    };

    evaluate(y0, tn);
    for (int k = 1; k <= kSlots; ++k) {
        k1[k] = h * derivative(k);
        y[k] = HalfWayTrial(k1[k], y0[k]);
    }
    watchHalfway();
    evaluate(y, half);
    for (int k = 1; k <= kSlots; ++k) {
        k2[k] = h * derivative(k);
        y[k] = HalfWayTrial(k2[k], y0[k]);
    }
    watchHalfway();
    evaluate(y, half);
    for (int k = 1; k <= kSlots; ++k) {
        k3[k] = h * derivative(k);
        y[k] = FullWayTrial(k3[k], y0[k]);
    }
    evaluate(y, full);
    for (int k = 1; k <= kSlots; ++k) {
        k4[k] = h * derivative(k);
        next[k] = NewState(k1[k], k2[k], k3[k], k4[k], y0[k]);
        watch[k] = Model::kReadsEveryTrialPoint ? next[k] : y[k] + next[k];  // y: the full way's
    }

    // summed in two lanes, odd and even slots, which the compiler can keep in one register
    double odd = 0, even = 0;
    for (int k = 1; k <= kSlots; k += 2) {
        odd += watch[k];
        even += watch[k + 1];
    }
    const double all = tn + half + full + hidden + halfway + odd + even;
    if (VENDRIMAR_CHECKS && !isGood(all)) [[unlikely]]
        return false;
    if (Model::leavesTheStroke(s, e, next)) [[unlikely]]
        return false;

    // the record as the step statement by statement leaves it
    s.Tn = tn;
    s.T = full;
    for (int k = 1; k <= kSlots; ++k) {
        s.Y0.unchecked(k) = y0[k];
        s.K1.unchecked(k) = k1[k];
        s.K2.unchecked(k) = k2[k];
        s.K3.unchecked(k) = k3[k];
        s.K4.unchecked(k) = k4[k];
        s.Y.unchecked(k) = next[k];
    }
    s.K = kSlots + 1;
    model.store(s, e);  // F among the rest
    return true;
}

// Each model's step flattened: every evaluation, its loads and the store inlined, so that the
// evaluations' quantities stay in registers and only the last evaluation's reach the record. This
// file is compiled at -O3, as the benchmarks' yardstick is (CMakeLists.txt), which changes no bit:
// the floating-point flags stay the project's.
[[gnu::flatten]] bool ElasticStep(SimState& s, MomentLaw law) { return Step(s, Elastic{law}); }
[[gnu::flatten]] bool LagrangeStep(SimState& s, MomentLaw law) { return Step(s, Lagrange{law}); }
[[gnu::flatten]] bool VirtualStep(SimState& s, MomentLaw law) { return Step(s, Virtual{law}); }
[[gnu::flatten]] bool FirstKindStep(SimState& s, MomentLaw law) { return Step(s, FirstKind{law}); }

// A body without mass is solved by the whole system, statement by statement.
bool FirstKindStepWithEveryMass(SimState& s, MomentLaw law) {
    const bool massive = (s.J1 + s.J4) != 0 && s.J2 != 0 && s.m2 != 0 && s.m3 != 0;
    return massive && FirstKindStep(s, law);
}
[[gnu::flatten]] bool RotorStep(SimState& s, MomentLaw law) { return Step(s, Rotor{law}); }

using MethodStep = bool (*)(SimState& s, MomentLaw law);

// The straight-line step of each method whose row has one.
struct MethodStepDef {
    Method method;
    MethodStep step;
};
constexpr MethodStepDef kMethodSteps[] = {
    {Method::Elastic, ElasticStep},
    {Method::Lagrange, LagrangeStep},
    {Method::VirtualDisplacements, VirtualStep},  // the row's model; the argument-less variant goes statement by statement
    {Method::FirstKind, FirstKindStepWithEveryMass},
};

// The step of every set of selected methods, so that the step decides by one load: a set of one
// method with a step of its own has it, every other set none.
struct SetStep {
    MethodStep step = nullptr;
    bool further = false;  // taken only with the four methods on
};
constexpr auto kStepOfSet = [] {
    std::array<SetStep, std::size_t{1} << kMethodCount> steps{};
    for (const MethodStepDef& d : kMethodSteps) steps[MethodBit(d.method)] = {d.step, MethodRow(d.method).further};
    return steps;
}();

constexpr bool EveryStepOfItsRow() {
    for (const MethodDef& d : kMethods)
        if (d.straightLineStep != (kStepOfSet[MethodBit(d.method)].step != nullptr)) return false;
    return std::size(kMethodSteps) <= kMethodCount;
}
static_assert(EveryStepOfItsRow(), "a method has a straight-line step here when its row says so, and only then");

}  // namespace

bool StraightLineStep(SimState& s, const Selections& sel) {
    if (s.N != kSlots) return false;
    if (sel.test) return RotorStep(s, sel.moment);
    // one method selected, run as its row, with a step of its own
    const SetStep& taken = kStepOfSet[sel.methods];
    if (!taken.step || (taken.further && !sel.allMethods)) return false;
    return taken.step(s, sel.moment);
}

}  // namespace VENDRIMAR_NS
