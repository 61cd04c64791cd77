#pragma once
#include "control/EvalDerivatives.h"
#include "core/SimState.h"

namespace VENDRIMAR_NS {

// The step of the exact rigid models (virtual displacements, first kind) under the gas force, which
// switches where the crank pin crosses an axis or the crank turns back. Tested at every stage, the
// switch would make the step first order wherever it falls inside one; instead the stroke of the
// state the step begins from holds over the whole step (Stroke in the record), as an ODE solver
// integrates the smooth equation on each side of an event. A step whose new state lies in another
// stroke (another gas force) is taken again from its start and split: the switching quantity (X1,
// Y1 or w1) is followed through steps of the held stroke from the start, and its crossing is found
// by the Illinois method to a few units of the last place of h; a step reaches it, the stroke there
// holds over the rest. A step with no switch in it gives the bits of RK4Step's step (the
// straight-line step takes it when it can); T and Tn advance by h all the same, and K1 .. K4 and Y0
// are those of the last part of a split step.
void GasSwitchStep(SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
