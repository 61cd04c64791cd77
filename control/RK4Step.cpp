// The classical fourth-order Runge-Kutta step over all N slots of Y.
//
// The time base advances before the first stage, so the four evaluations see Tn + h, Tn + 3h/2
// (twice) and Tn + 2h, one step later than the textbook scheme; only a load that depends on time
// (the sinusoidal moment) feels it. After the step T = Tn + h is one step ahead of the new state.
//
// Every loop runs K over the slots 1..N, the statements of one slot before the next. When N lies
// inside the vectors (N is 10) no subscript and no counter can fail, so those loops index without
// the subscript test; the test after every statement stays.

#include "control/RK4Step.h"


namespace VENDRIMAR_NS {
namespace {

// Y(K) from a stage increment and the start point, as the stages form it.
struct HalfWay {
    static double trial(double increment, double start) { return increment / 2 + start; }
};
struct FullWay {
    static double trial(double increment, double start) { return start + increment; }
};

bool InsideTheVectors(int n) { return n < Vec22::kSlots; }

void CopyStartPoint(SimState& s, int n) {
    if (InsideTheVectors(n)) {
        for (int k = 1; k <= n; ++k) {
            s.K = k;
            s.Y0.unchecked(k) = s.Y.unchecked(k);
        }
    } else {
        for (s.K = 1; s.K <= n; s.K = s.K + 1) s.Y0(s.K) = s.Y(s.K);
    }
    s.K = n >= 1 ? n + 1 : 1;
}

// increment = h·F, then the stage's trial point Y from it
template <class Way>
void StageIncrements(SimState& s, Vec22& increment, int n) {
    if (InsideTheVectors(n)) {
        for (int k = 1; k <= n; ++k) {
            s.K = k;
            double& inc = increment.unchecked(k);
            inc = s.h * s.F.unchecked(k);
            // A trial point is a sum with the increment, so it is not finite whenever the increment
            // is not: one test of it covers both statements, and only a fault looks at which failed.
            const double trial = Way::trial(inc, s.Y0.unchecked(k));
            if (VENDRIMAR_CHECKS && !isGood(trial)) [[unlikely]] {
                chk(inc);
                set(s.Y.unchecked(k), trial);
            }
            s.Y.unchecked(k) = trial;
        }
        s.K = n >= 1 ? n + 1 : 1;
        return;
    }
    for (s.K = 1; s.K <= n; s.K = s.K + 1) {
        set(increment(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), Way::trial(increment(s.K), s.Y0(s.K)));
    }
}

// the last increment, without a trial point
void LastIncrements(SimState& s, int n) {
    if (InsideTheVectors(n)) {
        for (int k = 1; k <= n; ++k) {
            s.K = k;
            set(s.K4.unchecked(k), s.h * s.F.unchecked(k));
        }
        s.K = n >= 1 ? n + 1 : 1;
        return;
    }
    for (s.K = 1; s.K <= n; s.K = s.K + 1) set(s.K4(s.K), s.h * s.F(s.K));
}

// the weighted sum, formed left to right: 2·K2 + K1 + 2·K3 + K4, over 6, plus the start point
double NewState(double k1, double k2, double k3, double k4, double start) {
    return (2 * k2 + k1 + 2 * k3 + k4) / 6 + start;
}

void WeightedSum(SimState& s, int n) {
    if (InsideTheVectors(n)) {
        for (int k = 1; k <= n; ++k) {
            s.K = k;
            set(s.Y.unchecked(k), NewState(s.K1.unchecked(k), s.K2.unchecked(k), s.K3.unchecked(k),
                                           s.K4.unchecked(k), s.Y0.unchecked(k)));
        }
        s.K = n >= 1 ? n + 1 : 1;
        return;
    }
    for (s.K = 1; s.K <= n; s.K = s.K + 1)
        set(s.Y(s.K), NewState(s.K1(s.K), s.K2(s.K), s.K3(s.K), s.K4(s.K), s.Y0(s.K)));
}

}  // namespace

void RK4Step(SimState& s, const Selections& sel) {
    const int n = s.N;

    set(s.Tn, s.Tn + s.h);
    s.T = s.Tn;
    CopyStartPoint(s, n);

    // stage 1 at the start point
    EvalDerivatives(s, sel);
    StageIncrements<HalfWay>(s, s.K1, n);

    // stages 2 and 3 at the half step
    set(s.T, s.h / 2 + s.Tn);
    EvalDerivatives(s, sel);
    StageIncrements<HalfWay>(s, s.K2, n);
    EvalDerivatives(s, sel);
    StageIncrements<FullWay>(s, s.K3, n);

    // stage 4 at the full step
    set(s.T, s.Tn + s.h);
    EvalDerivatives(s, sel);
    LastIncrements(s, n);

    WeightedSum(s, n);
}

}  // namespace VENDRIMAR_NS
