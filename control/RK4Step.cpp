// The classical fourth-order Runge-Kutta step over all N slots of Y.
//
// The time base advances before the first stage, so the four evaluations see Tn + h, Tn + 3h/2
// (twice) and Tn + 2h, one step later than the textbook scheme; only a load that depends on time
// (the sinusoidal moment) feels it. After the step T = Tn + h is one step ahead of the new state.
//
// The step is taken straight through on locals when it can be (StraightLineStep.h); otherwise, and
// whenever that finds a fault, statement by statement on the record, where a fault stops at its
// statement and leaves everything before it stored. The exact rigid models' step holds the gas
// stroke and splits itself at a located switch (GasSwitchStep.h).

#include "control/RK4Step.h"

#include "control/GasSwitchStep.h"
#include "control/RK4Stages.h"
#include "control/StraightLineStep.h"

namespace VENDRIMAR_NS {
namespace {

// Every loop runs K over the slots 1..N, with N taken once as the loop begins, the statements of
// one slot before the next. A slot outside the vectors is the subscript error of its statement.

void CopyStartPoint(SimState& s) {
    const int n = s.N;
    for (s.K = 1; s.K <= n; s.K = s.K + 1) s.Y0(s.K) = s.Y(s.K);
}

// increment = h·F, then the stage's trial point Y from it
template <double (*Trial)(double increment, double start)>
void StageIncrements(SimState& s, Vec22& increment) {
    const int n = s.N;
    for (s.K = 1; s.K <= n; s.K = s.K + 1) {
        set(increment(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), Trial(increment(s.K), s.Y0(s.K)));
    }
}

// the last increment, without a trial point
void LastIncrements(SimState& s) {
    const int n = s.N;
    for (s.K = 1; s.K <= n; s.K = s.K + 1) set(s.K4(s.K), s.h * s.F(s.K));
}

void WeightedSum(SimState& s) {
    const int n = s.N;
    for (s.K = 1; s.K <= n; s.K = s.K + 1)
        set(s.Y(s.K), NewState(s.K1(s.K), s.K2(s.K), s.K3(s.K), s.K4(s.K), s.Y0(s.K)));
}

// The evaluation of one stage, and its observer told of it.
void EvalStage(SimState& s, const Selections& sel, int stage) {
    EvalDerivatives(s, sel);
    if (sel.stages) sel.stages->evaluated(s, stage);
}

}  // namespace

void RK4Stages(SimState& s, const Selections& sel) {
    s.T = s.Tn;
    CopyStartPoint(s);

    // stage 1 at the start point
    EvalStage(s, sel, 1);
    StageIncrements<HalfWayTrial>(s, s.K1);

    // stages 2 and 3 at the half step
    set(s.T, s.h / 2 + s.Tn);
    EvalStage(s, sel, 2);
    StageIncrements<HalfWayTrial>(s, s.K2);
    EvalStage(s, sel, 3);
    StageIncrements<FullWayTrial>(s, s.K3);

    // stage 4 at the full step
    set(s.T, s.Tn + s.h);
    EvalStage(s, sel, 4);
    LastIncrements(s);

    WeightedSum(s);
}

void RK4StepStatementByStatement(SimState& s, const Selections& sel) {
    set(s.Tn, s.Tn + s.h);
    RK4Stages(s, sel);
}

void RK4Step(SimState& s, const Selections& sel) {
    if (LocatesTheGasSwitch(sel)) {
        GasSwitchStep(s, sel);
        return;
    }
    if (!sel.stages && StraightLineStep(s, sel)) return;
    RK4StepStatementByStatement(s, sel);
}

}  // namespace VENDRIMAR_NS
