#pragma once
// The guide's normal force on the piston at the record's state, under the model the selections run:
// from the rod's force on the piston for the models with joints (the elastic one and the first
// kind), from the crank's acceleration at the state for the rigid models of one coordinate
// (models/GuideForce.h). NaN where it cannot be formed (a state the model cannot evaluate).

#include "control/EvalDerivatives.h"
#include "core/SimState.h"

namespace VENDRIMAR_NS {

double GuideForceNow(const SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
