// The Lagrange model's derivative routines; the model and its equation are in Lagrange.h.

#include "models/Lagrange.h"

#include <cmath>

#include "core/Math.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

void Diffur2(SimState& s, MomentLaw law) {
    LagrangeEvaluation e;
    BeginLagrange(s, e);
    EvaluateLagrange(s, s.Y.array(), s.T, law, e);
    StoreLagrange<TestEachStatement>(s, e, law);
}

// The virtual-displacements variant reuses the Jpr, Jd and Ms that other routines left behind.
void Diffur3(SimState& s) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    set(s.F(6), CrankMomentSum(s, math::cos(s.fi1), s.w1, s.Ms, s.Jd) / chk(s.Jpr + s.J4));
}

}  // namespace VENDRIMAR_NS
