// The elastic-joint model's derivative routine; the model and its equations are in ElasticJoint.h.

#include "models/ElasticJoint.h"

#include "models/Models.h"

namespace VENDRIMAR_NS {

void Diffur1(SimState& s, MomentLaw law) {
    ElasticEvaluation e;
    EvaluateElastic(s, s.Y.array(), s.T, law, e);
    StoreElastic<TestEachStatement>(s, e, law);
}

}  // namespace VENDRIMAR_NS
