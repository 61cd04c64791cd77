#pragma once
// The derivative routines: each reads Y, T and the parameters, writes F (all ten slots or some) and
// leaves its intermediate quantities in the record for the read-outs and the drawings.
#include "core/SimState.h"

namespace VENDRIMAR_NS {

// The resisting-moment law the window selects at the evaluation.
enum class MomentLaw {
    Constant,    // "Ms=M0"
    Sinusoidal,  // "Ms=M0*Sin(w0*T)"
};

void Diffur0(SimState& s, MomentLaw law);  // test rotor
void Diffur1(SimState& s, MomentLaw law);  // elastic-joint model
void Diffur2(SimState& s, MomentLaw law);  // Lagrange model
void Diffur3(SimState& s);  // virtual-displacements variant of the Lagrange model, with the Ms left behind

// With the four methods switched on (WindowOps::allMethods), the two rigid models of their own:
void DiffurVirtualDisplacements(SimState& s, MomentLaw law);  // the exact reduced inertia
void DiffurFirstKind(SimState& s, MomentLaw law);             // Lagrange's equations of the first kind

}  // namespace VENDRIMAR_NS
