#pragma once
#include "control/EvalDerivatives.h"
#include "core/SimState.h"

namespace VENDRIMAR_NS {

// The Runge-Kutta step of the selected model taken straight through on locals, each sine and cosine
// once per evaluation and nothing stored until the end. It tests, once at the end, the few values
// through which any fault of the step must pass, and then writes the whole record as the step
// statement by statement leaves it. Returns false, with the record untouched, when it finds a fault
// or cannot take the step (N other than 10, or no model it knows selected): the caller then takes
// the step statement by statement, which stops at the faulting statement.
bool StraightLineStep(SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
