#pragma once
#include "core/Sim.h"

namespace VENDRIMAR_NS {

// One classical Runge-Kutta step of h over all N slots of Y; the time base advances first.
void RK4Step(Sim& sim);

// Calls the derivative routine of the mode and method cached in sim.sel.
void EvalDerivatives(Sim& sim);

// Reads the option selections that the derivative routines use into sim.sel.
void ReadSelections(Sim& sim);

}  // namespace VENDRIMAR_NS
