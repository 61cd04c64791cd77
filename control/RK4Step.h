#pragma once
#include "control/EvalDerivatives.h"
#include "core/SimState.h"

namespace VENDRIMAR_NS {

// One classical Runge-Kutta step of h over all N slots of Y; the time base advances first. Its four
// evaluations run the model that sel selects. The window can change a selection only while the run
// loop pumps its events, between two steps, so selections read as a step begins are those every
// evaluation of the step would read.
void RK4Step(SimState& s, const Selections& sel);

// The step statement by statement, which stops at the faulting statement.
void RK4StepStatementByStatement(SimState& s, const Selections& sel);

// Its four stages alone: from the state in Y, the first at T = Tn, over the step h.
void RK4Stages(SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
