#pragma once
// The derivative routines: each reads Y, T and the parameters, writes F (all ten slots or some) and
// leaves its intermediate quantities in the record for the read-outs and the drawings.
#include "core/Sim.h"

namespace VENDRIMAR_NS {

void Diffur0(Sim& sim);  // test rotor
void Diffur1(Sim& sim);  // elastic-joint model
void Diffur2(Sim& sim);  // Lagrange model
void Diffur3(Sim& sim);  // virtual-displacements variant of the Lagrange model

// The resisting moment Ms on the crank at the stage time T (positive resists forward rotation).
void ResistingMoment(Sim& sim);
// The gas force Fg on the piston from the crank-pin position X1, Y1 and the sign of w1.
void GasForce(SimState& s);

}  // namespace VENDRIMAR_NS
