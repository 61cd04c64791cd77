#pragma once
#include "control/EvalDerivatives.h"
#include "core/SimState.h"
#include "models/AngleTrig.h"

namespace VENDRIMAR_NS {

// One classical Runge-Kutta step of h over all N slots of Y; the time base advances first. Its four
// evaluations run the model that sel selects. The window can change a selection only while the run
// loop pumps its events, between two steps, so selections read as a step begins are those every
// evaluation of the step would read.
// crank, when given, may hold the sine and cosine of the crank angle Y(1) at the step's start, which
// its first evaluation then need not work out again (they are used only if of that very angle).
void RK4Step(SimState& s, const Selections& sel, const AngleTrig* crank = nullptr);

}  // namespace VENDRIMAR_NS
