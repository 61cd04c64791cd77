// The virtual-displacements model's derivative routine; the model and its equation are in
// VirtualDisplacements.h.

#include "models/VirtualDisplacements.h"

#include "models/Models.h"

namespace VENDRIMAR_NS {

void DiffurVirtualDisplacements(SimState& s, MomentLaw law) {
    VirtualEvaluation e;
    BeginVirtual(s, e);
    EvaluateVirtual(s, s.Y.array(), s.T, law, e);
    StoreVirtual<TestEachStatement>(s, e, law);
}

}  // namespace VENDRIMAR_NS
