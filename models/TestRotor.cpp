// The test rotor's derivative routine; the rotor and its equation are in TestRotor.h.

#include "models/TestRotor.h"

#include "models/Models.h"

namespace VENDRIMAR_NS {

void Diffur0(SimState& s, MomentLaw law) {
    RotorEvaluation e;
    EvaluateRotor(s, s.Y.array(), s.T, law, e);
    StoreRotor<TestEachStatement>(s, e, law);
}

}  // namespace VENDRIMAR_NS
